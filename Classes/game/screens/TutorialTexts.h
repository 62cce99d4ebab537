/*
 * Holds the wording of the six tutorial windows, with the Chinese, English and Japanese versions
 * of each in that order. GameScene puts the version for the current language into alertText and
 * then opens the window that shows it. All but the tap text go through openTutorial, which wraps a
 * text too wide for its window, so the breaks written here need only mark where a new line or
 * paragraph is wanted.
 */
#pragma once

#include "Classes/app/Localize.h"

namespace vortanel::tutorialText {

inline constexpr LocalizedText tap{"点击画面攻击吧。", "Tap the screen to attack.",
                                   "画面をタップして攻撃しよう！！"};

inline constexpr LocalizedText menu{"打开菜单，它会提高勇士的伙伴的水平。",
                                    "Let's raise Brave & Party level by opening the menu.",
                                    "メニューを開いて\n"
                                    "勇者や仲間のレベルをあげよう。"};

inline constexpr LocalizedText lightning{"传奇之光能给所有的不死怪物带去巨大的伤害。\n\n"
                                         "在很多怪兽存在时能发挥效果。",
                                         "Lightning of Legend damages all undead monsters.\n\n"
                                         "It is effective for large groups of monsters.",
                                         "ライトニング・オブ・レジェンドは、\n"
                                         "全てのアンデッドモンスターに超絶ダメージを与えます。\n\n"
                                         "多数のモンスターがいる時に絶大の効果を発揮します。"};

inline constexpr LocalizedText swat{"一小会儿，S.W.A.T 最强的士兵变为伙伴。\n\n"
                                    "【勇士的DMG x 5 / 1s】",
                                    "The ultimate soldier S.W.A.T joins the party for a limited time.\n\n"
                                    "【BRAVE'S DMG x 5 / 1s】",
                                    "一定時間、「SWAT最強の兵士」が仲間に加わります。\n\n"
                                    "【勇者のDMG x 5 / 1s】"};

// The figures are plain text, so a change to the skill's real effect has to be repeated here in
// each language. onTutorial_fever gives this text its own window picture and sets it one unit
// higher than the others.
inline constexpr LocalizedText fever{
    "发动传奇之火后，一定时间内各种各样的能力都会提升。\n\n"
    "【勇士的生存率大幅提高】\n"
    "【伙伴的攻击速度变为2倍】\n"
    "【金币变为5倍】\n"
    "【每次点击都有金币】",
    "When you activate Fever of Legend, various abilities will power up for a fixed amount of "
    "time.\n\n"
    "【Increases Critical Chance】\n"
    "【Doubles attack speed for party】\n"
    "【Drop gold x 5】\n"
    "【Gold drop with each tap】",
    "フィーバー・オブ・レジェンドを発動すると、一定時間様々な能力が上昇します。\n\n"
    "【勇者のクリティカル率大幅アップ】\n"
    "【仲間の攻撃スピード2倍】\n"
    "【ドロップゴールド5倍】\n"
    "【タップ毎にゴールドドロップ】"};

// The Chinese version has no break of its own and relies on the wrapping in openTutorial.
inline constexpr LocalizedText gold{
    "在没有启动应用程序的时候，伙伴们也在收集金币。收集的金币随时间增加，不过收集上限为30分种，需要不厌其烦地重启回收。",
    "Even when you do not have the app running, you party is still gathering gold. Collected "
    "gold increases with time, but the collection is only set for 30 minutes.\n\n"
    "Let's check it frequently to collect more gold.",
    "アプリを起動していない時でも、勇者たちはゴールドを収集してくれています。\n\n"
    "収集ゴールドは時間に応じて増加しますが、上限は30分間なので忘れないように回収しましょう。"};

} // namespace vortanel::tutorialText

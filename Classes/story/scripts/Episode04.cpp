// Three errands at once, an unasked question, and clowns.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// Puts up the caption and nothing more: the crowd is left to the timed row onEpisode04_4, so the
// hero's first lines are spoken before it comes.
void enterCarnival(EpisodeScene& scene) {
    arriveAt(scene, "Episode 4");
}

// clang-format off
constexpr StoryStep messages[]{
    // Three maps in one chat: episode_map04.png is for this episode, the other two are for the
    // errands after it, and each follows the message that names its place. The sixth episode's
    // chat shows no map, so the mall's has to stay here. The closing row is a sticker, which works
    // because last() goes by advance and not by kind: LimeSticker gives way to LimeLast, while the
    // sender is still presidentSticker and the text still the picture's file name.
    message("onLime04_1", chat::hero,
        "启禀阁下，爱达荷已平定。\n在下全程没有哭。",
        "Idaho is cleansed, Your Excellency. I did not cry at any point.",
        "閣下、アイダホを\n平定いたしました。\n一度も泣いておりません。").lead(1.0f),
    message("onLime04_2", chat::president,
        "嗯",
        "k",
        "り"),
    message("onLime04_3", chat::president,
        "今天长话短说哈",
        "gonna keep this quick",
        "今日は巻きでいくね"),
    message("onLime04_4", chat::president,
        "下一站，密歇根",
        "next is michigan",
        "次ミシガン"),
    picture("onLime04_5", "episode_map04.png"),
    message("onLime04_6", chat::president,
        "完了去内华达",
        "then nevada",
        "終わったらネバダ"),
    picture("onLime04_7", "episode_map05.png"),
    message("onLime04_8", chat::president,
        "回来顺路再去趟商场",
        "then swing by the mall on your way back",
        "帰るついでにモールも寄って"),
    picture("onLime04_9", "episode_map06.png"),
    message("onLime04_10", chat::hero,
        "那、那个，阁下。\n这几处一点也不顺路……\n阁下？",
        "Sire? None of those is on the way to any other... Sire?",
        "あ、あの、閣下。どれも\n「ついで」の距離では……\n閣下？"),
    message("onLime04_11", chat::president,
        "咋",
        "sup",
        "ん？"),
    message("onLime04_12", chat::hero,
        "在下有个小小的问题，\n只有一个，绝不占地方。",
        "Might I ask one question? A very small one. You would hardly feel it.",
        "ひとつだけ、\nごく小ぶりな質問を\nお許し願えますでしょうか。"),
    message("onLime04_13", chat::president,
        "哎呀，正开峰会呢",
        "ooh, can't. in a summit",
        "あー無理、いま首脳会談中"),
    message("onLime04_14", chat::president,
        "改天再问吧。比如下届任期",
        "ask me later. like next term",
        "また今度にして。来期とか"),
    message("onLime04_15", chat::hero,
        "在下竟打扰了世界大事，\n惶恐之至！",
        "I have interrupted geopolitics! Forgive me!",
        "国際政治のお邪魔を！\n誠に申し訳ございません！"),
    message("onLime04_16", chat::hero,
        "问题在下自己咽了。\n阁下万福金安。",
        "I shall swallow the question. May the sun never set, et cetera.",
        "質問は飲み込みます。\nご機嫌麗しゅう存じます。"),
    sticker("onLime04_17", chat::presidentSticker, "episode_stamp_good.png").last(),
};

// onEpisode04_5 counts four undead fights in a row, which ties the text to this being the fourth
// episode. The crowd is called in by the timed row just before it, with 4.0f where the first
// episode has 2.0f. onEpisode04_3 and onEpisode04_8 are silences, yet made with say() like a
// spoken line: they are balloons of dots with the hero as speaker, not timed() gaps, so they need
// a text in each language.
constexpr StoryStep lines[]{
    opening("onEpisode04_1", enterCarnival, 5.5f),
    say("onEpisode04_2", cast::hero,
        "到头来还是没问成。没办法，阁下日理万机嘛。\n……发表情包倒是挺有空的。",
        "I never did get to ask. Well, he's a busy man.\nVery fast with a sticker, for a man in a summit.",
        "結局聞けなかったな。まあ、お忙しい方だし。\n……スタンプは二秒で来たけど。"),
    say("onEpisode04_3", cast::hero,
        "............",
        "............",
        "............。"),
    timed("onEpisode04_4", crowdApproaches, 4.0f),
    say("onEpisode04_5", cast::hero,
        "又是不死系。连着四回了。\n这怎么想都不对劲吧？",
        "Undead. Four times running.\nEven I am beginning to sense a pattern.",
        "またアンデッド。これで四連続。\nさすがにおかしくないか？"),
    say("onEpisode04_6", cast::hero,
        "按规矩，不是该从史莱姆开始，\n再一点一点变强的吗？",
        "Isn't one meant to start on slimes and work up?\nI was told there would be slimes.",
        "普通はスライムから始まって、\nちょっとずつ強くなるもんじゃないの？"),
    say("onEpisode04_7", cast::hero,
        "不死系怎么也算中级魔物了。\n哪有第一天上班就派中层干部的。",
        "Undead are mid-level demons at the very least.\nWho opens an invasion with middle management?",
        "アンデッドって中級の魔物だぞ。\n初日から中間管理職を出してくるか？"),
    say("onEpisode04_8", cast::hero,
        "............",
        "............",
        ".............."),
    say("onEpisode04_9", cast::hero,
        "而且仔细一看，它们穿的都是人的衣服，还是工作服。\n那边那个，是个小丑。",
        "And those are people clothes. WORK clothes.\nThat one's in a tutu. And that one's a clown.",
        "それによく見たら、みんな普通に仕事着だし。\nあっちのなんてピエロだし。"),
    say("onEpisode04_10", cast::hero,
        "……不死的小丑。\n小丑活着的时候就已经够吓人了啊！",
        "...An undead clown.\nOh, I don't care for that. I didn't like them alive.",
        "……アンデッドのピエロ。\n無理無理、生きてるやつでも怖いのに！"),
    say("onEpisode04_11", cast::hero,
        "慢吞吞，哼哼唧唧，见人就咬……\n我说，这不就是丧尸吗？",
        "They shuffle. They moan. They bite.\nHang on. Aren't these just... zombies?",
        "のろのろ歩いて、うめいて、噛みつく……\nなあ、これって普通にゾンビじゃない？"),
    say("onEpisode04_12", cast::hero,
        "不不不，可不能乱下结论。\n打完这仗，先问问爷爷再说。",
        "No, no. One mustn't leap to conclusions.\nClowns first. Then I really must text Grandpa.",
        "いやいや、早まるな。\nこれが済んだら、まずじいちゃんに相談だ。")
        .last().pause(1.0f),
};
// clang-format on

} // namespace

constexpr Script episode04{
    .band = &bandOf(13),
    .music = "bgm_main.mp3",
    .crowdOffset = crowdOffStage,
    .dress = groundSmoke,
    .chat = {alerts::toPresident, partners::president, 3600, messages},
    .scene = lines,
};

} // namespace vortanel::scripts

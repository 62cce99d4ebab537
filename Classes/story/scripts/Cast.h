/*
 * Gives the episode scripts a shared vocabulary: the speakers of balloons, the functions that post
 * chat rows, and the fixed texts for a chat's alert and header. A script hands a Speaker or a
 * ChatBuilder to its rows, and an alert and a partner to its chat block. Everything is inline
 * constexpr, so each name is one object with one address in every source that includes it, and
 * script tables can be built from it at compile time. Names and texts are given in the order
 * Chinese, English, Japanese.
 */
#pragma once

#include "Classes/story/EpisodeScene.h"

/// Who speaks in balloons.
namespace vortanel::cast {

// The one speaker on the left. StoryStep picks the portrait's move by side, so exit() gives
// LeftOut on a hero row and RightOut on a researcher row.
inline constexpr Speaker hero{Side::Left, "epsode_chara_brave.png", {"勇士", "Brave", "勇者"}};
/// Someone who is not seen.
inline constexpr Speaker voice{Side::None, nullptr, {}};

inline constexpr Speaker woman{Side::Right, "epsode_chara_woman.png", {"女人", "Woman", "住人"}};
inline constexpr Speaker researcher{
    Side::Right, "epsode_chara_kenkyuin.png", {"濒死的研究员", "Researcher", "瀕死の研究員"}};
inline constexpr Speaker isaacer{
    Side::Right, "epsode_chara_Isaac.png", {"艾扎克博士", "Dr.Isaacer", "Dr.アイザッカー"}};
inline constexpr Speaker president{
    Side::Right, "epsode_chara_president.png", {"思朗普总统", "Pres.Slump", "スランプ大統領"}};
// Same name with another portrait. It reads president.name, so it has to stay below president.
inline constexpr Speaker presidentOnAir{Side::Right, "epsode_chara_president_tell.png", president.name};
inline constexpr Speaker hades{Side::Right, "epsode_chara_last.png", {"冥王哈迪斯", "Hades", "冥王ハーデス"}};
inline constexpr Speaker woundedHades{Side::Right, "epsode_chara_last2.png", hades.name};
inline constexpr Speaker grandpa{
    Side::Right, "epsode_chara_granpa.png", {"伟大的祖父", "Former Great Brave", "偉大なる祖父"}};

} // namespace vortanel::cast

/// Who writes in chats. The "own" ones are for chats that are seen on the president's phone.
namespace vortanel::chat {

// Pointers to members: a row only names its builder, and the scene to call it on is supplied when
// the row is played.
inline constexpr ChatBuilder hero = &EpisodeScene::onEpisodeHero;
inline constexpr ChatBuilder grandpa = &EpisodeScene::onEpisodeGrand;
inline constexpr ChatBuilder isaacer = &EpisodeScene::onEpisodeIsaac;
inline constexpr ChatBuilder president = &EpisodeScene::onEpisodePresident;
inline constexpr ChatBuilder presidentPicture = &EpisodeScene::onEpisodePresident_image;
inline constexpr ChatBuilder presidentSticker = &EpisodeScene::onEpisodePresident_sticker;
inline constexpr ChatBuilder presidentOwn = &EpisodeScene::onEpisodePresidentRight;
inline constexpr ChatBuilder presidentOwnSticker = &EpisodeScene::onEpisodePresident_sticker_right;

} // namespace vortanel::chat

/// The alerts that announce a chat.
namespace vortanel::alerts {

inline constexpr LocalizedText toPresident{"向总统发送消息。", "Send a mail to president.",
                                           "大統領にメッセージを送信します。"};
inline constexpr LocalizedText toGrandpa{"向爷爷发送消息。", "Send a mail to grandfather.",
                                         "じいちゃんにメッセージを送信します。"};
inline constexpr LocalizedText meanwhile{"另一方面，那个时候。", "Meanwhile, the president...",
                                         "一方その頃…"};
inline constexpr LocalizedText received{"收到了新的消息。", "You got a mail.",
                                        "新着メッセージを受信しました。"};

} // namespace vortanel::alerts

/// The names in a chat's header.
namespace vortanel::partners {

inline constexpr LocalizedText president{"思朗普总统", "Mr.President", "大統領"};
inline constexpr LocalizedText grandpa{"爷爷", "Grandpa", "じいちゃん"};
inline constexpr LocalizedText isaacer{"艾扎克博士", "Dr.Isaacer", "アイザッカー博士"};

} // namespace vortanel::partners

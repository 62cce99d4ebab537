#pragma once

/// The draw order above the scenes' own few hundred layers, from the bottom up, for both scenes. Each is
/// named for what it holds; names that share a value lie in different parents, or share the place on
/// purpose, as said beside them. A layer "on the stage" or "on the menu" counts among that node's children.
namespace vortanel::layer {

/// On the stage: the number of a blow, over the fighters and their effects.
inline constexpr int blowNumber = 999;
/// On the menu: the tap field that lets a tap above the open menu reach the fight.
inline constexpr int menuField = 999;
/// The story's ending: its darkening and its credits. Route A's shield lies level with them.
inline constexpr int ending = 999;

/// On the menu: the camera and settings buttons, over its tap field.
inline constexpr int menuTools = 9999;
/// On the stage: its tap shield, parked off the screen.
inline constexpr int stageShield = 9999;
/// On the story's stage: the band of a place's banner. The story lays it lower than a battle banner's band;
/// its lines still cross at `banner`, over it.
inline constexpr int placeBand = 9999;
/// The shield over the story's ending on routes B and C.
inline constexpr int endShield = 9999;
/// The offers of a review and of a video, under every other window.
inline constexpr int offer = 9999;

/// On the stage: the red flash as a boss comes, under its banner.
inline constexpr int bossAlarm = 99990;

/// A shield that holds every touch while something plays out, over the stage, the menus and the chat.
inline constexpr int tapShield = 99999;
/// On a stage: a banner's band and its two lines.
inline constexpr int banner = 99999;
/// The white flash of a retreat, level with the shields.
inline constexpr int retreatFlash = 99999;
/// The settings window, level with the shields and under every other window.
inline constexpr int settings = 99999;

/// The sparkles of a gift, under its amount.
inline constexpr int giftSparkles = 999998;

/// A window and its dimming, unless it says otherwise; the pause's stand-in shield lies level with it.
inline constexpr int window = 999999;
/// The screen's grain: on the battle scene, over all but the windows; on the story's stage, over the stage.
inline constexpr int grain = 999999;
/// The story's irises, over the stage and the chat.
inline constexpr int storyIris = 999999;
/// The pieces of the story's end card, over its ending and its shield.
inline constexpr int endCard = 999999;
/// The great circles of a prestige and of a boss's death.
inline constexpr int burst = 999999;
/// The amount of a gift as it rises.
inline constexpr int giftAmount = 999999;

/// A tutorial's window, over every other window.
inline constexpr int tutorial = 9999999;
/// The black that stays once an iris has closed.
inline constexpr int blackCover = 9999999;

/// On the chat: its grain, over every message.
inline constexpr int chatGrain = 99999999;
/// The shield and the closing iris as the battle leaves for the story.
inline constexpr int leavingForStory = 99999999;

/// The iris that opens the battle scene, over everything.
inline constexpr int openingIris = 999999999;

} // namespace vortanel::layer

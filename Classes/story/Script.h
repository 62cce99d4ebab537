#pragma once

#include "Classes/common/Layout.h"
#include "Classes/common/StageBands.h"
#include "Classes/story/StoryStep.h"

#include <optional>
#include <span>

namespace vortanel {

using Steps = std::span<const StoryStep>;

/// The conversation by text message with which most episodes begin.
struct Chat {
    /// What the alert before it says, and the name in its header.
    LocalizedText alertText{}, limePartnerName{};
    /// The height of the scrolling list. It does not grow, so the messages have to fit it.
    float limeContentHeight = 0;
    Steps steps;
    /// Takes over from the script's music when the chat is closed.
    std::string_view musicAfter;
};

/// What tells one final route's ending from another's.
struct EndCard {
    std::string_view title, message;
    LocalizedText shareText, restartHeader;
    /// Whether the top of the screen goes on fast-forwarding once the card is complete.
    bool shieldLingers = false;
};

/// Where the zombies wait out of sight, and where they stop when they have come close.
inline constexpr engine::Vec2 crowdOffStage = units(19, 11.4f), crowdNearby = units(4, 2.4f);

/// The crowd that is behind the last scenes, unseen.
inline constexpr ZombieKinds finalCrowd = townsfolk(5, 5);

/// One episode or final route: its stage, and its steps in the order they are played.
struct Script {
    /// The band of stages whose last boss the episode follows: the place that it names, and the picture and
    /// the crowd of its stage unless the script sets them, as only a few do on purpose.
    const StageBand* band = nullptr;
    std::string_view stagePicture = {}, music = {};
    std::optional<ZombieKinds> crowd = {};
    engine::Vec2 crowdOffset;
    /// Adds whatever else is on the stage from the start.
    Staging dress = nullptr;
    Steps prologue;
    Chat chat;
    /// The balloon scene, beginning with its opening.
    Steps scene;
    const EndCard* endCard = nullptr;
    /// What its stagings show beyond what every episode does, decoded ahead of them: pictures, particle files
    /// (".plist") and figures (the name of an animation set).
    std::span<const std::string_view> staged = {};

    std::string_view place() const { return band->place; }
    std::string_view picture() const { return stagePicture.empty() ? band->picture : stagePicture; }
    const ZombieKinds& zombies() const { return crowd ? *crowd : band->zombies; }
};

/// The values of `keys::story`.
enum Story { StoryA, StoryB, StoryC };

/// The index of the episode that has a route for each story.
inline constexpr int finalEpisodeNo = 13;

/// Null when there is no such episode, or the final one has no route for the story.
const Script* findScript(int episodeNo, int storyNo);

} // namespace vortanel

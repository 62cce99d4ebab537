#pragma once

#include "Classes/story/scripts/Cast.h"
#include "Classes/story/scripts/Scripts.h"
#include "Classes/story/scripts/Staging.h"

// The vocabulary of the scripts. Texts come in the order Chinese, English, Japanese. A chat bubble wraps by
// itself after about 13 characters or 26 letters; a balloon holds three lines of 30 characters or 58 letters,
// and reads best when they are broken by hand.
namespace vortanel::scripts {

/// A text message, followed by the next button.
constexpr StoryStep message(std::string_view id, ChatBuilder sender, const char* zh, const char* en,
                            const char* ja) {
    return {.id = id,
            .kind = StoryStepKind::LimeMessage,
            .advance = StepAdvance::LimeNextTap,
            .nextDelay = 0.1f,
            .text = {zh, en, ja},
            .sender = sender};
}

/// A picture from the president.
constexpr StoryStep picture(std::string_view id, const char* file) {
    StoryStep step = message(id, chat::presidentPicture, file, file, file);
    step.kind = StoryStepKind::LimeImage;
    return step;
}

constexpr StoryStep sticker(std::string_view id, ChatBuilder sender, const char* file) {
    StoryStep step = message(id, sender, file, file, file);
    step.kind = StoryStepKind::LimeSticker;
    return step;
}

/// A balloon that waits for a tap.
constexpr StoryStep say(std::string_view id, const Speaker& speaker, const char* zh, const char* en,
                        const char* ja) {
    return {.id = id,
            .kind = StoryStepKind::FukidashiLine,
            .advance = StepAdvance::FukidashiTap,
            .nextDelay = 0.5f,
            .text = {zh, en, ja},
            .speaker = &speaker};
}

/// Action with no words, lasting `seconds`.
constexpr StoryStep timed(std::string_view id, Staging staging, float seconds,
                          StoryStepKind kind = StoryStepKind::EpisodeTimed) {
    return {.id = id,
            .kind = kind,
            .advance = StepAdvance::DelayedCall,
            .nextDelay = seconds,
            .effects = staging};
}

/// The first step of a balloon scene, which also marks the episode as seen and sets up the portraits.
constexpr StoryStep opening(std::string_view id, Staging staging, float seconds) {
    return timed(id, staging, seconds, StoryStepKind::EpisodeOpening);
}

/// The last step of a final route, whose staging leads to the credits.
constexpr StoryStep ending(std::string_view id, Staging staging) {
    return timed(id, staging, 0, StoryStepKind::EpisodeEnding);
}

/// A page of text that is uncovered line by line.
constexpr StoryStep crawl(std::string_view id, const LocalizedText& text, float seconds) {
    StoryStep step = timed(id, nullptr, seconds, StoryStepKind::PrologCrawl);
    step.text = text;
    return step;
}

/// The end card's message after routes A and B.
inline constexpr std::string_view badEnding =
    "This story was bad ending.\nLet's play again for a happy ending.";

} // namespace vortanel::scripts

#pragma once

#include "Classes/app/Localize.h"

#include <string>
#include <string_view>

namespace vortanel {

class EpisodeScene;

/// Whatever a step does on the stage besides showing its line.
using Staging = void (*)(EpisodeScene&);

/// Posts one chat row as one of the correspondents.
using ChatBuilder = void (EpisodeScene::*)(const std::string& limeText);

enum class Side { None, Left, Right };

/// Someone who speaks in balloons, and the portrait that stands for them.
struct Speaker {
    Side side;
    const char* portrait;
    LocalizedText name;
};

enum class StoryStepKind {
    LimeMessage,
    LimeImage,
    LimeSticker,
    LimeLast,
    EpisodeOpening,
    FukidashiLine,
    FukidashiPose,
    FukidashiWalk,
    FukidashiLast,
    EpisodeTimed,
    EpisodeEnding,
    PrologCrawl,
    RainLoop,
};

/// How the step after this one is reached.
enum class StepAdvance { LimeNextTap, FukidashiTap, DelayedCall, LimeCloseTap };

/// What the portraits do as a balloon is tapped away.
enum class CharaMove { None, LeftOut, RightOut, LeftToRight, RightToLeft };

/// One row of a script. Rows are made by the functions in Screenplay.h and adjusted by the methods here,
/// each of which returns a changed copy.
struct StoryStep {
    std::string_view id;
    StoryStepKind kind;
    StepAdvance advance;
    /// Seconds from the tap (from the step's start, for a delayed call) to the entrance or the next step.
    float nextDelay = 0;
    /// The line, or the file name of a chat picture. Null in a step that shows neither.
    LocalizedText text{};
    ChatBuilder sender = nullptr;
    const Speaker* speaker = nullptr;
    float leadDelay = 0;
    CharaMove charaMove = CharaMove::None;
    /// The portrait that comes in half a second before the next step.
    Side enter = Side::None;
    /// Who takes over the right portrait as it comes in.
    const Speaker* newSpeaker = nullptr;
    Staging effects = nullptr;
    Staging tapEffects = nullptr;

private:
    constexpr bool onLeft() const { return speaker->side == Side::Left; }

    template <class T>
    constexpr StoryStep with(T StoryStep::*field, T value) const {
        StoryStep step = *this;
        step.*field = value;
        return step;
    }

public:
    /// Holds the message back for a while.
    constexpr StoryStep lead(float seconds) const { return with(&StoryStep::leadDelay, seconds); }
    /// Changes the wait after the tap.
    constexpr StoryStep pause(float seconds) const { return with(&StoryStep::nextDelay, seconds); }
    /// Stages something as the line appears, or as it is tapped away.
    constexpr StoryStep staged(Staging staging) const { return with(&StoryStep::effects, staging); }
    constexpr StoryStep onTap(Staging staging) const { return with(&StoryStep::tapEffects, staging); }

    /// The hero draws his sword on this line.
    constexpr StoryStep posing() const { return with(&StoryStep::kind, StoryStepKind::FukidashiPose); }
    /// The hero crosses the stage on this line.
    constexpr StoryStep walking(Staging walk) const {
        return staged(walk).with(&StoryStep::kind, StoryStepKind::FukidashiWalk);
    }

    /// The speaker's portrait leaves with the balloon.
    constexpr StoryStep exit() const {
        return with(&StoryStep::charaMove, onLeft() ? CharaMove::LeftOut : CharaMove::RightOut);
    }
    constexpr StoryStep thenEnter(Side side) const { return with(&StoryStep::enter, side); }
    constexpr StoryStep thenEnter(const Speaker& next) const {
        return thenEnter(next.side).with(&StoryStep::newSpeaker, &next);
    }

    /// The other side answers: at once, after `gap` seconds with no portrait, or as someone new.
    constexpr StoryStep handOver() const {
        return pause(1.0f).with(&StoryStep::charaMove,
                                onLeft() ? CharaMove::LeftToRight : CharaMove::RightToLeft);
    }
    constexpr StoryStep handOver(float gap) const {
        return exit().pause(gap).thenEnter(onLeft() ? Side::Right : Side::Left);
    }
    constexpr StoryStep handOverTo(const Speaker& next) const { return exit().thenEnter(next); }

    /// The balloon ignores taps, and the story moves on by itself.
    constexpr StoryStep unanswered(float seconds) const {
        return pause(seconds)
            .with(&StoryStep::kind, StoryStepKind::EpisodeTimed)
            .with(&StoryStep::advance, StepAdvance::DelayedCall);
    }

    /// The message that ends a chat, or the line that ends an episode.
    constexpr StoryStep last() const {
        if (advance == StepAdvance::LimeNextTap)
            return with(&StoryStep::kind, StoryStepKind::LimeLast)
                .with(&StoryStep::advance, StepAdvance::LimeCloseTap);
        return with(&StoryStep::kind, StoryStepKind::FukidashiLast);
    }
};

} // namespace vortanel

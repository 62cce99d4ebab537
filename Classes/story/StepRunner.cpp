/*
 * Plays a span of steps one after another. runStep stages the first, a delay or a tap brings
 * control to armNextStep, and leaveStep goes on with the rest of the span. The timers and tap
 * handlers copy the view and not the steps, so the steps themselves have to outlive them.
 */
#include "Classes/common/Layers.h"
#include "Classes/story/EpisodeScene.h"
#include "Classes/story/scripts/Staging.h"

namespace vortanel {
namespace {

/// How long a portrait is given to come in before its first line.
constexpr float entranceSeconds = 0.5f;

/// With no delay, `action` runs at once instead of at the next tick.
void afterOrNow(Node& node, float seconds, const std::function<void()>& action) {
    if (seconds > 0)
        node.after(seconds, action);
    else
        action();
}

} // namespace

void EpisodeScene::runStep(Steps steps) {
    const StoryStep& step = steps.front();
    if (step.kind != StoryStepKind::RainLoop) // It runs beside the story.
        currentStep_ = &step;
    // A chat step branches off here, so its effects and speaker are not looked at.
    if (step.sender)
        return afterOrNow(*this, step.leadDelay, [=, this] { postMessage(steps); });

    switch (step.kind) {
    case StoryStepKind::PrologCrawl:
        rollPrologue(Localize::localize(step.text));
        break;
    case StoryStepKind::EpisodeOpening:
        markEpisodeSeen();
        addPortraits();
        break;
    case StoryStepKind::FukidashiPose:
        scripts::drawSword(*this);
        break;
    case StoryStepKind::EpisodeEnding:
        endLayer = add(Layer::create(), {}, layer::ending);
        isSharing = false;
        break;
    default:
        break;
    }
    // Runs after the switch, so a staging finds the portraits or the endLayer that its step has
    // just created.
    if (step.effects)
        step.effects(*this);
    if (step.speaker)
        showLine(steps);
    if (step.advance == StepAdvance::DelayedCall)
        armNextStep(steps);
}

void EpisodeScene::postMessage(Steps steps) {
    const StoryStep& step = steps.front();
    (this->*step.sender)(Localize::localize(step.text));
    // The last row gets no next button; closeChat carries the story on. The height logged is the
    // one that limeContentHeight has to hold.
    if (step.advance == StepAdvance::LimeCloseTap)
        return engine::log("{:f}", limeRowOffset);
    onLimeNextBtnAdd();
    limeNextBtn->setTapHandler([=, this] { onLimeNextTapped(steps); });
}

void EpisodeScene::showLine(Steps steps) {
    onEpisodeFukidashi(Localize::localize(steps.front().text));
    onFukidashiAdd();
    if (steps.front().advance == StepAdvance::FukidashiTap)
        fukidashiBtn->setTapHandler([=, this] { onFukidashiTapped(steps); });
}

void EpisodeScene::onLimeNextTapped(Steps steps) {
    limeNextBtn->remove();
    armNextStep(steps);
}

// The balloon is closed first, so that it takes no second tap while the portraits move and the
// next step is armed.
void EpisodeScene::onFukidashiTapped(Steps steps) {
    const StoryStep& step = steps.front();
    onFukidashiClose();
    movePortraits(step.charaMove);
    if (step.tapEffects)
        step.tapEffects(*this);
    armNextStep(steps);
}

// An entrance adds its half second to the delay: with nextDelay 1, the next step begins at 1.5.
// The new speaker is set before the slide, so the portrait comes in with the right face.
void EpisodeScene::armNextStep(Steps steps) {
    afterOrNow(*this, steps.front().nextDelay, [=, this] {
        const StoryStep& step = steps.front();
        if (step.enter == Side::None)
            return leaveStep(steps);
        if (step.newSpeaker)
            onSpeakerChange(*step.newSpeaker);
        onCharaEnter(step.enter);
        after(entranceSeconds, [=, this] { leaveStep(steps); });
    });
}

// runStep reads the front without a check, so a span has to end in a kind that does not reach
// subspan(1), or in a step that arms nothing. RainLoop starts itself over; with neither a delay
// nor an entrance its calls would nest without end.
void EpisodeScene::leaveStep(Steps steps) {
    switch (steps.front().kind) {
    case StoryStepKind::PrologCrawl:
        return onPrologueEnd();
    case StoryStepKind::FukidashiLast:
        return onGameView();
    case StoryStepKind::EpisodeEnding:
        return; // Its staging has taken over.
    case StoryStepKind::RainLoop:
        return runStep(steps);
    default:
        return runStep(steps.subspan(1));
    }
}

} // namespace vortanel

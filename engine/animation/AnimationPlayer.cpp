/*
 * Derives the picture from the clock instead of counting frames: the playhead is a position stored
 * at one moment plus the time since then, scaled by the step. Stopping or changing the step first
 * stores the current playhead, so the figure does not jump. Drawing turns the playhead into a
 * frame index and paints that frame's pieces.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/core/Assets.h"
#include "engine/core/Events.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"

namespace engine {

Ref<AnimationPlayer> AnimationPlayer::create(std::string_view set) {
    auto player = std::make_shared<AnimationPlayer>();
    player->setAnimationSet(set);
    return player;
}

void AnimationPlayer::setAnimationSet(std::string_view set) {
    library_ = &assets().animations(set);
    // The old clip belongs to the previous library, and its sheet index would be applied to the
    // new one.
    clip_ = nullptr;
}

void AnimationPlayer::play(std::string_view animation, bool forever) {
    clip_ = library_->find(animation);
    if (clip_)
        assets().preload(
            library_->sheets[clip_->sheet]); // A figure is often set up some time before it shows.
    else if (!library_->clips.empty())
        report(EventKind::Missing, animation);
    forever_ = forever;
    stopped_ = false;
    setPlayhead(0);
}

void AnimationPlayer::stop() {
    // Must come first: once stopped_ is set, playhead() leaves out the time run since then_.
    setPlayhead(playhead());
    stopped_ = true;
}

void AnimationPlayer::setStep(float step) {
    setPlayhead(playhead());
    step_ = step;
}

double AnimationPlayer::playhead() const {
    return playheadThen_ + (stopped_ ? 0 : std::max(0.0, clock().now() - then_) * step_);
}

void AnimationPlayer::setPlayhead(double seconds) {
    playheadThen_ = seconds;
    then_ = clock().now();
}

void AnimationPlayer::draw(Painter& painter, const Transform& toScreen) {
    if (!clip_ || opacity() == 0)
        return;
    // The 0.01 absorbs rounding: a product of 2.9999 still gives frame 3.
    const auto played = static_cast<std::size_t>(playhead() * AnimationSet::framesPerSecond + 0.01);
    // A loop skips the end pose: with 4 frames last is 3, and it shows 0, 1, 2, 0. Played once, it
    // holds 3. A single frame avoids the remainder by zero.
    const std::size_t last = clip_->frames.size() - 1;
    for (const auto& piece : clip_->frames[forever_ && last > 0 ? played % last : std::min(played, last)]) {
        const Vec2 corner{static_cast<float>(piece.left), static_cast<float>(piece.top)};
        const Vec2 extent{static_cast<float>(piece.width), static_cast<float>(piece.height)};
        const Transform cellToFigure{{piece.a, piece.b}, {piece.c, piece.d}, {piece.x, piece.y}};
        painter.cell(
            library_->sheets[clip_->sheet], {corner, corner + extent}, toScreen * cellToFigure,
            {{piece.red, piece.green, piece.blue}, piece.opacity * opacity() / 255, piece.additive != 0});
    }
}

} // namespace engine

#pragma once

#include "engine/animation/AnimationSet.h"
#include "engine/scene/Node.h"

namespace engine {

struct AnimationLibrary;

/// Plays the animations of a set. Its position is the centre of the figure's body.
class AnimationPlayer : public Node {
public:
    static Ref<AnimationPlayer> create(std::string_view set);

    /// Switches to another set, and shows nothing until an animation is played.
    void setAnimationSet(std::string_view set);
    /// Each starts from the first frame. Played once, an animation holds its last.
    void playOnce(std::string_view animation) { play(animation, false); }
    void playForever(std::string_view animation) { play(animation, true); }
    /// Holds the current frame.
    void stop();
    /// The playback speed; 1 is as drawn.
    void setStep(float step);
    /// The name of what is playing; empty when nothing is.
    std::string_view animation() const { return clip_ ? std::string_view(clip_->name) : ""; }

protected:
    void draw(Painter& painter, const Transform& toScreen) override;

private:
    void play(std::string_view animation, bool forever);
    double playhead() const;
    void setPlayhead(double seconds);

    const AnimationLibrary* library_ = nullptr;
    const AnimationSet::Clip* clip_ = nullptr;
    double playheadThen_ = 0, then_ = 0; ///< Where the playhead was at some moment of the clock.
    float step_ = 1;
    bool forever_ = false, stopped_ = false;
};

} // namespace engine

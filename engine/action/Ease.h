#pragma once

namespace engine {

/// Bends the progress of an action, from 0 to 1. The default leaves it straight.
struct Ease {
    float (*curve)(float progress, float parameter) = nullptr;
    float parameter = 0;

    float operator()(float progress) const { return curve ? curve(progress, parameter) : progress; }
};

namespace ease {

Ease in(float rate);
Ease out(float rate);
Ease inOut(float rate);
Ease expoIn();
Ease expoOut();
/// These overshoot a little: before they start, or before they settle.
Ease backIn();
Ease backOut();
Ease elasticIn(float period = 0.3f);
Ease elasticOut(float period = 0.3f);

} // namespace ease
} // namespace engine

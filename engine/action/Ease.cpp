/*
 * Supplies the curves that shape an action's progress. A maker pairs a curve with the number it
 * needs, and most "out" forms play the "in" curve backwards through `reversed`.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

float power(float t, float rate) {
    return std::pow(t, rate);
}

float powerBothEnds(float t, float rate) {
    return t < 0.5f ? power(2 * t, rate) / 2 : 1 - power(2 - 2 * t, rate) / 2;
}

float exponential(float t, float) {
    // The power of two would give 1/1024 at the start, so zero is returned outright.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float elastic(float t, float period) {
    return exponential(t, 0) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / period);
}

template <float (*curve)(float, float)>
float reversed(float t, float parameter) {
    return 1 - curve(1 - t, parameter);
}

constexpr float tenPercentOvershoot = 1.70158f;

} // namespace

Ease in(float rate) {
    return {power, rate};
}

// Uses the inverse power instead of `reversed`: with a rate of 2, a quarter of the time gives half
// the change. The rate must not be zero.
Ease out(float rate) {
    return {power, 1 / rate};
}

Ease inOut(float rate) {
    return {powerBothEnds, rate};
}

Ease expoIn() {
    return {exponential};
}

Ease expoOut() {
    return {reversed<exponential>};
}

Ease backIn() {
    return {back, tenPercentOvershoot};
}

Ease backOut() {
    return {reversed<back>, tenPercentOvershoot};
}

Ease elasticIn(float period) {
    return {elastic, period};
}

Ease elasticOut(float period) {
    return {reversed<elastic>, period};
}

} // namespace engine::ease

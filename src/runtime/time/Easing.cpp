/*
 * Maps the share of time passed to the share of the way covered. The two ends are settled first,
 * so the curves need not be exact there, and the bounce variants are one curve mirrored in time
 * and value.
 */
#include "runtime/time/Easing.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {

double square(double value) {
    return value * value;
}

/// A ball that drops onto 1 and bounces three times, each time a quarter as high.
double bounceOut(double t) {
    // Stretched so that the first landing comes at time 1, which is t = 0.364.
    const double time = t * 2.75;
    if (time < 1)
        return square(time);
    if (time < 2)
        return square(time - 1.5) + 0.75;
    if (time < 2.5)
        return square(time - 2.25) + 0.9375;
    return square(time - 2.625) + 0.984375;
}

// Overshoots before it settles: at t = 0.15 the cosine is -1 and the result about 1.35.
double elasticOut(double t) {
    constexpr double PERIOD = 0.3;
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / PERIOD);
}

} // namespace

double eased(Ease ease, double t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return square(t);
    case Ease::QuadOut: return 1 - square(1 - t);
    case Ease::QuadInOut: return t < 0.5 ? 2 * square(t) : 1 - 2 * square(1 - t);
    case Ease::SineOut: return std::sin(t * std::numbers::pi / 2);
    case Ease::CircOut: return std::sqrt(1 - square(1 - t));
    case Ease::BounceIn: return 1 - bounceOut(1 - t);
    case Ease::BounceOut: return bounceOut(t);
    // At t = 0.25 the first half gives (1 - 0.765625) / 2, about 0.117.
    case Ease::BounceInOut: return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
    case Ease::ElasticOut: return elasticOut(t);
    }
    return t;
}

} // namespace rt

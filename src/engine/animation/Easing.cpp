/*
 * Turns the share of time that has passed into the share of the way, with one formula for each
 * curve.
 */
#include "engine/animation/Easing.h"

namespace Valdrenne::Engine {
namespace {

/// A fall, then arcs that each last half as long as the one before.
float Bounce(float t) {
    // The parts last 1, 1, 0.5 and 0.25, which add up to 2.75.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        // Gives 1 at both ends of an arc, so neighbours join; the first dips to 0.75 at x = 1.5.
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1) {
        return x * x;
    }
    if (x < 2) {
        return arc(1.5f, 0.5f);
    }
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

} // namespace

float Ease(Easing easing, float t) {
    constexpr float Overshoot = 1.70158f;
    const float left = 1 - t;
    switch (easing) {
    case Easing::Linear: break;
    case Easing::Step: return t < 1 ? 0 : 1;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - left * left;
    case Easing::InOut: return t * t * (3 - 2 * t);
    // `left` runs from 1 to 0, so the start gives 1 + Overshoot - (Overshoot + 1) = 0 and the end
    // gives 1.
    case Easing::Back: return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
    case Easing::Bounce: return Bounce(t);
    }
    return t;
}

} // namespace Valdrenne::Engine

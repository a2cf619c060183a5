/*
 * Describes clips and their events by field name, and works out how long a clip lasts.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Valdrenne::Engine {

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("Time", &AnimationEvent::Time);
    type.Field("Name", &AnimationEvent::Name);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("Length", &AnimationClip::Length);
    type.Field("Loop", &AnimationClip::Loop);
    type.Field("Curves", &AnimationClip::Curves);
    type.Field("Events", &AnimationClip::Events);
}

float AnimationClip::Duration() const {
    if (Length > 0) {
        return Length;
    }
    float last = 0;
    // Keys are in order of time, so the last one is enough, but each curve needs at least one.
    // Events may be in any order.
    for (const AnimationCurve& curve : Curves) {
        last = std::max(last, curve.Keys.back().Time);
    }
    for (const AnimationEvent& event : Events) {
        last = std::max(last, event.Time);
    }
    return last;
}

} // namespace Valdrenne::Engine

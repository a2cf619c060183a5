#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Asset.h"

namespace Valdrenne::Engine {

/// Calls the described method `Name` on the components of the animator's object when the clip passes `Time`.
struct AnimationEvent {
    static void Describe(TypeBuilder<AnimationEvent>& type);

    float Time = 0; ///< Seconds.
    std::string Name;
};

/// Curves that play together on the objects below an animator. What has no curve keeps its rest value.
/// A clip must not change once an animator has played it.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    float Length = 0; ///< Seconds; 0 means up to the last key or event.
    bool Loop = false;
    std::vector<AnimationCurve> Curves;
    std::vector<AnimationEvent> Events;

    /// `Length`, or what it stands for when it is 0.
    float Duration() const;
};

} // namespace Valdrenne::Engine

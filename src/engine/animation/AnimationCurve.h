#pragma once

#include "base/math/Vector4.h"
#include "base/reflect/Codec.h"
#include "engine/animation/Easing.h"

#include <string>
#include <vector>

namespace Valdrenne::Engine {

/// What a curve drives on its target. Transform channels are local.
enum class AnimationChannel {
    Position,
    Rotation,    ///< Keys are quaternions.
    EulerAngles, ///< The rotation too, with keys in degrees, so that one span can turn more than half a circle.
    Scale,
    Active,
    Field, ///< A described float, bool, vector or colour of one of the target's components.
};

struct Keyframe {
    float Time = 0;               ///< Seconds.
    Vector4 Value;                ///< A single number is in `x`; a bool is 0 or 1.
    Easing Ease = Easing::Linear; ///< Of the span that ends at this key.
};

/// One value of one object over time.
struct AnimationCurve {
    /// Names joined by '/', each found anywhere below the one before; empty for the animator's own object.
    std::string Target;
    AnimationChannel Channel = AnimationChannel::Position;
    std::vector<Keyframe> Keys; ///< At least one, in order of time.
    std::string Field;          ///< "ComponentType.FieldName", for the channel `Field`.

    /// Holds the first and the last key outside their times. Either rotation channel gives a quaternion.
    Vector4 Sample(float time) const;
};

/// Mixes two quaternions along the shorter arc. Cheaper than `Slerp`, and as good between neighbouring poses.
Vector4 MixRotations(const Vector4& from, const Vector4& to, float weight);

} // namespace Valdrenne::Engine

namespace Valdrenne {

/// An object of the form {"Leaf/Rotation": [[time, value, "Easing"], ...], "Light.Intensity": [...]}.
template <>
struct Codec<std::vector<Engine::AnimationCurve>> {
    static void Read(std::vector<Engine::AnimationCurve>& curves, const Json& json, JsonReader& reader);
    static Json Write(const std::vector<Engine::AnimationCurve>& curves, JsonWriter& writer);
};

} // namespace Valdrenne

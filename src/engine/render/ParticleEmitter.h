#pragma once

#include "base/Random.h"
#include "base/Ref.h"
#include "base/math/Math.h"
#include "base/reflect/Type.h"

namespace Valdrenne::Engine {

class SkinnedMeshRenderer;

/// Where particles are born, and the direction in which they set off.
struct ParticleEmitter {
    enum class Form {
        Sphere,     ///< Inside `Radius`, outward.
        Hemisphere, ///< The upper half of that.
        Cone,       ///< On a disc of `Radius` across `Direction`, within `Angle` of it.
        Ring,       ///< On a circle of `Radius` around `Direction`, outward.
        Box,        ///< Inside `Size`, within `Angle` of `Direction`.
    };

    static void Describe(TypeBuilder<ParticleEmitter>& type);

    Form Shape = Form::Sphere;
    float Radius = 0.0f;
    float Angle = 0.0f;
    Vector3 Size = Vector3::One;
    Vector3 Direction = Vector3::Up;

    /// In the emitter's own space.
    Ray Pick(RandomGenerator& random) const;
};

/// A point in the world on a renderer's posed skin, with the normal there; nothing when it has no triangles.
std::optional<Ray> PickOnSkin(const SkinnedMeshRenderer& skin, RandomGenerator& random);

} // namespace Valdrenne::Engine

#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Spheres that the particles of a `ChainBone` stay out of, or in.
class ChainBoneCollider final : public Component {
public:
    enum class BoundType { Outside, Inside };

    static void Describe(TypeBuilder<ChainBoneCollider>& type);

    BoundType Bound = BoundType::Outside;
    std::vector<Vector3> Points; ///< The centres, in the object's own space.
    float Radius = 0.5f;

    /// Lets the first sphere that the particle violates move it onto its surface. Whether one did.
    bool Collide(Vector3& position, float particleRadius) const;

    /// A particle at the very centre has no way out, and stays.
    static bool OutsideSphere(Vector3& position, float particleRadius, Vector3 center, float sphereRadius);
    static bool InsideSphere(Vector3& position, float particleRadius, Vector3 center, float sphereRadius);

    void OnFieldChanged() override { Radius = std::max(Radius, 0.0f); }

private:
    void OnCreate() override { OnFieldChanged(); }
};

} // namespace Valdrenne::Game

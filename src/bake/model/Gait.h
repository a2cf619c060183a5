#pragma once

#include "bake/model/Rig.h"

namespace Valdrenne::Bake {

/// Carries feet round a cycle in which each, while it is down, moves back at exactly the ground speed.
class Gait {
public:
    struct Foot {
        int Bone;
        float Phase; ///< The share of the cycle after which it lands.
    };

    Gait(const Source& gait, const Rig& rig, float period);

    const std::vector<Foot>& Feet() const { return feet_; }

    /// Adds the stride to the feet of a pose, which has their `At` and `Rotate`.
    void Apply(Pose& pose, float time) const;

private:
    std::vector<Foot> feet_;
    float period_;
    float speed_;
    float contact_;
    float lift_;
    float roll_;
};

} // namespace Valdrenne::Bake

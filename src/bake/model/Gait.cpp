/*
 * Adds a walking cycle to foot bones. The constructor reads the settings and checks that each foot
 * ends a limb; Apply then finds a foot's place in the cycle and takes it as on the ground while
 * that is below the contact share, and as in the air after. Both halves meet at the same position
 * and pitch, so the foot does not jump between them.
 */
#include "bake/model/Gait.h"

#include "base/math/Scalar.h"

#include <cmath>

namespace Valdrenne::Bake {

Gait::Gait(const Source& gait, const Rig& rig, float period)
    : period_(period), speed_(gait["Speed"].Number(0)), contact_(gait["Contact"].Number(0.5f)),
      lift_(gait["Lift"].Number(0.1f)), roll_(gait["Roll"].Number(0)) {
    gait.Allow({"Speed", "Contact", "Lift", "Roll", "Feet", "Event"});
    // Apply divides by this share and by what it leaves of the cycle, so neither may be zero.
    if (contact_ <= 0 || contact_ >= 1) {
        gait["Contact"].Fail("expected a share between 0 and 1");
    }
    for (const Source& foot : gait["Feet"].Members()) {
        feet_.push_back({rig.Bones().Require(foot.Name(), foot), foot.Number()});
        if (rig.FindLimb(feet_.back().Bone) == nullptr) {
            foot.Fail("not the end of a limb");
        }
    }
}

void Gait::Apply(Pose& pose, float time) const {
    // The ground covered during one contact: speed 2, period 1 and contact 0.5 give 1, so the foot
    // moves from 0.5 ahead to 0.5 behind.
    const float stride = speed_ * period_ * contact_;
    for (const Foot& foot : feet_) {
        Vector3& position = pose.at({foot.Bone, Aspect::At});
        float& pitch = pose.at({foot.Bone, Aspect::Rotate}).x;
        const float cycles = time / period_ - foot.Phase;
        // Rounding down also serves negative cycles: -0.25 becomes 0.75.
        const float phase = cycles - std::floor(cycles);
        if (phase < contact_) {
            const float t = phase / contact_;
            const float heel = Math::Clamp01(2 * t - 1);
            position.z += stride * (0.5f - t);
            pitch += roll_ * heel * heel;
        } else {
            // The foot trails on as it leaves the ground, and reaches out and draws back before it lands.
            const float t = (phase - contact_) / (1 - contact_);
            const float eased = t * t * (3 - 2 * t);
            position.z += stride * (eased - 0.5f - 0.9f * t * (1 - t) * (1 - 2 * t));
            // The height peaks early, at about t = 0.38, and is zero at both ends.
            position.y += lift_ * std::sin(Math::Pi * t * (1.5f - 0.5f * t));
            pitch += roll_ * (1 - eased + 0.6f * std::sin(2 * Math::Pi * t));
        }
    }
}

} // namespace Valdrenne::Bake

#pragma once

#include "bake/model/Clip.h"
#include "bake/model/Curve.h"
#include "bake/model/Gait.h"
#include "bake/model/Rig.h"

#include <optional>

namespace Valdrenne::Bake {

/// A clip as it is authored, which can be asked for the bones at any time. Times are before the clip's `Stretch`.
class Performance {
public:
    Performance(const Source& clips, const Source& clip, Rig rig);

    /// A field of the clip, or else of the clip that it is `Like`.
    Source Field(std::string_view name) const;

    float Length() const { return length_; }
    bool Loops() const { return loops_; }
    std::vector<Clip::Event> Events() const;
    std::vector<BonePose> At(float time) const;

private:
    struct Wave {
        Pose Amplitudes;
        float Cycles;
        float Phase;
    };

    void ReadKeys();
    void ReadWaves();
    /// Starts the control's curve when it has none.
    Curve& CurveOf(Control control);
    /// Whether the control is a foot's place, whose curve is kept relative to the ground and not to the actor.
    bool IsGrounded(Control control) const;
    Vector3 Sample(Control control, const Curve& curve, float time) const;

    std::vector<Source> lineage_;
    Rig rig_;
    float length_ = 0;
    bool loops_ = false;
    bool steps_ = true;
    bool mirrored_ = false;
    Pose base_;
    Curve travel_;
    std::map<Control, Curve> curves_;
    std::map<int, float> lags_;
    std::vector<Wave> waves_;
    std::optional<Gait> gait_;
};

} // namespace Valdrenne::Bake

/*
 * Reads an authored clip into one curve for each control it moves, and samples the curves into
 * bones. The constructor settles the fields, letting the clips it is Like stand in for missing
 * ones, then reads keys, waves and gait; afterwards At and Events only read. A foot's place is
 * stored with the travel so far added, and Sample takes it off again, so that a planted foot stays
 * put while the actor moves on. At then adds the waves, applies the gait, mirrors if asked and
 * leaves the limbs to the rig.
 */
#include "bake/model/Performance.h"

#include "base/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Bake {
namespace {

constexpr float LongestClip = 60;

struct KeyPose {
    float Time;
    Ease Arrival;
    Pose Values;
    bool IsWhole; ///< What it leaves out returns to the clip's base pose.
    std::vector<int> Held;
};

float ReadTime(const Source& time, float length) {
    if (time.Number() < 0 || time.Number() > length) {
        time.Fail("expected a time within the clip");
    }
    return time.Number();
}

KeyPose ReadKey(const Source& key, const Rig& rig, float length) {
    // The names of Ease must stand in the order of the enum, since the choice is cast straight to
    // it.
    KeyPose pose{ReadTime(key["Time"], length),
                 static_cast<Ease>(key["Ease"].Choice({"Smooth", "Linear", "In", "Out", "InOut", "Back", "Step"})),
                 rig.Read(key, {"Time", "Ease", "Hold"}),
                 static_cast<bool>(key["Pose"]),
                 {}};
    for (const Source& name : key["Hold"].Items()) {
        pose.Held.push_back(rig.Bones().Require(name.Text(), name));
    }
    return pose;
}

/// How high a foot is lifted between two places on the ground.
float StepHeight(const Curve::Span& span, float ankle) {
    constexpr float Rise = 0.25f;
    const Vector3 from = span.From.Value;
    const Vector3 to = span.To.Value;
    // A step of 0.4 is lifted by 0.1 halfway and by nothing at its ends, with the ankle's height
    // as the most it can get. When either end is well off the ground, the keys alone give the
    // height.
    const bool airborne = std::max(from.y, to.y) > ankle * 1.25f;
    return airborne ? 0
                    : std::min(Distance(from, to) * Rise, ankle) * std::sin(Math::Pi * Math::Clamp01(span.Progress));
}

} // namespace

Performance::Performance(const Source& clips, const Source& clip, Rig rig) : lineage_{clip}, rig_(std::move(rig)) {
    while (const Source like = lineage_.back()["Like"]) {
        // A chain that visits no clip twice is no longer than the list of clips, so a longer one
        // runs in a circle.
        if (!clips[like.Text()] || lineage_.size() > clips.Members().size()) {
            like.Fail("expected the name of another clip");
        }
        lineage_.push_back(clips[like.Text()]);
    }
    for (const Source& ancestor : lineage_) {
        ancestor.Allow({"Like", "Length", "Loop", "Stretch", "Mirror", "Base", "Space", "Travel", "Steps", "Keys",
                        "Alternate", "Lag", "Waves", "Gait", "Events"});
    }
    length_ = Field("Length").Positive();
    if (length_ * Field("Stretch").Number(1) > LongestClip) {
        Field("Length").Fail("a clip lasts a minute at most");
    }
    loops_ = Field("Loop").Flag();
    steps_ = Field("Steps").Flag(true);
    mirrored_ = Field("Mirror").Flag();
    base_ = rig_.ReadNamed(Field("Base"));
    rig_.ChangeSpaces(Field("Space"));

    travel_.Add({0, Vector3::Zero});
    for (const Source& point : Field("Travel").Items()) {
        const std::vector<float> numbers = point.Numbers(2, 2);
        if (numbers[0] < travel_.Keys().back().Time) {
            point.Fail("expected rising times");
        }
        travel_.Add({numbers[0], Vector3::Forward * numbers[1], Ease::Linear});
    }
    for (const Source& lag : Field("Lag").Members()) {
        lags_[rig_.Bones().Require(lag.Name(), lag)] = lag.Number();
    }
    ReadKeys();
    ReadWaves();
    if (Field("Gait")) {
        for (const Gait::Foot& foot : gait_.emplace(Field("Gait"), rig_, length_).Feet()) {
            CurveOf({foot.Bone, Aspect::At});
            CurveOf({foot.Bone, Aspect::Rotate});
        }
    }
}

// The nearest clip that has the field supplies all of it: a clip's own Keys replace inherited ones
// and are not merged with them. When none has it, the clip's own missing field is returned, and
// the caller's default applies.
Source Performance::Field(std::string_view name) const {
    const auto owner =
        std::ranges::find_if(lineage_, [&](const Source& clip) { return static_cast<bool>(clip[name]); });
    return (owner == lineage_.end() ? lineage_.front() : *owner)[name];
}

Curve& Performance::CurveOf(Control control) {
    const auto [entry, isNew] = curves_.try_emplace(control);
    if (isNew) {
        entry->second.Add({0, base_.contains(control) ? base_.at(control) : rig_.RestValue(control)});
    }
    return entry->second;
}

bool Performance::IsGrounded(Control control) const {
    // Needs the bone of an At control to be the end of a limb, which Rig::ReadAspects demands when
    // it reads one.
    return steps_ && control.What == Aspect::At && rig_.FindLimb(control.Bone)->IsFoot;
}

void Performance::ReadKeys() {
    std::vector<KeyPose> keys;
    // Of two keys at one time, the later in the source holds.
    const auto add = [&](const KeyPose& key) {
        return *keys.insert(std::ranges::upper_bound(keys, key.Time, {}, &KeyPose::Time), key);
    };
    for (const Source& source : Field("Keys").Items()) {
        KeyPose twin = add(ReadKey(source, rig_, length_));
        if (Field("Alternate").Flag()) {
            // In a clip of length 1.2, a key at 0.9 has its twin at 0.3, as 1.5 wraps round.
            twin.Time = std::fmod(twin.Time + length_ / 2, length_);
            twin.Values = rig_.Mirrored(twin.Values);
            std::ranges::for_each(twin.Held, [&](int& bone) { bone = rig_.Bones().Twin(bone); });
            add(twin);
        }
    }

    Pose defaults = base_;
    for (const KeyPose& key : keys) {
        for (const auto& [control, value] : key.Values) {
            defaults.try_emplace(control, rig_.RestValue(control));
        }
    }
    for (const auto& [control, fallback] : defaults) {
        Curve curve;
        // A clip that ends sets out from its base pose; one that loops is closed over its length
        // below instead.
        if (!loops_) {
            curve.Add({0, fallback});
        }
        for (const KeyPose& key : keys) {
            // Hold wins over a value in the same key. The repeated value already includes the
            // travel, so a foot keyed 0.3 ahead and held while the actor travels 1 is sampled 0.7
            // behind the actor.
            if (std::ranges::count(key.Held, control.Bone) > 0) {
                curve.Add({key.Time, curve.Keys().empty() ? fallback : curve.Keys().back().Value, key.Arrival});
            } else if (key.Values.contains(control) || key.IsWhole) {
                const Vector3 value = key.Values.contains(control) ? key.Values.at(control) : fallback;
                curve.Add({key.Time, IsGrounded(control) ? value + travel_.At(key.Time) : value, key.Arrival});
            }
        }
        if (curve.Keys().empty()) {
            curve.Add({0, fallback});
        } else if (loops_) {
            curve.Close(length_);
        }
        curves_[control] = std::move(curve);
    }
}

void Performance::ReadWaves() {
    for (const Source& wave : Field("Waves").Items()) {
        wave.Allow({"Bone", "Rotate", "Move", "Scale", "At", "Cycles", "Phase", "Delay"});
        float phase = wave["Phase"].Number(0);
        for (const Source& name : wave["Bone"].Items()) {
            const int bone = rig_.Bones().Require(name.Text(), name);
            waves_.push_back({rig_.ReadAspects(bone, wave), wave["Cycles"].Number(1), phase});
            // With Phase 0.1 and Delay 0.05 the bones get 0.1, 0.15 and 0.2, so each trails the
            // one before by a twentieth of a cycle.
            phase += wave["Delay"].Number(0);
            for (const auto& [control, amplitude] : waves_.back().Amplitudes) {
                // Without a curve, At would add the swing to zero instead of to the rest value,
                // which for a scale is one.
                CurveOf(control);
            }
        }
    }
}

std::vector<Clip::Event> Performance::Events() const {
    std::vector<Clip::Event> events;
    for (const Source& event : Field("Events").Members()) {
        for (const Source& time : event.Items()) {
            events.push_back({ReadTime(time, length_), event.Name()});
        }
    }
    if (const Source name = Field("Gait")["Event"]) {
        for (const Gait::Foot& foot : gait_->Feet()) {
            // Keeps only the fraction of the phase: -0.25 becomes 0.75, which in a clip of length
            // 2 is the time 1.5.
            events.push_back({(foot.Phase - std::floor(foot.Phase)) * length_, name.Text()});
        }
    }
    std::ranges::sort(events, {}, &Clip::Event::Time);
    return events;
}

Vector3 Performance::Sample(Control control, const Curve& curve, float time) const {
    // In a clip that does not loop, the lag is whole for the first three quarters, half at seven
    // eighths and nothing at the end.
    if (const auto lag = lags_.find(control.Bone); lag != lags_.end()) {
        // A clip that ends catches up, so that it still ends on its last pose.
        time -= lag->second * (loops_ ? 1 : Math::Clamp01(4 * (1 - time / length_)));
    }
    Vector3 value = curve.At(time);
    if (IsGrounded(control)) {
        value -= travel_.At(time);
        value.y += StepHeight(curve.SpanAt(time), rig_.RestValue(control).y);
    }
    return value;
}

std::vector<BonePose> Performance::At(float time) const {
    Pose pose;
    for (const auto& [control, curve] : curves_) {
        pose[control] = Sample(control, curve, time);
    }
    for (const Wave& wave : waves_) {
        // Whole Cycles bring the swing back to where it started at the end of the clip.
        const float swing = std::sin(2 * Math::Pi * (wave.Cycles * time / length_ - wave.Phase));
        for (const auto& [control, amplitude] : wave.Amplitudes) {
            pose[control] += amplitude * swing;
        }
    }
    if (gait_) {
        gait_->Apply(pose, time);
    }
    // Mirrored after everything is added, so that waves and gait change sides too.
    return rig_.Solve(mirrored_ ? rig_.Mirrored(pose) : pose);
}

} // namespace Valdrenne::Bake

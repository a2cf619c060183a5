/*
 * Turns poses, which map controls to vectors, into the local frames of a skeleton's bones. Read
 * and ReadNamed call each other to lay a source over the named poses it builds on, and a control
 * left out takes its rest value. Solve first sets every bone from its own turn, shift and scale,
 * then bends each limb whose end has been given a place. Places and poles are given as in the
 * resting model and are carried along by the limb's Space, if it has one.
 */
#include "bake/model/Rig.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Bake {
namespace {

constexpr int DeepestPose = 32;

void Overlay(Pose& pose, const Pose& over) {
    for (const auto& [control, value] : over) {
        pose[control] = value;
    }
}

/// The rotation that takes a bone's direction and the axis of its joint from rest to where they are now.
Quaternion Swing(Vector3 restDirection, Vector3 restHinge, Vector3 direction, Vector3 hinge) {
    // A direction alone would leave the twist about the bone open; the hinge settles it.
    return Quaternion::LookRotation(direction, hinge) * Quaternion::LookRotation(restDirection, restHinge).Inverse();
}

} // namespace

Rig::Rig(const Skeleton& skeleton, const Source& limbs, const Source& poses) : skeleton_(&skeleton), poses_(poses) {
    const std::vector<Bone>& bones = skeleton.Bones();
    const auto add = [&](int end, Vector3 pole, int space, const Source& limb) {
        const int lower = bones[end].Parent;
        const int upper = lower == Bone::None ? lower : bones[lower].Parent;
        // Reach works out directions and the bend from these two lengths, so neither may be zero.
        // Testing upper first keeps None from being used as an index.
        if (upper == Bone::None || bones[upper].Rest.Position == bones[lower].Rest.Position ||
            bones[lower].Rest.Position == bones[end].Rest.Position) {
            limb.Fail("the end of a limb needs two bones of some length above it");
        }
        limbs_.push_back({upper, lower, end, pole, space, limb["Foot"].Flag(), limb["Toe"].Number(0)});
    };
    for (const Source& limb : limbs.Members()) {
        limb.Allow({"Pole", "Space", "Foot", "Toe", "Mirror"});
        const int end = skeleton.Require(limb.Name(), limb);
        const int space = limb["Space"] ? skeleton.Require(limb["Space"].Text(), limb["Space"]) : Bone::None;
        const Vector3 pole = limb["Pole"].Triple(Vector3::Forward);
        add(end, pole, space, limb);
        if (limb["Mirror"].Flag()) {
            add(skeleton.Twin(end), MirroredPoint(pole), space == Bone::None ? space : skeleton.Twin(space), limb);
        }
    }
}

const Limb* Rig::FindLimb(int end) const {
    const auto found = std::ranges::find(limbs_, end, &Limb::End);
    return found == limbs_.end() ? nullptr : &*found;
}

void Rig::ChangeSpaces(const Source& spaces) {
    for (const Source& space : spaces.Members()) {
        const auto limb = std::ranges::find(limbs_, skeleton_->Require(space.Name(), space), &Limb::End);
        if (limb == limbs_.end()) {
            space.Fail("not the end of a limb");
        }
        limb->Space = skeleton_->Require(space.Text(), space);
    }
}

Vector3 Rig::RestValue(Control control) const {
    switch (control.What) {
    case Aspect::Scale: return Vector3::One;
    case Aspect::At: return skeleton_->Bones()[control.Bone].Rest.Position;
    case Aspect::Pole: return FindLimb(control.Bone)->Pole;
    case Aspect::Rotate:
    case Aspect::Move: break;
    }
    return Vector3::Zero;
}

Pose Rig::ReadNamed(const Source& names, int depth) const {
    Pose pose;
    for (const Source& name : names.Items()) {
        if (!poses_[name.Text()]) {
            name.Fail("unknown pose \"" + name.Text() + "\"");
        }
        if (depth > DeepestPose) {
            name.Fail("a pose is built on itself");
        }
        // A later name overrides an earlier one control by control; what it leaves out stays.
        Overlay(pose, Read(poses_[name.Text()], {}, depth + 1));
    }
    return pose;
}

Pose Rig::Read(const Source& source, std::initializer_list<std::string_view> others, int depth) const {
    Pose pose = ReadNamed(source["Pose"], depth);
    for (const Source& member : source.Members()) {
        // Any other name is taken for a bone, so a caller must list its own fields in others.
        if (member.Name() == "Pose" || member.Name() == "Mirror" || std::ranges::count(others, member.Name()) > 0) {
            continue;
        }
        const int bone = skeleton_->Require(member.Name(), member);
        if (member.IsRecord()) {
            member.Allow({"Rotate", "Move", "Scale", "At", "Pole"});
            Overlay(pose, ReadAspects(bone, member));
        } else {
            pose[{bone, Aspect::Rotate}] = member.Triple();
        }
    }
    return source["Mirror"].Flag() ? Mirrored(pose) : pose;
}

Pose Rig::ReadAspects(int bone, const Source& aspects) const {
    const std::pair<const char*, Aspect> names[] = {
        {"Rotate", Aspect::Rotate}, {"Move", Aspect::Move}, {"Scale", Aspect::Scale},
        {"At", Aspect::At},         {"Pole", Aspect::Pole},
    };
    Pose pose;
    for (const auto& [name, aspect] : names) {
        if (const Source value = aspects[name]) {
            // Relies on At and Pole coming after the other aspects in the enum.
            if (aspect >= Aspect::At && FindLimb(bone) == nullptr) {
                value.Fail("only for the end of a limb");
            }
            pose[{bone, aspect}] = value.Triple();
        }
    }
    return pose;
}

Pose Rig::Mirrored(const Pose& pose) const {
    Pose mirrored;
    for (const auto& [control, value] : pose) {
        mirrored[{skeleton_->Twin(control.Bone), control.What}] = control.What == Aspect::Rotate ? MirroredAngles(value)
                                                                  : control.What == Aspect::Scale
                                                                      ? value
                                                                      : MirroredPoint(value);
    }
    return mirrored;
}

Vector3 Rig::Value(const Pose& pose, Control control) const {
    const auto found = pose.find(control);
    return found == pose.end() ? RestValue(control) : found->second;
}

// Multiplies local frames up to the root on each call, so it sees the changes made to the bones so
// far. Scale is left out.
Frame Rig::InModel(const std::vector<BonePose>& bones, int bone) const {
    return bone == Bone::None ? Frame{} : InModel(bones, skeleton_->Bones()[bone].Parent) * bones[bone].Local;
}

std::vector<BonePose> Rig::Solve(const Pose& pose) const {
    std::vector<BonePose> bones;
    for (const Bone& bone : skeleton_->Bones()) {
        const int index = static_cast<int>(bones.size());
        // Rest frames are in the model's space. The angles stand before the rest rotation, so a
        // bone at rest turns about the model's axes and not its own. Taking out the parent's rest
        // frame makes the result local, and it then follows however the parent is posed.
        const Frame parent = bone.Parent == Bone::None ? Frame{} : skeleton_->Bones()[bone.Parent].Rest;
        const Frame posed{bone.Rest.Position + Value(pose, {index, Aspect::Move}),
                          Quaternion::Euler(Value(pose, {index, Aspect::Rotate})) * bone.Rest.Rotation};
        bones.push_back({parent.Inverse() * posed, Value(pose, {index, Aspect::Scale})});
    }
    // A hand that holds on to the other one has to wait for it.
    for (const bool follows : {false, true}) {
        for (const Limb& limb : limbs_) {
            // A limb without an At in the pose keeps the plain rotations set above.
            if ((FindLimb(limb.Space) != nullptr) == follows && pose.contains({limb.End, Aspect::At})) {
                Reach(limb, pose, bones);
            }
        }
    }
    return bones;
}

void Rig::Reach(const Limb& limb, const Pose& pose, std::vector<BonePose>& bones) const {
    const std::vector<Bone>& all = skeleton_->Bones();
    const Frame& upper = all[limb.Upper].Rest;
    const Frame& lower = all[limb.Lower].Rest;
    const Frame& end = all[limb.End].Rest;

    const Vector3 angles = Value(pose, {limb.End, Aspect::Rotate});
    Vector3 target = Value(pose, {limb.End, Aspect::At});
    Vector3 pole = Value(pose, {limb.End, Aspect::Pole});
    if (limb.IsFoot) {
        // The knee follows the foot round, and a raised heel leaves the toe where it was.
        const Quaternion heading = Quaternion::Euler({0, angles.y, 0});
        const Vector3 fromToe{0, end.Position.y, -limb.Toe};
        pole = heading * pole;
        // The ankle swings about the toe: with Toe 0.15 and the ankle at 0.1, a quarter turn takes
        // (0, 0.1, -0.15) to (0, 0.15, 0.1), which raises the target by 0.05 and brings it 0.25
        // forward. A pitch below zero moves nothing.
        target += heading * (Quaternion::Euler({std::max(angles.x, 0.0f), 0, 0}) * fromToe - fromToe);
    }
    // How far the Space bone has moved from its rest. While it is at rest this is the identity,
    // and the target is simply a point in the model.
    const Frame space =
        limb.Space == Bone::None ? Frame{} : InModel(bones, limb.Space) * all[limb.Space].Rest.Inverse();
    const Vector3 root = InModel(bones, limb.Upper).Position;
    const Vector3 toTarget = space * target - root;

    const float first = Distance(upper.Position, lower.Position);
    const float second = Distance(lower.Position, end.Position);
    // Stops just short of straight and of fully folded, so that the joint keeps a side to bend to
    // and reach, a divisor below, stays above zero. Two bones of 0.4 reach 0.79999 at most.
    const float reach = std::clamp(toTarget.Length(), std::abs(first - second) + 1e-4f, first + second - 1e-5f);
    // By the law of cosines, this is how far along the line to the target the joint lies. Two
    // bones of 0.5 and a reach of 0.8 give 0.4, and the joint then stands 0.3 off the line.
    const float along = (first * first - second * second + reach * reach) / (2 * reach);
    const Vector3 direction = toTarget.Normalized();
    const Vector3 hinge = Cross(direction, space.Rotation * pole).Normalized();
    // The cross product points along the part of the pole at right angles to the line, so the
    // joint bends towards the pole.
    const Vector3 joint =
        direction * along + Cross(hinge, direction) * std::sqrt(std::max(first * first - along * along, 0.0f));

    const Vector3 restHinge = Cross(end.Position - upper.Position, limb.Pole).Normalized();
    // The change is from rest in the model's space, and taking out the parent's present rotation
    // makes it local. A parent must therefore be turned before its child, in the order used below.
    const auto turn = [&](int bone, Quaternion change) {
        bones[bone].Local.Rotation =
            InModel(bones, all[bone].Parent).Rotation.Inverse() * change * all[bone].Rest.Rotation;
    };
    turn(limb.Upper, Swing(lower.Position - upper.Position, restHinge, joint, hinge));
    turn(limb.Lower, Swing(end.Position - lower.Position, restHinge, direction * reach - joint, hinge));
    // Set from the angles and the Space alone, so that a hand or foot does not tilt with the bone
    // above it.
    turn(limb.End, space.Rotation * Quaternion::Euler(angles));
}

} // namespace Valdrenne::Bake

#pragma once

#include "bake/model/Skeleton.h"

#include <compare>
#include <map>

namespace Valdrenne::Bake {

/// One thing about a bone that a pose can set. `At` and `Pole` are for the end of a limb.
enum class Aspect { Rotate, Move, Scale, At, Pole };

struct Control {
    int Bone;
    Aspect What;

    auto operator<=>(const Control&) const = default;
};

/// What a pose leaves out is at rest.
using Pose = std::map<Control, Vector3>;

/// Two bones that bend so that a third, their end, reaches a target.
struct Limb {
    int Upper;
    int Lower;
    int End;
    Vector3 Pole;           ///< Where the joint points.
    int Space = Bone::None; ///< The bone that carries the target along.
    bool IsFoot = false;
    float Toe = 0; ///< How far ahead of the ankle a foot rolls off the ground.
};

/// A bone relative to its parent.
struct BonePose {
    Frame Local;
    Vector3 Scale = Vector3::One;
};

/// A skeleton with its limbs: reads poses and turns them into the placing of every bone.
class Rig {
public:
    Rig(const Skeleton& skeleton, const Source& limbs, const Source& poses);

    const Skeleton& Bones() const { return *skeleton_; }
    const Limb* FindLimb(int end) const;

    /// Gives limbs other carriers: a record of limb ends and bones.
    void ChangeSpaces(const Source& spaces);

    Vector3 RestValue(Control control) const;

    /// The poses that a name or a list of names stands for, laid over each other.
    Pose ReadNamed(const Source& names) const { return ReadNamed(names, 0); }
    /// A record of bones, over its `Pose` and turned round by its `Mirror`. The listed members are not bones.
    Pose Read(const Source& pose, std::initializer_list<std::string_view> others) const {
        return Read(pose, others, 0);
    }
    /// The aspects that a record such as {"Rotate": ..., "Move": ...} sets on one bone.
    Pose ReadAspects(int bone, const Source& aspects) const;

    Pose Mirrored(const Pose& pose) const;

    /// One entry for each bone. A limb bends to its target when the pose has its `At`.
    std::vector<BonePose> Solve(const Pose& pose) const;

private:
    Pose ReadNamed(const Source& names, int depth) const;
    Pose Read(const Source& pose, std::initializer_list<std::string_view> others, int depth) const;
    Vector3 Value(const Pose& pose, Control control) const;
    Frame InModel(const std::vector<BonePose>& bones, int bone) const;
    void Reach(const Limb& limb, const Pose& pose, std::vector<BonePose>& bones) const;

    const Skeleton* skeleton_;
    std::vector<Limb> limbs_;
    Source poses_;
};

} // namespace Valdrenne::Bake

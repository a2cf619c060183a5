/*
 * Builds a list of bones from a record and answers questions about it by index. Add places a
 * bone's parent, and if need be the twin that declares that parent, before the bone itself, so
 * parents have lower indices than their children. Rest frames are kept in the model's space;
 * LocalRest derives the relative ones. Influences measures a point against the segments that Tip
 * gives for the candidate bones and turns the distances into skin weights.
 */
#include "bake/model/Skeleton.h"

#include "base/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Bake {
namespace {

// A name with any other ending comes back unchanged, and both Add and Twin rely on that.
std::string TwinName(std::string name) {
    if (name.ends_with('L') || name.ends_with('R')) {
        name.back() = name.back() == 'L' ? 'R' : 'L';
    }
    return name;
}

float DistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 span = to - from;
    // A bone without a known far end gives a segment of no length; the distance to its head is
    // then used instead of a division by zero.
    const float along = span.LengthSquared() > 0 ? Dot(point - from, span) / span.LengthSquared() : 0;
    return Distance(point, from + span * Math::Clamp01(along));
}

} // namespace

Skeleton::Skeleton(const Source& bones) {
    for (const Source& bone : bones.Members()) {
        Add(bones, bone, 0);
    }
}

int Skeleton::Add(const Source& bones, const Source& bone, std::size_t depth) {
    // A bone may already be here because a child asked for it first.
    if (const int known = Find(bone.Name()); known != Bone::None) {
        return known;
    }
    bone.Allow({"Parent", "At", "Rotate", "Mirror"});
    int parent = Bone::None;
    if (const Source name = bone["Parent"]) {
        // A chain of parents longer than the number of declared bones must have come round to a
        // bone it already passed.
        if (depth > bones.Members().size()) {
            name.Fail("the bone is its own ancestor");
        }
        // The parent may exist just as the mirror image of a declared bone: a parent "ArmR" is
        // found by adding "ArmL" with its `Mirror`. The twin is tried when the name itself has not
        // produced the bone.
        for (const Source& declared : {bones[name.Text()], bones[TwinName(name.Text())]}) {
            if (declared && Find(name.Text()) == Bone::None) {
                Add(bones, declared, depth + 1);
            }
        }
        parent = Require(name.Text(), name);
    }

    const Vector3 position = bone["At"].Triple();
    const Vector3 angles = bone["Rotate"].Triple();
    // Taken after the recursion, which may have grown the list, and before the twin is added, so
    // it is this bone's own index.
    const int index = static_cast<int>(bones_.size());
    bones_.push_back({bone.Name(), parent, {position, Quaternion::Euler(angles)}});
    if (bone["Mirror"].Flag()) {
        // For a name without L or R at its end TwinName returns the same name, which is declared,
        // so this one test catches both mistakes.
        if (bones[TwinName(bone.Name())]) {
            bone.Fail("a mirrored bone's name ends in L or R, and its twin is not declared");
        }
        bones_.push_back({TwinName(bone.Name()),
                          parent == Bone::None ? parent : Twin(parent),
                          {MirroredPoint(position), Quaternion::Euler(MirroredAngles(angles))}});
    }
    return index;
}

int Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::Name);
    return found == bones_.end() ? Bone::None : static_cast<int>(found - bones_.begin());
}

int Skeleton::Require(std::string_view name, const Source& place) const {
    const int bone = Find(name);
    if (bone == Bone::None) {
        place.Fail("unknown bone \"" + std::string(name) + "\"");
    }
    return bone;
}

int Skeleton::Twin(int bone) const {
    const int twin = Find(TwinName(bones_[bone].Name));
    return twin == Bone::None ? bone : twin;
}

Frame Skeleton::LocalRest(int bone) const {
    const int parent = bones_[bone].Parent;
    return parent == Bone::None ? bones_[bone].Rest : bones_[parent].Rest.Inverse() * bones_[bone].Rest;
}

Vector3 Skeleton::Tip(int bone, const std::vector<int>& candidates) const {
    for (const int other : candidates) {
        if (bones_[other].Parent == bone) {
            return bones_[other].Rest.Position;
        }
    }
    // The last of a chain carries on in the direction that it came from.
    const Vector3 head = bones_[bone].Rest.Position;
    const int parent = bones_[bone].Parent;
    // A root's parent is None, which is no candidate, so the list is not indexed with -1. With the
    // parent at height 1 and the head at 3, the tip is at 5.
    return std::ranges::count(candidates, parent) > 0 ? head * 2 - bones_[parent].Rest.Position : head;
}

std::vector<Influence> Skeleton::Influences(Vector3 point, const std::vector<int>& candidates) const {
    constexpr float Falloff = 6;
    constexpr float LeastShare = 0.05f;
    std::vector<Influence> influences;
    for (const int bone : candidates) {
        const float distance = DistanceToSegment(point, bones_[bone].Rest.Position, Tip(bone, candidates));
        // Weight falls with the sixth power, so a bone twice as far away counts about 1/64 as
        // much. The small addition keeps the weight finite for a point that lies on the bone.
        influences.push_back({bone, std::pow(distance + 0.001f, -Falloff)});
    }
    std::ranges::sort(influences, std::greater(), &Influence::Weight);
    // Needs at least one candidate. The nearest bone meets its own threshold, so the loop below
    // cannot empty the list.
    const float least = influences.front().Weight * LeastShare;
    while (influences.size() > 4 || influences.back().Weight < least) {
        influences.pop_back();
    }
    float total = 0;
    for (const Influence& influence : influences) {
        total += influence.Weight;
    }
    // Done after the weak ones are dropped, so that the remaining weights sum to 1.
    for (Influence& influence : influences) {
        influence.Weight /= total;
    }
    return influences;
}

void Skeleton::Scale(float factor) {
    // Rest frames do not depend on their parents, so scaling the positions is enough and rotations
    // stay as they are.
    for (Bone& bone : bones_) {
        bone.Rest.Position *= factor;
    }
}

} // namespace Valdrenne::Bake

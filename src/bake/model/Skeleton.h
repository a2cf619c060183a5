#pragma once

#include "bake/model/Source.h"
#include "base/math/Quaternion.h"

#include <vector>

namespace Valdrenne::Bake {

/// A position and a rotation.
struct Frame {
    Vector3 Position;
    Quaternion Rotation;

    Vector3 operator*(Vector3 point) const { return Position + Rotation * point; }
    Frame operator*(const Frame& inner) const { return {*this * inner.Position, Rotation * inner.Rotation}; }
    Frame Inverse() const { return {Rotation.Inverse() * -Position, Rotation.Inverse()}; }
};

struct Bone {
    static constexpr int None = -1;

    std::string Name;
    int Parent = None;
    Frame Rest; ///< In the model's space.
};

/// How much one bone moves a point.
struct Influence {
    int Bone = 0;
    float Weight = 0;
};

class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(const Source& bones);

    /// A parent comes before its children.
    const std::vector<Bone>& Bones() const { return bones_; }

    int Find(std::string_view name) const;
    /// Blames `place` when there is no such bone.
    int Require(std::string_view name, const Source& place) const;

    /// The bone whose name ends in L where this one's ends in R, or the reverse; itself when there is none.
    int Twin(int bone) const;

    /// The rest pose relative to the parent.
    Frame LocalRest(int bone) const;

    /// Shares a point among the nearest of the candidates: at most four, the weights summing to 1.
    std::vector<Influence> Influences(Vector3 point, const std::vector<int>& candidates) const;

    void Scale(float factor);

private:
    int Add(const Source& bones, const Source& bone, std::size_t depth);
    /// The far end of a bone, as seen by a skin that is shared among the candidates.
    Vector3 Tip(int bone, const std::vector<int>& candidates) const;

    std::vector<Bone> bones_;
};

/// The mirror image across x = 0 of a position.
inline Vector3 MirroredPoint(Vector3 point) {
    return {-point.x, point.y, point.z};
}

/// The mirror image across x = 0 of Euler angles.
inline Vector3 MirroredAngles(Vector3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

} // namespace Valdrenne::Bake

/*
 * Builds transform and projection matrices, inverts them and reads rotation and scale back out.
 * Bit casts hand the matrix to glm, which works because both types hold sixteen floats column by
 * column.
 */
#include "base/math/Matrix4.h"

#include <bit>
#include <glm/matrix.hpp>

namespace Valdrenne {

// The first three columns are the rotated axes, each stretched by its own scale. The formulas
// assume a quaternion of length 1.
Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    const Vector4 right{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0};
    const Vector4 up{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0};
    const Vector4 forward{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0};
    return {{right * scale.x, up * scale.y, forward * scale.z, ToVector4(position, 1)}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float focal = 1.0f / std::tan(verticalDegrees * Math::DegToRad * 0.5f);
    const float depth = far - near;
    // The 1 copies view depth into w for the later division. With near 1 and far 3, depth becomes
    // (2z - 3) / z, which is -1 at z = 1 and 1 at z = 3.
    return {{{focal / aspect, 0, 0, 0},
             {0, focal, 0, 0},
             {0, 0, (far + near) / depth, 1},
             {0, 0, -2 * far * near / depth, 0}}};
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    const Vector3 scale{2 / (right - left), 2 / (top - bottom), 2 / (far - near)};
    const Vector3 center = Vector3{left + right, bottom + top, near + far} * 0.5f;
    // `Compose` moves after scaling, so the centre must be scaled too. For 0..10 the scale is 0.2
    // and the offset -1.
    return Compose(-Valdrenne::Scale(center, scale), {}, scale);
}

Matrix4 Matrix4::Inverse() const {
    // Also rejects subnormal, infinite and NaN determinants.
    if (!std::isnormal(Determinant())) {
        return {{Vector4::Zero, Vector4::Zero, Vector4::Zero, Vector4::Zero}};
    }
    return std::bit_cast<Matrix4>(glm::inverse(std::bit_cast<glm::mat4>(*this)));
}

Matrix4 Matrix4::Transposed() const {
    return std::bit_cast<Matrix4>(glm::transpose(std::bit_cast<glm::mat4>(*this)));
}

float Matrix4::Determinant() const {
    return glm::determinant(std::bit_cast<glm::mat4>(*this));
}

Quaternion Matrix4::Rotation() const {
    return Quaternion::LookRotation(ToVector3(Columns[2]), ToVector3(Columns[1]));
}

Vector3 Matrix4::LossyScale() const {
    const Vector3 right = ToVector3(Columns[0]);
    const Vector3 up = ToVector3(Columns[1]);
    const Vector3 forward = ToVector3(Columns[2]);
    // A scale of (1, -1, 1) reads back as (-1, 1, 1), and `Rotation` supplies the matching half
    // turn.
    return {right.Length() * Math::Sign(Dot(Cross(up, forward), right)), up.Length(), forward.Length()};
}

} // namespace Valdrenne

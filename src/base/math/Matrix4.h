#pragma once

#include "base/math/Quaternion.h"
#include "base/math/Vector4.h"

namespace Valdrenne {

/// A column-major 4x4 matrix that multiplies column vectors; the identity by default.
struct Matrix4 {
    Vector4 Columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4 Identity;

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4 Translate(Vector3 offset) { return Compose(offset, {}, Vector3::One); }
    static Matrix4 Rotate(Quaternion rotation) { return Compose({}, rotation, Vector3::One); }
    static Matrix4 Scale(Vector3 scale) { return Compose({}, {}, scale); }

    /// Projections of a view space that looks along +z onto a clip space whose depth runs from -1 (near) to 1 (far).
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    constexpr float& operator()(int row, int column) { return Columns[column][row]; }
    constexpr float operator()(int row, int column) const { return Columns[column][row]; }

    /// The sixteen values, column after column.
    const float* Data() const { return &Columns[0].x; }
    float* Data() { return &Columns[0].x; }

    /// All zeros when there is no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
    float Determinant() const;

    /// The arguments of `Compose`. Shear is dropped, and a mirroring shows as a negative x scale.
    constexpr Vector3 Position() const { return ToVector3(Columns[3]); }
    Quaternion Rotation() const;
    Vector3 LossyScale() const;

    /// For affine matrices; a projection needs `ProjectPoint`.
    constexpr Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + Position(); }

    /// Rotates and scales, but does not move.
    constexpr Vector3 TransformVector(Vector3 v) const {
        return ToVector3(Columns[0] * v.x + Columns[1] * v.y + Columns[2] * v.z);
    }

    /// Transforms and divides by w.
    constexpr Vector3 ProjectPoint(Vector3 point) const {
        const Vector4 clip = *this * ToVector4(point, 1.0f);
        return clip.w != 0.0f ? ToVector3(clip) / clip.w : Vector3{};
    }

    constexpr Vector4 operator*(Vector4 v) const {
        return Columns[0] * v.x + Columns[1] * v.y + Columns[2] * v.z + Columns[3] * v.w;
    }

    /// Applies `other` first, then this.
    constexpr Matrix4 operator*(const Matrix4& other) const {
        return {
            {*this * other.Columns[0], *this * other.Columns[1], *this * other.Columns[2], *this * other.Columns[3]}};
    }

    constexpr bool operator==(const Matrix4&) const = default;
};

inline constexpr Matrix4 Matrix4::Identity{};

} // namespace Valdrenne

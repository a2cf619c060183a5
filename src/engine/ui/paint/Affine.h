#pragma once

#include "base/math/Matrix4.h"
#include "base/math/Rect.h"

#include <optional>

namespace Valdrenne::Engine {

/// What a transform does within the plane of the screen.
struct Affine {
    Vector2 X = Vector2::Right;
    Vector2 Y = Vector2::Up;
    Vector2 Origin;

    static constexpr Affine From(const Matrix4& m) {
        return {{m(0, 0), m(1, 0)}, {m(0, 1), m(1, 1)}, {m(0, 3), m(1, 3)}};
    }

    constexpr Vector2 Apply(Vector2 point) const { return Origin + X * point.x + Y * point.y; }

    /// The point that lands on `image`; nothing when the plane is squeezed flat.
    constexpr std::optional<Vector2> Invert(Vector2 image) const {
        const float area = Cross(X, Y);
        if (area == 0) {
            return std::nullopt;
        }
        return Vector2{Cross(image - Origin, Y), Cross(X, image - Origin)} / area;
    }

    /// The upright rectangle around the image of `rect`.
    Rect BoundsOf(const Rect& rect) const {
        const Vector2 center = Apply(rect.Center());
        const Vector2 reach = (Abs(X) * std::abs(rect.width) + Abs(Y) * std::abs(rect.height)) * 0.5f;
        return Rect::FromMinMax(center - reach, center + reach);
    }

    /// Neither turned nor mirrored.
    constexpr bool IsUpright() const { return X.y == 0 && Y.x == 0 && X.x > 0 && Y.y > 0; }
};

} // namespace Valdrenne::Engine

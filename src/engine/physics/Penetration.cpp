#include "engine/physics/Penetration.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

namespace Valdrenne::Engine {
namespace {

constexpr float TouchDepth = 0.002f;

/// By separating axes. Boxes on a grid are what dungeons are laid out with, and the worst case of the general search.
Penetration PenetrateBoxes(const BoxShape& a, const BoxShape& b) {
    Penetration least{.Depth = Math::Infinity};
    const auto tryAxis = [&](Vector3 axis) {
        const float apart = Dot(a.Center - b.Center, axis);
        const float reach = Dot(Abs(a.ToLocal(axis)), a.HalfSize) + Dot(Abs(b.ToLocal(axis)), b.HalfSize);
        if (axis != Vector3::Zero && reach - std::abs(apart) < least.Depth) {
            least = {axis * Math::Sign(apart), reach - std::abs(apart)};
        }
    };
    for (int i = 0; i < 3; ++i) {
        tryAxis(a.Axes[i]);
        tryAxis(b.Axes[i]);
        for (const Vector3& edge : b.Axes) {
            tryAxis(Cross(a.Axes[i], edge).Normalized());
        }
    }
    return least;
}

/// Built about a nearby origin, where floats are finest. A hull has a single margin, which a capsule sets to its
/// radius. That is why a capsule must be alone on its side, as it is for every collider.
class Hull {
public:
    Hull(std::span<const ConvexShape> shapes, Vector3 origin) : origin_(origin) {
        shape_.setMargin(0);
        for (const ConvexShape& shape : shapes) {
            std::visit([this](const auto& piece) { Include(piece); }, shape);
        }
    }

    const btConvexShape* Shape() const { return &shape_; }

private:
    void Include(Vector3 point) {
        point -= origin_;
        shape_.addPoint({point.x, point.y, point.z}, false);
    }

    void Include(const CapsuleShape& capsule) {
        Include(capsule.A);
        Include(capsule.B);
        shape_.setMargin(capsule.Radius);
    }

    void Include(const BoxShape& box) {
        for (int corner = 0; corner < 8; ++corner) {
            Include(box.Corner(corner));
        }
    }

    void Include(const TriangleShape& triangle) {
        Include(triangle.A);
        Include(triangle.B);
        Include(triangle.C);
    }

    Vector3 origin_;
    btConvexHullShape shape_;
};

Penetration PenetrateHulls(std::span<const ConvexShape> a, std::span<const ConvexShape> b) {
    const Vector3 origin = BoundsOf(a.front()).Center();
    const Hull first(a, origin);
    const Hull second(b, origin);

    // Shapes that are square to the axes send a search that starts along one of them into its degenerate cases.
    const btVector3 firstGuess(0.53f, 0.61f, 0.59f);
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(first.Shape(), identity, second.Shape(), identity, firstGuess, result)) {
        return {};
    }
    return {{result.normal.x(), result.normal.y(), result.normal.z()}, -result.distance};
}

const BoxShape* AsOneBox(std::span<const ConvexShape> shapes) {
    return shapes.size() == 1 ? std::get_if<BoxShape>(&shapes.front()) : nullptr;
}

} // namespace

std::optional<Penetration> Penetrate(std::span<const ConvexShape> a, std::span<const ConvexShape> b) {
    if (a.empty() || b.empty() || !std::ranges::all_of(a, IsUsable) || !std::ranges::all_of(b, IsUsable)) {
        return std::nullopt;
    }
    const BoxShape* boxA = AsOneBox(a);
    const BoxShape* boxB = AsOneBox(b);
    const Penetration penetration = boxA && boxB ? PenetrateBoxes(*boxA, *boxB) : PenetrateHulls(a, b);
    return penetration.Depth > TouchDepth ? std::optional(penetration) : std::nullopt;
}

} // namespace Valdrenne::Engine

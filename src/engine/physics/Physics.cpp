/*
 * Answers casts and overlap questions about colliders. Each cast function describes its shape as a
 * capsule and hands it to a `Cast`, which fetches the pieces near the path from `CollisionWorld`
 * and sweeps against them one by one. Rays and spheres are capsules whose ends coincide.
 * `ComputePenetration` leaves the world out and builds the shapes afresh from the two colliders.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Sweep.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Engine::Physics {
namespace {

/// Stands in for an endless cast.
constexpr float MaxCastDistance = 1e5f;

// Meant to be used up at once: its pieces lie in the world's working memory, which the next search
// overwrites.
class Cast {
public:
    Cast(const CapsuleShape& shape, Vector3 direction, float distance, LayerMask layers)
        : shape_(shape), direction_(direction.Normalized()),
          distance_(direction_ == Vector3::Zero ? 0 : std::min(distance, MaxCastDistance)) {
        // Input that fails leaves `pieces_` empty, so both searches find nothing. An infinite
        // distance passes, as it was cut to `MaxCastDistance`. A zero direction passes with
        // distance 0 and finds what the shape starts in.
        if (IsFinite(shape.A) && IsFinite(shape.B) && IsFinite(direction) && std::isfinite(shape.Radius) &&
            shape.Radius >= 0 && distance >= 0) {
            pieces_ = GetService<CollisionWorld>().FindSolids(BoundsOf(shape), direction_ * distance_, layers);
        }
    }

    std::optional<CastHit> First() const {
        std::optional<CastHit> first;
        for (const CollisionWorld::Piece* piece : pieces_) {
            // The nearest hit so far limits the next sweep. With hits at 5, 3 and 3, the second is
            // kept: the third is not nearer, and pieces come oldest first.
            const std::optional<Impact> impact =
                Sweep(shape_, direction_, first ? first->Distance : distance_, piece->Shape);
            if (impact && (!first || impact->Distance < first->Distance)) {
                first = Hit(*piece, *impact);
            }
        }
        return first;
    }

    std::vector<CastHit> All() const {
        std::vector<CastHit> hits;
        for (const CollisionWorld::Piece* piece : pieces_) {
            const std::optional<Impact> impact = Sweep(shape_, direction_, distance_, piece->Shape);
            if (!impact) {
                continue;
            }
            // Comparing with the last hit is enough, because the pieces of a collider follow each
            // other. Two triangles of one mesh hit at 4 and 2.5 leave a single hit at 2.5, with
            // the point and normal of that triangle.
            if (hits.empty() || hits.back().Collider != piece->Owner) {
                hits.push_back(Hit(*piece, *impact));
            } else if (impact->Distance < hits.back().Distance) {
                hits.back() = Hit(*piece, *impact);
            }
        }
        // An insertion sort: there are few hits, and equally near ones keep their order.
        for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
            // Everything before `hit` is sorted already. Distances 3, 5, 3 become 3, 3, 5, with
            // the later 3 behind the earlier one, since `upper_bound` goes past equals.
            std::rotate(std::ranges::upper_bound(hits.begin(), hit, hit->Distance, {}, &CastHit::Distance), hit,
                        hit + 1);
        }
        return hits;
    }

private:
    static CastHit Hit(const CollisionWorld::Piece& piece, const Impact& impact) {
        return {piece.Owner, impact.Distance, impact.Point, impact.Normal};
    }

    CapsuleShape shape_;
    Vector3 direction_;
    // Must stay declared after `direction_`, which its initializer reads.
    float distance_;
    std::span<const CollisionWorld::Piece* const> pieces_;
};

// Takes only the scale from the collider's present pose. The collider is asked directly, so it
// need not have been placed in the world.
std::vector<ConvexShape> ShapesAt(const Collider& collider, Vector3 position, Quaternion rotation) {
    std::vector<ConvexShape> shapes;
    collider.AppendShapes({position, rotation, collider.Pose().Scale}, shapes);
    return shapes;
}

} // namespace

std::optional<CastHit> Raycast(Vector3 origin, Vector3 direction, float distance, LayerMask layers) {
    return Cast({origin, origin}, direction, distance, layers).First();
}

std::vector<CastHit> RaycastAll(Vector3 origin, Vector3 direction, float distance, LayerMask layers) {
    return Cast({origin, origin}, direction, distance, layers).All();
}

std::optional<CastHit> SphereCast(Vector3 center, float radius, Vector3 direction, float distance, LayerMask layers) {
    return Cast({center, center, radius}, direction, distance, layers).First();
}

std::vector<CastHit> SphereCastAll(Vector3 center, float radius, Vector3 direction, float distance, LayerMask layers) {
    return Cast({center, center, radius}, direction, distance, layers).All();
}

std::optional<CastHit> CapsuleCast(Vector3 a, Vector3 b, float radius, Vector3 direction, float distance,
                                   LayerMask layers) {
    return Cast({a, b, radius}, direction, distance, layers).First();
}

std::vector<CastHit> CapsuleCastAll(Vector3 a, Vector3 b, float radius, Vector3 direction, float distance,
                                    LayerMask layers) {
    return Cast({a, b, radius}, direction, distance, layers).All();
}

std::optional<Penetration> ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA,
                                              const Collider& b, Vector3 positionB, Quaternion rotationB) {
    // A collider that yields no shapes, such as one without a mesh, gives no penetration.
    return Penetrate(ShapesAt(a, positionA, rotationA), ShapesAt(b, positionB, rotationB));
}

} // namespace Valdrenne::Engine::Physics

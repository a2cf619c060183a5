/*
 * Times the engine's ray casts, sphere casts and path queries against the same queries put
 * straight to Bullet and Detour, and times crowds of moving characters. Hall builds the scene and
 * draws random errands; BareWorld takes over its boxes and BarePaths its baked mesh. Compare then
 * limits both the ratio of the times and the share of errands with different answers, so that
 * speed cannot be won by a wrong result. The crowds have no counterpart and are merely noted.
 */
#include "Figure.h"
#include "base/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

#include <DetourNavMeshQuery.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <deque>
#include <random>

namespace Valdrenne::Bench {
namespace {

using namespace Engine;

constexpr float CastDistance = 12;
constexpr float CastRadius = 0.3f;

struct Errand {
    Vector3 From;
    Vector3 To;

    // Has length 1, so a cast along it runs the full CastDistance, past To if that lies nearer.
    Vector3 Direction() const { return (To - From).Normalized(); }
};

/// A hall of 96 by 96 with a tiled floor and a pillar on every tile.
class Hall {
public:
    Hall() {
        // 16 by 16 tiles with two boxes each make 512 boxes. The floor's top is at height 0 and
        // the pillars stand from 0 to 4. A pillar reaches at most 1.5 from its tile's centre,
        // which leaves 1.5 free up to each edge of the tile.
        for (float x = 0; x < 96; x += 6) {
            for (float z = 0; z < 96; z += 6) {
                AddBox({x + 3, -0.5f, z + 3}, {6, 1, 6}, Layer::Floor);
                AddBox({x + 3, 2, z + 3}, {Between(1, 3), 4, Between(1, 3)}, Layer::Wall);
            }
        }
    }

    /// Between places in the aisles, at this height and up to a few tiles apart.
    std::vector<Errand> Errands(float height) {
        std::vector<Errand> errands(256);
        for (Errand& errand : errands) {
            // A multiple of 6 is an edge between tiles, at least 1.5 from the pillars on both
            // sides: 3 to 12 gives x from 18 to 72.
            errand.From = {6 * std::floor(Between(3, 13)), height, Between(18, 78)};
            // Here z is the one on a tile edge. From z = 40, 6.67 plus -2 to 2 rounds to 5 to 9,
            // so To.z is 30 to 54. Both ends stay inside the hall.
            errand.To = {errand.From.x + Between(-15, 15), height, 6 * std::round(errand.From.z / 6 + Between(-2, 2))};
        }
        return errands;
    }

    Engine::Runtime Runtime;
    SceneObject* Root = CreateObject("Hall");

private:
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }

    void AddBox(Vector3 center, Vector3 size, Layer layer) {
        SceneObject* object = CreateObject("Box", Root);
        object->SetLayer(layer);
        object->SetPosition(center);
        object->AddComponent<BoxCollider>()->Size = size;
    }

    // The fixed seed gives each Hall the same pillars, and the same errands for the same calls.
    // Although declared last, it is ready before the constructor's body draws from it.
    std::mt19937 random_{1};
};

/// The same boxes in Bullet's own world.
class BareWorld {
public:
    explicit BareWorld(const SceneObject& root) {
        for (const BoxCollider* box : root.GetComponentsInChildren<BoxCollider>()) {
            // Bullet takes half extents, hence the division by 2.
            btBoxShape& shape = shapes_.emplace_back(ToBullet(box->Size / 2));
            shape.setMargin(0.001f);
            btCollisionObject& object = objects_.emplace_back();
            object.setCollisionShape(&shape);
            object.setWorldTransform(At(box->Object()->Position()));
            world_.addCollisionObject(&object);
        }
        // Rebuilds the tree once all the boxes are in, so that Bullet is timed at its best.
        broadphase_.optimize();
    }

    float Ray(Vector3 from, Vector3 direction) {
        btCollisionWorld::ClosestRayResultCallback hit(ToBullet(from), ToBullet(from + direction * CastDistance));
        world_.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
        // The fraction starts at 1, so a miss gives CastDistance, just as Reached does for the
        // engine's casts; a hit at 0.25 gives 3.
        return hit.m_closestHitFraction * CastDistance;
    }

    float Sphere(Vector3 from, Vector3 direction) {
        const Vector3 to = from + direction * CastDistance;
        btCollisionWorld::ClosestConvexResultCallback hit(ToBullet(from), ToBullet(to));
        world_.convexSweepTest(&ball_, At(from), At(to), hit);
        return hit.m_closestHitFraction * CastDistance;
    }

private:
    static btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
    static btTransform At(Vector3 position) { return btTransform(btQuaternion::getIdentity(), ToBullet(position)); }

    btSphereShape ball_{CastRadius};
    // Deques, because the world keeps pointers to the shapes and objects, and growth at the end of
    // a deque does not move its elements.
    std::deque<btBoxShape> shapes_;
    std::deque<btCollisionObject> objects_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    // Last of the members, so it is built after the parts it points to and destroyed before them.
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
};

/// The same mesh in Detour alone.
class BarePaths {
public:
    explicit BarePaths(std::string_view tile) : tile_(tile.begin(), tile.end()) {
        // With flags of 0 Detour uses this buffer in place without owning it, so tile_ must
        // outlive mesh_ and is declared before it.
        mesh_.init(tile_.data(), static_cast<int>(tile_.size()), 0);
        query_.init(&mesh_, 8192);
    }

    // Snaps both ends to the nearest polygon, finds the corridor of polygons between them and
    // pulls it straight into corners. With no polygon in reach of an end, the count stays 0.
    int Corners(const Errand& errand) {
        constexpr int Capacity = 256;
        const float reach[] = {1, 2, 1};
        dtPolyRef first = 0;
        dtPolyRef last = 0;
        float start[3];
        float end[3];
        // Detour reads three floats from this address, so x, y and z must lie next to each other
        // in Vector3.
        query_.findNearestPoly(&errand.From.x, reach, &filter_, &first, start);
        query_.findNearestPoly(&errand.To.x, reach, &filter_, &last, end);

        dtPolyRef corridor[Capacity];
        float corners[Capacity * 3];
        int polygons = 0;
        int count = 0;
        query_.findPath(first, last, start, end, &filter_, corridor, &polygons, Capacity);
        query_.findStraightPath(start, end, corridor, polygons, corners, nullptr, nullptr, &count, Capacity);
        return count;
    }

private:
    std::vector<unsigned char> tile_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
};

/// Times two ways to one answer, both over the same errands and each timed by its best batches, and counts the
/// errands on which they do not agree. `what` says what is compared with what.
void Compare(Report& report, const std::string& what, const std::vector<Errand>& errands, auto ours, auto bare) {
    // One timed call answers the whole list of errands, which evens out easy and hard ones.
    const auto time = [&](auto answer) { return SecondsPerCall([&] { std::ranges::for_each(errands, answer); }); };
    // For casts this allows a distance of 0.1; for paths the answers are whole counts, so a
    // difference of one corner already counts.
    const auto differ = [&](const Errand& errand) { return std::abs(ours(errand) - bare(errand)) > 0.1; };
    report.AtMost(what, time(ours) / time(bare), 1.5);
    // Of 256 errands, 5 may differ (1.95 %) and 6 may not (2.34 %).
    report.AtMost("  the same: % of the " + std::to_string(errands.size()) + " errands on which the two answers differ",
                  100.0 * std::ranges::count_if(errands, differ) / errands.size(), 2);
}

/// Agreement means little unless most casts hit something.
void CountHits(Report& report, const std::vector<Errand>& errands, auto reached) {
    const auto hits = [&](const Errand& errand) { return reached(errand) < CastDistance; };
    report.AtLeast("  the same: % of the errands on which it hits a box",
                   100.0 * std::ranges::count_if(errands, hits) / errands.size(), 50);
}

float Reached(const std::optional<CastHit>& hit) {
    return hit ? hit->Distance : CastDistance;
}

const Measurement Casts("frame", [](Report& report) {
    Hall hall;
    BareWorld bare(*hall.Root);
    // At height 1 the casts run level, and even the sphere of radius 0.3 stays 0.7 above the
    // floor, so it is the pillars that they hit.
    const std::vector<Errand> errands = hall.Errands(1);
    const auto ray = [](const Errand& e) {
        return Reached(Physics::Raycast(e.From, e.Direction(), CastDistance, LayerMask::All()));
    };
    Compare(report, "ray cast in a hall of 512 boxes / the same in Bullet's own collision world", errands, ray,
            [&](const Errand& e) { return bare.Ray(e.From, e.Direction()); });
    CountHits(report, errands, ray);
    const auto sphere = [](const Errand& e) {
        return Reached(Physics::SphereCast(e.From, CastRadius, e.Direction(), CastDistance, LayerMask::All()));
    };
    Compare(report, "sphere cast in that hall / Bullet's convex sweep of a sphere in its own world", errands, sphere,
            [&](const Errand& e) { return bare.Sphere(e.From, e.Direction()); });
    CountHits(report, errands, sphere);
});

const Measurement Paths("frame", [](Report& report) {
    Hall hall;
    // Both sides get their mesh from this one bake, so a difference comes from the query and not
    // from the mesh.
    const std::string file = Navigation::Bake(*hall.Root);
    hall.Root->AddComponent<NavMeshSurface>()->Mesh = std::make_shared<NavMesh>(file);
    BarePaths bare(NavMesh::Unpack(file));
    Compare(
        report, "path's corners across the hall's baked navigation mesh / the same query in Detour alone",
        hall.Errands(0), [](const Errand& e) { return std::ssize(Navigation::FindPath(e.From, e.To).Corners); },
        [&](const Errand& e) { return bare.Corners(e); });
});

/// Characters that all press towards one point, which is the worst that a fight asks of them.
const Measurement Crowds("frame", [](Report& report) {
    for (const int count : {100, 400}) {
        Hall hall;
        std::vector<CharacterController*> crowd;
        for (int i = 0; i < count; ++i) {
            SceneObject* object = CreateObject("Character", hall.Root);
            const int row = i / 20;
            // Rows of 20, 1.2 apart: 100 characters fill 5 rows up to z = 40.8, and 400 fill 20
            // rows up to 58.8.
            object->SetPosition({36 + 1.2f * (i % 20), 0, 36 + 1.2f * row});
            crowd.push_back(object->AddComponent<CharacterController>());
        }
        const auto frame = [&] {
            for (CharacterController* character : crowd) {
                const Vector3 heading = (Vector3{48, 0, 48} - character->Object()->Position()).Normalized();
                // The step of one frame at 60 a second: about 0.083 towards the point at speed 5,
                // and about 0.167 down at speed 10, which presses the character to the floor.
                character->Move((heading * 5 - Vector3::Up * 10) / 60);
            }
        };
        // These 5 s let the crowd close up before the timing starts. The farthest character begins
        // about 17 from the point, under 4 s away at speed 5 if nothing blocks it.
        for (int i = 0; i < 300; ++i) {
            frame();
        }
        // A frame moves the whole crowd, so its time is divided by the count: 0.002 s for 100
        // characters is 20 us each.
        report.Note("a character's move in a crowd of " + std::to_string(count) + " pressing to one point",
                    SecondsPerCall(frame) / count * 1e6, "us");
    }
});

} // namespace
} // namespace Valdrenne::Bench

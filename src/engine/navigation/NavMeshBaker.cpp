/*
 * Bakes collision shapes into the contents of a navigation mesh file, using Recast for the
 * geometry and Detour for the tile. The shapes become triangles, then voxels, then open ground,
 * from which the cells inside solid shapes are removed. What remains is traced into outlines,
 * polygons and height detail. The stages hand their results on through the baker's members, so
 * they must run in this order, and a failed stage throws instead of leaving a partial result.
 */
#include "engine/navigation/NavMeshBaker.h"

#include "base/math/Scalar.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Separation.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Valdrenne::Engine {
namespace {

constexpr int MaxCellsAcross = 8192;
// Detour's own limit for a polygon is six corners as well.
constexpr int CornersPerPolygon = 6;
constexpr float MaxEdgeLength = 12;
constexpr float MaxOutlineErrorCells = 1.1f;
constexpr float DetailSpacingCells = 6;
constexpr int MergeRegionCells = 400;

void Require(bool condition, const char* reason) {
    if (!condition) {
        throw std::runtime_error(std::string("Cannot bake the navigation mesh: ") + reason);
    }
}

// Gives a triangle the same form as the other shapes, so that one `std::visit` call serves them
// all.
std::vector<TriangleShape> Triangulate(const TriangleShape& triangle) {
    return {triangle};
}

std::vector<TriangleShape> Triangulate(const BoxShape& box) {
    // Read as three bits, the corners of a row share one bit and neighbours differ in one, so a
    // row runs round the edge of its face and a to c is a diagonal. The rows do not all wind
    // outwards, which is harmless because `Voxelise` ignores the sign of a normal.
    constexpr int Faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    std::vector<TriangleShape> triangles;
    for (const auto& [a, b, c, d] : Faces) {
        triangles.push_back({box.Corner(a), box.Corner(b), box.Corner(c)});
        triangles.push_back({box.Corner(a), box.Corner(c), box.Corner(d)});
    }
    return triangles;
}

std::vector<TriangleShape> Triangulate(const CapsuleShape& capsule) {
    constexpr int Sectors = 16;
    // Latitude 0 appears twice: the first four rings lie around `A` and the last four around `B`,
    // so the strip between the two zeros is the cylinder.
    constexpr std::array Latitudes{-90.0f, -60.0f, -30.0f, 0.0f, 0.0f, 30.0f, 60.0f, 90.0f};
    const Vector3 span = (capsule.B - capsule.A).Normalized();
    // A capsule whose ends coincide is a sphere and has no direction of its own, so any axis would
    // do.
    const Vector3 axis = span == Vector3::Zero ? Vector3::Up : span;
    const Vector3 side = Perpendicular(axis);
    const auto point = [&](std::size_t ring, int sector) {
        const float latitude = Latitudes[ring] * Math::DegToRad;
        const Vector3 outward = Quaternion::AngleAxis(360.0f * sector / Sectors, axis) * side;
        const Vector3 center = ring < Latitudes.size() / 2 ? capsule.A : capsule.B;
        return center + (outward * std::cos(latitude) + axis * std::sin(latitude)) * capsule.Radius;
    };

    std::vector<TriangleShape> triangles;
    for (std::size_t ring = 0; ring + 1 < Latitudes.size(); ++ring) {
        // The last sector's neighbour is number 16, a full turn of 360 degrees, which closes the
        // ring without wrapping the index.
        for (int sector = 0; sector < Sectors; ++sector) {
            triangles.push_back({point(ring, sector), point(ring + 1, sector), point(ring + 1, sector + 1)});
            triangles.push_back({point(ring, sector), point(ring + 1, sector + 1), point(ring, sector + 1)});
        }
    }
    return triangles;
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Takes shapes through Recast's stages: voxels, walkable ground, polygons.
class Baker {
public:
    // Heights are rounded to whole cells and not cut off: 1.8 over 0.1 must give 18 even when the
    // float quotient falls just short of it.
    Baker(std::span<const NavShape> shapes, const NavBakeSettings& settings)
        : shapes_(shapes), settings_(settings),
          headroom_(static_cast<int>(std::round(settings.AgentHeight / settings.CellHeight))),
          climb_(static_cast<int>(std::round(settings.StepHeight / settings.CellHeight))) {}

    std::string Bake() {
        Voxelise();
        for (const NavShape& shape : shapes_) {
            RemoveGroundInside(shape.Shape);
        }
        MakePolygons();
        return Pack();
    }

private:
    void Voxelise() {
        // `BakeNavMesh` has made sure that there is a first shape.
        Bounds bounds = BoundsOf(shapes_.front().Shape);
        for (const NavShape& shape : shapes_) {
            bounds.Encapsulate(BoundsOf(shape.Shape));
        }
        // Floors at round heights then lie in the middle of a cell, where rounding cannot split them over two.
        Vector3 low = bounds.Min;
        // With cells 0.2 high and a lowest point of 0, the grid starts at -0.1, and a floor at 0
        // is in the middle of the cell from -0.1 to 0.1.
        low.y = (std::floor(low.y / settings_.CellHeight) - 0.5f) * settings_.CellHeight;
        const Vector3 high = bounds.Max + Vector3::Up * settings_.AgentHeight;
        // With cells of 0.25, 8192 across allow a scene 2048 units wide. The height limit is the
        // largest value that a Recast span can store.
        Require(std::max(high.x - low.x, high.z - low.z) / settings_.CellSize <= MaxCellsAcross &&
                    (high.y - low.y) / settings_.CellHeight <= RC_SPAN_MAX_HEIGHT,
                "the scene is too large");

        int width = 0;
        int depth = 0;
        rcCalcGridSize(&low.x, &high.x, settings_.CellSize, &width, &depth);
        Require(width > 0 && depth > 0, "there is nothing to walk on");
        const Owned<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context_, *voxels, width, depth, &low.x, &high.x, settings_.CellSize,
                                    settings_.CellHeight),
                "out of memory");

        const float minUp = std::cos(settings_.SlopeLimit * Math::DegToRad);
        for (const NavShape& shape : shapes_) {
            for (const TriangleShape& face : std::visit([](const auto& s) { return Triangulate(s); }, shape.Shape)) {
                // For a limit of 45 degrees the normal's y must be at least 0.707. Its sign does
                // not count, so the bottom of a box passes too; `RemoveGroundInside` deals with
                // the floor that this makes within thick shapes.
                const bool walkable = shape.Walkable && std::abs(face.AreaNormal().Normalized().y) >= minUp;
                // Faces that cannot be walked on are still drawn, as they block the space above
                // the ground.
                Require(rcRasterizeTriangle(&context_, &face.A.x, &face.B.x, &face.C.x,
                                            walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *voxels, climb_),
                        "out of memory");
            }
        }
        // This filter can make spans walkable, while the next two only take that away, so it comes
        // first.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *voxels);
        rcFilterLedgeSpans(&context_, headroom_, climb_, *voxels);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *voxels);
        Require(rcBuildCompactHeightfield(&context_, headroom_, climb_, *voxels, *ground_), "out of memory");
    }

    /// Recast sees only surfaces, so to it the inside of a thick wall is a closed room with a floor.
    void RemoveGroundInside(const ConvexShape& shape) {
        const Bounds bounds = BoundsOf(shape);
        // A triangle has no inside, and a shape lower than the agent leaves too little headroom
        // within it for ground to remain.
        if (std::holds_alternative<TriangleShape>(shape) || bounds.Size().y < settings_.AgentHeight) {
            return;
        }
        rcCompactHeightfield& ground = *ground_;
        const Vector3 origin{ground.bmin[0], ground.bmin[1], ground.bmin[2]};
        // The grid starts at the lowest bounds of the whole scene, so these are not negative and
        // the casts below round down.
        const Vector3 first = (bounds.Min - origin) / ground.cs;
        const Vector3 last = (bounds.Max - origin) / ground.cs;
        for (int z = static_cast<int>(first.z); z < ground.height && z <= last.z; ++z) {
            for (int x = static_cast<int>(first.x); x < ground.width && x <= last.x; ++x) {
                const rcCompactCell& cell = ground.cells[x + z * ground.width];
                // The spans of one column lie next to each other in `spans`, starting at the
                // cell's index.
                for (unsigned i = cell.index; i < cell.index + cell.count; ++i) {
                    // Tested at half the agent's height and not at the floor, so that ground on
                    // top of a shape is not taken for ground inside it.
                    const float waist = ground.spans[i].y * ground.ch + settings_.AgentHeight / 2;
                    const Vector3 point = origin + Vector3{(x + 0.5f) * ground.cs, waist, (z + 0.5f) * ground.cs};
                    // A negative distance means that the point is within the shape.
                    if (Separate({point, point}, shape).Distance < 0) {
                        ground.areas[i] = RC_NULL_AREA;
                    }
                }
            }
        }
    }

    void MakePolygons() {
        const float cell = settings_.CellSize;
        // Rounded up so that the rim is no narrower than the agent, except for a hundredth of a
        // cell. That keeps 0.5 over 0.1 at 5 cells when the quotient comes out slightly above 5.
        const int rim = static_cast<int>(std::ceil(settings_.AgentRadius / cell - 0.01f));
        // An area becomes a number of cells: 2 square units at a cell size of 0.25 are 32 cells.
        const int minIsland = static_cast<int>(settings_.MinIslandArea / (cell * cell));
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        // Regions grow from the distance field and contours follow the regions, so the calls
        // depend on this order. The first failure skips the rest.
        Require(rcErodeWalkableArea(&context_, rim, *ground_) && rcBuildDistanceField(&context_, *ground_) &&
                    rcBuildRegions(&context_, *ground_, 0, minIsland, MergeRegionCells) &&
                    rcBuildContours(&context_, *ground_, MaxOutlineErrorCells, static_cast<int>(MaxEdgeLength / cell),
                                    *outlines),
                "its outlines cannot be traced");
        // Recast also succeeds when no ground is left, so an empty result needs its own check.
        Require(outlines->nconts > 0, "there is nothing to walk on");
        Require(rcBuildPolyMesh(&context_, *outlines, CornersPerPolygon, *polygons_) &&
                    rcBuildPolyMeshDetail(&context_, *polygons_, *ground_, DetailSpacingCells * cell,
                                          settings_.CellHeight, *detail_),
                "it has too many corners");
    }

    std::string Pack() {
        // Recast gives the tops of the cells, half a cell above the ground on average, and its detail one cell more.
        rcPolyMesh& mesh = *polygons_;
        // Polygon heights are stored relative to `bmin`, so moving it shifts them together; the
        // detail vertices hold absolute heights and are moved one by one. With cells 0.2 high, the
        // polygons drop by 0.1 and the detail by 0.3. This has to come before `bmin` is copied
        // into the parameters.
        mesh.bmin[1] -= mesh.ch / 2;
        for (int i = 0; i < detail_->nverts; ++i) {
            detail_->verts[i * 3 + 1] -= mesh.ch * 1.5f;
        }
        std::fill_n(mesh.flags, mesh.npolys, 1); // Detour passes over polygons that have no flag.

        dtNavMeshCreateParams params{};
        params.verts = mesh.verts;
        params.vertCount = mesh.nverts;
        params.polys = mesh.polys;
        params.polyAreas = mesh.areas;
        params.polyFlags = mesh.flags;
        params.polyCount = mesh.npolys;
        params.nvp = mesh.nvp;
        params.detailMeshes = detail_->meshes;
        params.detailVerts = detail_->verts;
        params.detailVertsCount = detail_->nverts;
        params.detailTris = detail_->tris;
        params.detailTriCount = detail_->ntris;
        // These three are in world units and not in cells. `NavMesh` reads the radius back from
        // the tile to judge whether a goal was reached.
        params.walkableHeight = settings_.AgentHeight;
        params.walkableRadius = settings_.AgentRadius;
        params.walkableClimb = settings_.StepHeight;
        rcVcopy(params.bmin, mesh.bmin);
        rcVcopy(params.bmax, mesh.bmax);
        params.cs = mesh.cs;
        params.ch = mesh.ch;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size), "it has too many corners");
        // Detour allocated the tile, so `dtFree` must release it. `NavMesh::Pack` copies the bytes
        // into its string before that happens.
        const std::unique_ptr<unsigned char, void (*)(void*)> tile(data, dtFree);
        return NavMesh::Pack({reinterpret_cast<const char*>(tile.get()), static_cast<std::size_t>(size)});
    }

    std::span<const NavShape> shapes_;
    NavBakeSettings settings_;
    int headroom_; ///< In cells, as is `climb_`.
    int climb_;
    // False turns off Recast's logging and timers.
    rcContext context_{false};
    Owned<rcCompactHeightfield> ground_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

std::string BakeNavMesh(std::span<const NavShape> shapes, const NavBakeSettings& settings) {
    // Checked before a `Baker` exists, because its constructor already divides by the cell height.
    Require(settings.CellSize > 0 && settings.CellHeight > 0, "its cells have no size");
    Require(!shapes.empty(), "there is nothing to walk on");
    return Baker(shapes, settings).Bake();
}

} // namespace Valdrenne::Engine

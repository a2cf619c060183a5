/*
 * Finds paths and nearest points on a navigation mesh that consists of a single Detour tile. The
 * constructor checks the file's header and checksum, copies the tile and sets up Detour's mesh and
 * query on that copy. A query first snaps its positions to polygons; a path search then finds a
 * corridor of polygons and pulls it straight into corners.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/assets/Assets.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace Valdrenne::Engine {
namespace {

constexpr int MaxSearchNodes = 8192;
constexpr int MaxPathPolygons = 2048;

/// How far from the mesh the ends of a path are looked for at first.
constexpr Vector3 SnapReach{1, 2, 1};
/// Goals farther off the mesh are looked for in boxes this many times as large.
constexpr std::array WiderSnaps{4.0f, 16.0f, 256.0f};
/// The mesh's heights are rounded to the cells it was baked from.
constexpr float HeightTolerance = 0.15f;

// Copied to and from the file as raw bytes, so its layout is the file format. The tag's default
// value is also what `Unpack` compares with.
struct FileHeader {
    std::array<char, 4> Tag{'N', 'A', 'V', '1'};
    std::uint32_t Checksum = 0; ///< Of the tile, whose counts and indices Detour trusts blindly.
};

/// FNV-1a.
std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : bytes) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

struct Spot {
    dtPolyRef Polygon = 0;
    Vector3 Point;
};

} // namespace

struct NavMesh::State {
    // `Mesh` points into these bytes, so they must not be resized while it is in use. Being
    // declared first, they are destroyed after it.
    std::vector<unsigned char> Tile;
    dtNavMesh Mesh;
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
    float AgentRadius = 0;
    std::array<dtPolyRef, MaxPathPolygons> Corridor;
    // A corridor of n polygons has n - 1 shared edges, each with at most one corner. With both
    // ends that makes n + 1.
    std::array<Vector3, MaxPathPolygons + 1> Corners;

    // `reach` extends to both sides of the position, so the box is twice as large. The polygon
    // stays 0 when the box holds none.
    std::optional<Spot> Snap(Vector3 position, Vector3 reach) const {
        Spot spot;
        Query.findNearestPoly(&position.x, &reach.x, &Filter, &spot.Polygon, &spot.Point.x);
        return spot.Polygon != 0 ? std::optional(spot) : std::nullopt;
    }
};

NavMesh::NavMesh(std::string_view file) : state_(std::make_unique<State>()) {
    const std::string_view stored = Unpack(file);
    std::vector<unsigned char>& tile = state_->Tile;
    tile.assign(stored.begin(), stored.end());
    // The flags are 0, which leaves the ownership of the bytes with `Tile`.
    if (dtStatusFailed(state_->Mesh.init(tile.data(), static_cast<int>(tile.size()), 0)) ||
        dtStatusFailed(state_->Query.init(&state_->Mesh, MaxSearchNodes))) {
        throw std::runtime_error("the navigation mesh is of another version");
    }
    state_->AgentRadius = state_->Mesh.getTileAt(0, 0, 0)->header->walkableRadius;
}

NavMesh::~NavMesh() = default;

std::string NavMesh::Pack(std::string_view tile) {
    const FileHeader header{.Checksum = Checksum(tile)};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header).append(tile);
}

std::string_view NavMesh::Unpack(std::string_view file) {
    FileHeader header;
    // The minimum includes Detour's own header, so that its fields can be read before the tile is
    // accepted.
    if (file.size() < sizeof header + sizeof(dtMeshHeader)) {
        throw std::runtime_error("the navigation mesh is cut short");
    }
    std::memcpy(&header, file.data(), sizeof header);
    const std::string_view tile = file.substr(sizeof header);
    if (header.Tag != FileHeader{}.Tag || header.Checksum != Checksum(tile)) {
        throw std::runtime_error("the navigation mesh is damaged");
    }
    // This is a view into `file` and lives no longer than the bytes there.
    return tile;
}

NavPath NavMesh::FindPath(Vector3 start, Vector3 goal) const {
    if (!IsFinite(start) || !IsFinite(goal)) {
        return {};
    }
    State& state = *state_;
    const std::optional<Spot> from = state.Snap(start, SnapReach);
    if (!from) {
        return {};
    }
    std::optional<Spot> to = state.Snap(goal, SnapReach);
    // The mesh keeps an agent's radius from the walls, but a goal in the inner half of that rim is as good as reached.
    const bool goalOnMesh = to && std::hypot(to->Point.x - goal.x, to->Point.z - goal.z) <= state.AgentRadius / 2;
    // The first box that hits wins, and later rounds keep its result. The boxes reach 4, 16 and
    // then 256 units sideways. `goalOnMesh` is settled before this, so a goal found only here
    // gives a partial path.
    for (const float factor : WiderSnaps) {
        to = to ? to : state.Snap(goal, SnapReach * factor);
    }
    // With no mesh near the goal at all, the path ends where it starts and counts as partial.
    Spot end = to.value_or(*from);

    int polygons = 0;
    state.Query.findPath(from->Polygon, end.Polygon, &from->Point.x, &end.Point.x, &state.Filter, state.Corridor.data(),
                         &polygons, MaxPathPolygons);
    if (polygons == 0) {
        return {};
    }
    // When the goal's polygon is out of reach, Detour's corridor leads to the nearest one it
    // found. The path then ends at that polygon's closest point to the goal.
    const dtPolyRef last = state.Corridor[polygons - 1];
    const bool arrives = last == end.Polygon;
    if (!arrives) {
        state.Query.closestPointOnPoly(last, &goal.x, &end.Point.x, nullptr);
    }

    int corners = 0;
    state.Query.findStraightPath(&from->Point.x, &end.Point.x, state.Corridor.data(), polygons, &state.Corners[0].x,
                                 nullptr, nullptr, &corners, static_cast<int>(state.Corners.size()));
    return {arrives && goalOnMesh ? NavPathStatus::Complete : NavPathStatus::Partial,
            {state.Corners.begin(), state.Corners.begin() + corners}};
}

std::optional<Vector3> NavMesh::Nearest(Vector3 position, float radius) const {
    // Written as a negation so that a radius that is not a number is refused as well.
    if (!IsFinite(position) || !(radius >= 0)) {
        return std::nullopt;
    }
    const std::optional<Spot> spot = state_->Snap(position, {radius, radius + HeightTolerance, radius});
    if (!spot) {
        return std::nullopt;
    }
    Vector3 gap = spot->Point - position;
    // The height may be off by the tolerance at no cost: with a radius of 0, a point 0.1 above the
    // mesh still counts as on it.
    gap.y = std::max(std::abs(gap.y) - HeightTolerance, 0.0f);
    // The search box has corners beyond the radius. With a radius of 1, a point 0.8 away in both x
    // and z is in the box, but its distance of 1.13 rules it out.
    return gap.Length() <= radius ? std::optional(spot->Point) : std::nullopt;
}

std::shared_ptr<Asset> LoadNavMesh(const AssetFile& file) {
    return std::make_shared<NavMesh>(file.Bytes);
}

} // namespace Valdrenne::Engine

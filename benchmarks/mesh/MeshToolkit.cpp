// The mesh toolkit against meshoptimizer, the library that a user would reach for instead.
//
// Reduction. The two sides do not do the same work, and the figures say so: the toolkit collapses the shortest edge
// between two inner faces again and again, as its authoring tools ask, while meshoptimizer collapses by quadric error
// with checks against folding. What is made alike is the rest: both start from one indexed mesh, both keep an open
// border (meshoptimizer is told to lock it, as the toolkit never removes a face on it), and meshoptimizer is asked for
// the very triangle count that the toolkit reached. Beside the time stand the triangles each side reached and how far
// the original's vertices lie from each reduced surface, measured in one way for both. A toolkit result that is not
// a whole mesh (a corner naming a vertex that is not in its list, or an export that fails) misses its limit. The
// toolkit works on its editable mesh, so building that from the engine's arrays is timed and printed beside.
//
// Welding. The toolkit's weld joins vertices within a distance through a spatial grid, and meshoptimizer's remap joins
// only vertices whose bytes are equal, by hashing. On a soup cut from a mesh with shared vertices both must give back
// the same vertices, so the distance is kept well below the gap between any two of them (the lumpy ball has two
// vertices less than a millimetre apart), and the names say which side matches how. On the terrain the toolkit's weld
// takes as long at 1 mm as at 0.1 mm, so the small distance flatters nothing. Both sides make the welded vertex and
// index arrays: meshoptimizer's remap is followed by its two calls that apply it. Both results are checked: the vertex
// count reached, and every triangle pointing at the same places as the soup's.
//
// Models: rolling terrain of shared vertices at two sizes, and a lumpy closed ball whose edges all differ, which is
// where a reduction folds the surface in ways that a grid never shows.

#include "Figure.h"
#include "SurfaceDistance.h"
#include "mesh/Exchange.h"
#include "mesh/LevelOfDetail.h"
#include "mesh/LumpyBall.h"
#include "mesh/Weld.h"

#include <meshoptimizer.h>

#include <unordered_set>

namespace Valdrenne::Bench {
namespace {

/// Rolling hills of about that many triangles, with shared vertices.
Engine::Mesh Terrain(int triangles) {
    const auto side = static_cast<std::uint32_t>(std::sqrt(triangles / 2.0)) + 1;
    Engine::Mesh mesh;
    std::vector<std::uint32_t>& indices = mesh.SubMeshes.emplace_back();
    for (std::uint32_t i = 0; i < side * side; ++i) {
        const std::uint32_t column = i % side;
        const std::uint32_t row = i / side;
        const float x = static_cast<float>(column) * 0.1f;
        const float z = static_cast<float>(row) * 0.1f;
        mesh.Positions.push_back({x, std::sin(x) * std::cos(z * 0.7f), z});
        if (column + 1 < side && row + 1 < side) {
            indices.insert(indices.end(), {i, i + side, i + 1, i + 1, i + side, i + side + 1});
        }
    }
    return mesh;
}

struct Model {
    std::string Name; ///< As the figures' names begin.
    Engine::Mesh Mesh;
};

/// The corners of the toolkit's result that name a vertex missing from its list.
std::size_t UnlistedCorners(const Util::Mesh& mesh) {
    std::unordered_set<const Util::Vertex*> listed;
    for (const Util::VertexPtr& vertex : mesh.vertices) {
        listed.insert(vertex.get());
    }
    std::size_t unlisted = 0;
    for (const Util::FacePtr& face : mesh.faces) {
        for (const Util::Vertex* corner : {face->v0.get(), face->v1.get(), face->v2.get()}) {
            unlisted += listed.contains(corner) ? 0 : 1;
        }
    }
    return unlisted;
}

void MeasureReduction(Report& report, const Model& model) {
    const std::vector<Vector3>& positions = model.Mesh.Positions;
    const std::vector<std::uint32_t>& indices = model.Mesh.SubMeshes[0];
    const std::string name = model.Name + " to a tenth";

    const double building = SecondsPerCall([&] { Util::Editable(model.Mesh); });
    const Util::MeshPtr editable = Util::Editable(model.Mesh);
    const Util::MeshPtr reduced = Util::MeshTool::GetLODMeshData(editable, 0.1f);
    const std::size_t unlisted = UnlistedCorners(*reduced);
    const std::shared_ptr<Engine::Mesh> exported = unlisted == 0 ? Util::MeshTool::GetMesh(reduced) : nullptr;
    const std::size_t target = reduced->faces.size() * 3;

    std::vector<std::uint32_t> simplified(indices.size());
    std::size_t reached = 0;
    const auto simplify = [&] {
        reached = meshopt_simplify(simplified.data(), indices.data(), indices.size(), &positions[0].x, positions.size(),
                                   sizeof(Vector3), target, 1.0f, meshopt_SimplifyLockBorder, nullptr);
    };
    const double peer = SecondsPerCall(simplify);
    const double ours = SecondsPerCall([&] { Util::MeshTool::GetLODMeshData(editable, 0.1f); });
    simplified.resize(reached);

    report.Note(name + ": toolkit, shortest edge", ours * 1000, "ms");
    report.Note(name + ": meshoptimizer, quadric error", peer * 1000, "ms");
    report.AtMost(name + ": toolkit's time / meshoptimizer's", ours / peer, 3.0);
    report.Note(name + ": toolkit, building its mesh first", building * 1000, "ms, not in the ratio");
    report.Note(name + ": triangles left, toolkit", static_cast<double>(reduced->faces.size()), "");
    report.Note(name + ": triangles left, meshoptimizer", static_cast<double>(reached / 3), "");

    // Millimetres, taking the model's unit for a metre.
    const std::string from = "mm from the original's vertices to the surface";
    if (exported) {
        const Distances toolkit = PointsToSurface(positions, exported->Positions, exported->SubMeshes[0]);
        report.Note(name + ": mean distance, toolkit", toolkit.Mean * 1000, from);
        report.Note(name + ": largest distance, toolkit", toolkit.Largest * 1000, from);
    }
    const Distances peers = PointsToSurface(positions, positions, simplified);
    report.Note(name + ": mean distance, meshoptimizer", peers.Mean * 1000, from);
    report.Note(name + ": largest distance, meshoptimizer", peers.Largest * 1000, from);

    report.AtMost(name + ": toolkit's corners naming a vertex it lacks", static_cast<double>(unlisted), 0);
    report.AtMost(name + ": toolkit's result fails to export (1 = fails)", exported ? 0.0 : 1.0, 0);
}

/// Whether every welded triangle points at the places the soup's triangle did, with indices in range.
bool SameTriangles(const std::vector<Vector3>& soup, const std::vector<std::uint32_t>& soupIndices,
                   const std::vector<Vector3>& welded, const std::vector<std::uint32_t>& indices) {
    if (indices.size() != soupIndices.size()) {
        return false;
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= welded.size() || welded[indices[i]] != soup[soupIndices[i]]) {
            return false;
        }
    }
    return true;
}

/// Well below the closest two vertices of every model, so that the toolkit's weld must find what an exact match finds.
constexpr float WeldSize = 1e-4f;

void MeasureWeld(Report& report, const Model& model) {
    Engine::Mesh soup;
    std::vector<std::uint32_t>& indices = soup.SubMeshes.emplace_back();
    for (const std::uint32_t index : model.Mesh.SubMeshes[0]) {
        indices.push_back(static_cast<std::uint32_t>(soup.Positions.size()));
        soup.Positions.push_back(model.Mesh.Positions[index]);
    }
    const std::size_t count = soup.Positions.size();

    std::vector<std::uint32_t> remap(count);
    std::vector<Vector3> peerPositions;
    std::vector<std::uint32_t> peerIndices(indices.size());
    const double peer = SecondsPerCall([&] {
        const std::size_t unique = meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(),
                                                               soup.Positions.data(), count, sizeof(Vector3));
        peerPositions.resize(unique);
        meshopt_remapVertexBuffer(peerPositions.data(), soup.Positions.data(), count, sizeof(Vector3), remap.data());
        meshopt_remapIndexBuffer(peerIndices.data(), indices.data(), indices.size(), remap.data());
    });
    std::shared_ptr<Engine::Mesh> welded;
    const double ours = SecondsPerCall([&] { welded = Util::MeshTool::WeldVertex(soup, WeldSize, false); });

    const std::string name = model.Name + " welded from a soup";
    report.Note(name + ": toolkit, within 0.1 mm", ours * 1000, "ms");
    report.Note(name + ": meshoptimizer, equal bytes", peer * 1000, "ms");
    report.AtMost(name + ": toolkit's time / meshoptimizer's", ours / peer, 4.0);

    const auto off = [&](std::size_t reached) {
        return std::abs(static_cast<double>(reached) - static_cast<double>(model.Mesh.Positions.size()));
    };
    const bool oursRight = welded && SameTriangles(soup.Positions, indices, welded->Positions, welded->SubMeshes[0]);
    const bool peerRight = SameTriangles(soup.Positions, indices, peerPositions, peerIndices);
    report.AtMost(name + ": toolkit's vertex count off the model's by", welded ? off(welded->Positions.size()) : 1.0,
                  0);
    report.AtMost(name + ": meshoptimizer's vertex count off the model's by", off(peerPositions.size()), 0);
    report.AtMost(name + ": sides whose triangles moved or broke", (oursRight ? 0.0 : 1.0) + (peerRight ? 0.0 : 1.0),
                  0);
}

const Measurement Toolkit("mesh", [](Report& report) {
    const Model models[] = {{"terrain, 100,000 triangles,", Terrain(100'000)},
                            {"terrain, 1,000,000 triangles,", Terrain(1'000'000)},
                            {"lumpy ball, 327,680 triangles,", Util::LumpyBall(7, 1)}};
    for (const Model& model : models) {
        MeasureReduction(report, model);
        MeasureWeld(report, model);
    }
});

} // namespace
} // namespace Valdrenne::Bench

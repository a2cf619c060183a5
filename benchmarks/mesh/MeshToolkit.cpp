// The mesh toolkit against meshoptimizer, the library that a user would reach for instead.
//
// Reduction. The two sides do not do the same work, and the figures say so: the toolkit collapses the shortest edge
// between two inner faces again and again, as its authoring tools ask, while meshoptimizer collapses by quadric error
// with checks against folding. What is made alike is the rest. The ratio is what a caller holding a model's mesh
// waits for on each side: the toolkit imports the mesh from its renderer, reduces it and exports it back to arrays,
// the editable meshes between them freed, while meshoptimizer is called once on the same arrays. The toolkit's
// reduction alone, of a mesh already imported, is printed beside it. Both keep an open border (meshoptimizer is told
// to lock it, as the toolkit never removes a face on it), and meshoptimizer is asked for the very triangle count that
// the toolkit reached. A side that does less work would be faster, so the figure misses when the toolkit keeps more
// vertices than its bias leaves (it stopped early), or when meshoptimizer's triangles are more than 1 % off the
// toolkit's. Beside the time stand how far the original's vertices lie from each reduced surface, measured in one way
// for both. A toolkit result that is not a whole mesh (a corner naming a vertex that is not in its list, or an export
// that fails) misses its limit too.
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
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "mesh/EdgeGraph.h"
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

/// The reduction asks for a tenth of the vertices.
constexpr float Bias = 0.1f;

/// What a bias leaves of a mesh's vertices. The toolkit makes (1 - bias) times the vertex count of collapses, worked
/// in single precision and cut toward zero, and each merges one vertex into another, except that collapsing an edge
/// that runs from a vertex to itself (which a folded surface can have) keeps that vertex. How many do so is counted on
/// the toolkit's own edge graph, collapsed that many times; one that runs out of edges sooner counts as keeping the
/// vertices of the collapses it lacks, so that a result that stopped early has more vertices than this in any case.
struct BiasLeaves {
    std::size_t Vertices = 0;
    std::size_t KeptBySelfEdges = 0; ///< Collapses of an edge from a vertex to itself.
};

BiasLeaves VerticesTheBiasLeaves(const Engine::Mesh& mesh, float bias) {
    const std::size_t count = mesh.Positions.size();
    const float asked = (1.0f - bias) * static_cast<float>(count);
    const auto collapses = static_cast<std::size_t>(std::clamp(asked, 0.0f, static_cast<float>(count)));

    std::vector<Util::MeshTool::EdgeGraph::Triangle> triangles;
    const std::vector<std::uint32_t>& indices = mesh.SubMeshes[0];
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles.push_back(
            {static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]), static_cast<int>(indices[i + 2])});
    }
    Util::MeshTool::EdgeGraph graph(mesh.Positions, triangles);
    std::size_t made = 0;
    while (made < collapses && graph.CollapseShortest()) {
        ++made;
    }
    std::size_t left = 0;
    for (int vertex = 0; vertex < std::ssize(mesh.Positions); ++vertex) {
        left += graph.HasVertex(vertex) ? 1 : 0;
    }
    const std::size_t kept = left - (count - made);
    return {count - collapses + kept, kept};
}

void MeasureReduction(Report& report, const Model& model) {
    const std::vector<Vector3>& positions = model.Mesh.Positions;
    const std::vector<std::uint32_t>& indices = model.Mesh.SubMeshes[0];
    const std::string name = model.Name + " to a tenth";

    // The model as a caller holds it: shown by a renderer, from whose mesh the toolkit imports.
    Engine::Runtime runtime(Engine::Runtime::Mode::Authoring);
    auto* renderer =
        Engine::CreateObject(model.Name)->AddComponent<Engine::MeshRenderer>([&](Engine::MeshRenderer& shown) {
            shown.Mesh = std::make_shared<Engine::Mesh>(model.Mesh);
        });

    // The caller's whole wait: from the renderer's mesh to the reduced one in arrays, the editable meshes between
    // them freed again.
    std::shared_ptr<Engine::Mesh> exported;
    const auto wholeWait = [&] {
        exported = Util::MeshTool::GetMesh(Util::MeshTool::GetLODMeshData(Util::MeshTool::GetMeshData(renderer), Bias));
    };
    wholeWait();
    const Util::MeshPtr imported = Util::MeshTool::GetMeshData(renderer);
    const Util::MeshPtr reduced = Util::MeshTool::GetLODMeshData(imported, Bias);
    const std::size_t unlisted = reduced ? UnlistedCorners(*reduced) : 1;
    const std::size_t triangles = exported ? exported->SubMeshes[0].size() / 3 : 0;

    std::vector<std::uint32_t> simplified(indices.size());
    std::size_t reached = 0;
    const auto simplify = [&] {
        reached = meshopt_simplify(simplified.data(), indices.data(), indices.size(), &positions[0].x, positions.size(),
                                   sizeof(Vector3), triangles * 3, 1.0f, meshopt_SimplifyLockBorder, nullptr);
    };
    const double peer = SecondsPerCall(simplify);
    const double whole = SecondsPerCall(wholeWait);
    const double reduction = SecondsPerCall([&] { Util::MeshTool::GetLODMeshData(imported, Bias); });
    simplified.resize(reached);

    report.Note(name + ": toolkit, import, shortest-edge reduction and export", whole * 1000, "ms");
    report.Note(name + ": toolkit, the reduction alone", reduction * 1000, "ms");
    report.Note(name + ": meshoptimizer, quadric error on the same arrays", peer * 1000, "ms");
    report.AtMost(name + ": toolkit's whole wait / meshoptimizer's", whole / peer, 3.0);
    report.Note(name + ": toolkit's reduction alone / meshoptimizer's", reduction / peer, "not judged");

    const std::size_t left = exported ? exported->Positions.size() : positions.size();
    const BiasLeaves leaves = VerticesTheBiasLeaves(model.Mesh, Bias);
    report.Note(name + ": vertices that a bias of 0.1 leaves", static_cast<double>(leaves.Vertices),
                "of them " + std::to_string(leaves.KeptBySelfEdges) +
                    " kept by collapsing an edge from a vertex to itself");
    report.AtMost(name + ": vertices the toolkit kept beyond those (it stopped early)",
                  static_cast<double>(left) - static_cast<double>(leaves.Vertices), 0);
    report.Note(name + ": triangles left, toolkit", static_cast<double>(triangles), "");
    report.Note(name + ": triangles left, meshoptimizer", static_cast<double>(reached / 3), "");
    const double apart = std::abs(static_cast<double>(reached / 3) - static_cast<double>(triangles));
    report.AtMost(name + ": meshoptimizer's triangles off the toolkit's, in %",
                  triangles > 0 ? 100 * apart / static_cast<double>(triangles) : 100, 1);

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

#include "Figure.h"
#include "mesh/LevelOfDetail.h"
#include "mesh/Weld.h"

#include <meshoptimizer.h>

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

void MeasureReduction(Report& report, const std::string& label, const Engine::Mesh& terrain) {
    const std::vector<std::uint32_t>& indices = terrain.SubMeshes[0];
    const auto editable = std::make_shared<Util::Mesh>();
    for (const Vector3 position : terrain.Positions) {
        editable->vertices.push_back(std::make_shared<Util::Vertex>(Util::Vertex{.pos = position}));
    }
    const auto corner = [&](std::size_t i) { return editable->vertices[indices[i]]; };
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        editable->faces.push_back(std::make_shared<Util::Face>(nullptr, corner(i), corner(i + 1), corner(i + 2)));
    }

    std::vector<std::uint32_t> simplified(indices.size());
    const double peer = SecondsPerCall([&] {
        meshopt_simplify(simplified.data(), indices.data(), indices.size(), &terrain.Positions[0].x,
                         terrain.Positions.size(), sizeof(Vector3), indices.size() / 10, 1.0f, 0, nullptr);
    });
    const double ours = SecondsPerCall([&] { Util::MeshTool::GetLODMeshData(editable, 0.1f); });
    report.Note("reduce " + label + " to a tenth", ours * 1000, "ms");
    report.AtMost("reduce " + label + " / meshopt_simplify", ours / peer, 3.0);
}

void MeasureWeld(Report& report, const std::string& label, const Engine::Mesh& terrain) {
    Engine::Mesh soup;
    std::vector<std::uint32_t>& indices = soup.SubMeshes.emplace_back();
    for (const std::uint32_t index : terrain.SubMeshes[0]) {
        indices.push_back(static_cast<std::uint32_t>(soup.Positions.size()));
        soup.Positions.push_back(terrain.Positions[index]);
    }

    std::vector<std::uint32_t> remap(soup.Positions.size());
    const double peer = SecondsPerCall([&] {
        meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), soup.Positions.data(),
                                    soup.Positions.size(), sizeof(Vector3));
    });
    const double ours = SecondsPerCall([&] { Util::MeshTool::WeldVertex(soup, 0.001f, false); });
    report.Note("weld " + label, ours * 1000, "ms");
    report.AtMost("weld " + label + " / meshoptimizer's exact remap", ours / peer, 4.0);
}

const Measurement Toolkit("mesh", [](Report& report) {
    for (const auto& [label, triangles] :
         {std::pair("100,000 triangles", 100'000), {"1,000,000 triangles", 1'000'000}}) {
        const Engine::Mesh terrain = Terrain(triangles);
        MeasureReduction(report, label, terrain);
        MeasureWeld(report, label, terrain);
    }
});

} // namespace
} // namespace Valdrenne::Bench

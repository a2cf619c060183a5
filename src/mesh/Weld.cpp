#include "mesh/Weld.h"

#include "base/Logger.h"
#include "base/math/Extentions.h"
#include "mesh/Grouping.h"
#include "mesh/IndexMap.h"

namespace Valdrenne::Util::MeshTool {
namespace {

constexpr std::string_view BadIndex = "WeldVertex: a triangle names a vertex that the mesh does not have";

/// Without `uvs` only the positions count.
Groups Weld(std::span<const Vector3> positions, std::span<const Vector2> uvs, float size) {
    const auto uvOf = [uvs](int i) { return i < std::ssize(uvs) ? uvs[i] : Vector2(); };
    return GroupPoints(positions, size, [&](int a, int b) {
        return !(Distance(positions[a], positions[b]) > size) && (uvs.empty() || !(Distance(uvOf(a), uvOf(b)) > size));
    });
}

std::vector<Vector3> Flattened(std::vector<Vector3> points) {
    for (Vector3& point : points) {
        point.y = 0.0f;
    }
    return points;
}

/// Each group's last value; nothing unless there is a value for every point.
template <class T>
std::vector<T> OnePerGroup(const std::vector<T>& values, const Groups& groups) {
    std::vector<T> kept;
    if (values.size() == groups.OfPoint.size()) {
        kept.reserve(groups.Last.size());
        for (const int last : groups.Last) {
            kept.push_back(values[last]);
        }
    }
    return kept;
}

std::shared_ptr<Engine::Mesh> Rebuild(const Engine::Mesh& mesh, const Groups& groups) {
    const auto welded = std::make_shared<Engine::Mesh>();
    std::vector<std::uint32_t>& triangles = welded->SubMeshes.emplace_back();
    for (const std::vector<std::uint32_t>& subMesh : mesh.SubMeshes) {
        triangles.insert(triangles.end(), subMesh.begin(), subMesh.end() - std::ssize(subMesh) % 3);
    }
    for (std::uint32_t& index : triangles) {
        if (index >= groups.OfPoint.size()) {
            Logger::Error(BadIndex);
            return nullptr;
        }
        index = static_cast<std::uint32_t>(groups.OfPoint[index]);
    }
    welded->Positions = OnePerGroup(mesh.Positions, groups);
    welded->Normals = OnePerGroup(mesh.Normals, groups);
    welded->UVs = OnePerGroup(mesh.UVs, groups);
    welded->Colors = OnePerGroup(mesh.Colors, groups);
    welded->MarkChanged();
    return welded;
}

MeshPtr Rebuild(const Mesh& mesh, const Groups& groups) {
    const auto welded = std::make_shared<Mesh>();
    welded->materials = mesh.materials;
    welded->bones = mesh.bones;
    for (const VertexPtr& last : OnePerGroup(mesh.vertices, groups)) {
        welded->vertices.push_back(last ? std::make_shared<Vertex>(*last) : std::make_shared<Vertex>());
    }

    const IndexMap places(mesh.vertices);
    const auto weldedOf = [&](const VertexPtr& corner) {
        const int place = places.Find(corner);
        return place == IndexMap::None ? nullptr : welded->vertices[groups.OfPoint[place]];
    };
    for (const FacePtr& face : mesh.faces) {
        if (IsWhole(face) && !IsWhole(welded->faces.emplace_back(std::make_shared<Face>(
                                 face->mt, weldedOf(face->v0), weldedOf(face->v1), weldedOf(face->v2))))) {
            Logger::Error(BadIndex);
            return nullptr;
        }
    }
    return welded;
}

template <class T>
std::vector<T> Column(const Mesh& mesh, T Vertex::* member) {
    std::vector<T> values;
    values.reserve(mesh.vertices.size());
    for (const VertexPtr& vertex : mesh.vertices) {
        values.push_back(vertex ? *vertex.*member : T());
    }
    return values;
}

} // namespace

void WeldVertexXZ(std::vector<Vector3>& vertices, std::vector<int>& triangles, float weldsize) {
    if (std::ranges::any_of(triangles, [&](int index) { return index < 0 || index >= std::ssize(vertices); })) {
        Logger::Error(BadIndex);
        return;
    }
    const Groups groups = Weld(Flattened(vertices), {}, weldsize);
    vertices = OnePerGroup(vertices, groups);
    for (int& index : triangles) {
        index = groups.OfPoint[index];
    }
}

void WeldVertexRepositionXZ(std::vector<Vector3>& vertices, const std::vector<Vector3>& points, float weldsize) {
    for (Vector3& vertex : vertices) {
        const auto isNear = [&](Vector3 point) { return Distance(XZ(point), XZ(vertex)) <= weldsize; };
        if (const auto anchor = std::ranges::find_if(points, isNear); anchor != points.end()) {
            vertex = *anchor;
        }
    }
}

std::shared_ptr<Engine::Mesh> WeldVertex(const Engine::Mesh& mesh, float weldsize, bool checkuv) {
    return Rebuild(mesh, Weld(mesh.Positions, checkuv ? mesh.UVs : std::span<const Vector2>(), weldsize));
}

std::shared_ptr<Engine::Mesh> WeldVertexXZ(const Engine::Mesh& mesh, float weldsize) {
    return Rebuild(mesh, Weld(Flattened(mesh.Positions), {}, weldsize));
}

MeshPtr WeldVertex(const MeshPtr& mesh, float weldsize, bool checkuv) {
    if (!mesh) {
        return nullptr;
    }
    const std::vector<Vector2> uvs = checkuv ? Column(*mesh, &Vertex::uv) : std::vector<Vector2>();
    return Rebuild(*mesh, Weld(Column(*mesh, &Vertex::pos), uvs, weldsize));
}

MeshPtr WeldVertexXZ(const MeshPtr& mesh, float weldsize) {
    return mesh ? Rebuild(*mesh, Weld(Flattened(Column(*mesh, &Vertex::pos)), {}, weldsize)) : nullptr;
}

} // namespace Valdrenne::Util::MeshTool

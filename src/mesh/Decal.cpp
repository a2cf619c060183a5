/*
 * Cuts out the parts of meshes that lie inside a decal's box and maps them onto the decal.
 * GetDecalMesh discards meshes and faces by their bounds first, then leaves the exact cut to Split
 * with the planes from GetDecalPlane. All of that happens in world space; GetDecalMeshDatas then
 * takes the result back into the decal's own space.
 */
#include "mesh/Clip.h"
#include "mesh/Clone.h"
#include "mesh/Exchange.h"
#include "mesh/Geometry.h"
#include "mesh/MeshBuilder.h"

namespace Valdrenne::Util::MeshTool {
namespace {

using Engine::SceneObject;

/// The mesh itself when its renderer has not been moved, else a copy in world space.
MeshPtr InWorld(const MeshPtr& mesh, const SceneObject* placement) {
    if (!placement || placement->LocalToWorld() == Matrix4::Identity) {
        return mesh;
    }
    // The targets are used again for the next decal, so the vertices are moved in a copy, not in
    // the mesh passed in.
    MeshPtr moved = Clone(mesh);
    for (const VertexPtr& vertex : moved->vertices) {
        if (vertex) {
            vertex->pos = placement->TransformPoint(vertex->pos);
            vertex->normal = placement->TransformDirection(vertex->normal);
        }
    }
    return moved;
}

Bounds BoxOf(const Face& face) {
    Bounds box{face.v0->pos, face.v0->pos};
    box.Encapsulate(face.v1->pos);
    box.Encapsulate(face.v2->pos);
    return box;
}

MeshPtr MapOntoDecal(const Mesh& cut, const SceneObject& decal) {
    const Matrix4 toDecal = decal.WorldToLocal();
    const auto mapped = std::make_shared<Mesh>();
    const auto add = [&](const VertexPtr& corner) {
        const Vector3 p = toDecal.TransformPoint(corner->pos);
        // Corners are not shared between faces, so each face adds three vertices. The box runs
        // from -0.5 to 0.5, hence the shift: x = -0.5 gives 0 and x = 0.25 gives 0.75.
        return mapped->vertices.emplace_back(
            std::make_shared<Vertex>(Vertex{.pos = p, .uv = {p.x + 0.5f, p.y + 0.5f}}));
    };
    for (const FacePtr& face : cut.faces) {
        mapped->faces.push_back(std::make_shared<Face>(Face{nullptr, add(face->v0), add(face->v1), add(face->v2)}));
    }
    return mapped;
}

} // namespace

Bounds GetDecalBounds(const SceneObject* tr) {
    // For a turned decal this box is larger than the decal itself, so it can only rule faces out.
    return tr ? Bounds::FromCenterAndSize(Vector3::Zero, Vector3::One).Transformed(tr->LocalToWorld()) : Bounds();
}

std::vector<Plane> GetDecalPlane(const SceneObject* tr) {
    // Three corners of each side, as signs that are halved below. Their order sets the way the
    // plane faces: on the first side, at x = -0.5, the edges (0, 1, 0) and (0, 0, 1) have the
    // cross product (1, 0, 0), which points into the box.
    static constexpr Vector3 Sides[6][3] = {
        {{-1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}, {{-1, -1, 1}, {-1, 1, 1}, {1, -1, 1}},
        {{1, -1, 1}, {1, 1, 1}, {1, -1, -1}},     {{1, -1, -1}, {1, 1, -1}, {-1, 1, -1}},
        {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}},  {{1, 1, -1}, {1, 1, 1}, {-1, 1, 1}},
    };
    std::vector<Plane> planes;
    if (tr) {
        const auto corner = [tr](Vector3 signs) { return tr->TransformPoint(signs * 0.5f); };
        for (const auto& [a, b, c] : Sides) {
            planes.push_back(Plane::FromPoints(corner(a), corner(b), corner(c)));
        }
    }
    return planes;
}

MeshPtr GetDecalMesh(const SceneObject* tr, const std::vector<MeshPtr>& targets) {
    if (!tr) {
        return nullptr;
    }
    const Bounds box = GetDecalBounds(tr);
    MeshBuilder nearby;
    for (const MeshPtr& target : targets) {
        const SceneObject* placement = target && target->renderer ? target->renderer->Object() : nullptr;
        if (!target || !GetMeshBound(target, placement).Intersects(box)) {
            continue;
        }
        const MeshPtr world = InWorld(target, placement);
        for (const FacePtr& face : world->faces) {
            // The check for a whole face has to come first, as BoxOf dereferences all three
            // corners.
            if (IsWhole(face) && BoxOf(*face).Intersects(box)) {
                nearby.AddFace(face);
            }
        }
    }
    MeshPtr inside;
    MeshPtr outside;
    Split(nearby.Result(), GetDecalPlane(tr), inside, outside);
    return inside;
}

std::vector<MeshPtr> GetDecalMeshDatas(const std::vector<SceneObject*>& objs, SceneObject* target) {
    std::vector<MeshPtr> decals;
    if (!target) {
        return decals;
    }
    // Gathered once and cut by each decal in turn.
    const std::vector<MeshPtr> targets = GetMeshDatas(target);
    for (const MeshPtr& shape : GetMeshDatas(objs)) {
        if (shape && shape->renderer) {
            const SceneObject& decal = *shape->renderer->Object();
            decals.push_back(MapOntoDecal(*GetDecalMesh(&decal, targets), decal));
        }
    }
    return decals;
}

} // namespace Valdrenne::Util::MeshTool

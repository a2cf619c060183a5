/*
 * Turns the pointer-based mesh into the engine's index-based one and can hang it on a new scene
 * object. Vertices and bones are numbered first, and packing then translates each pointer by its
 * `index`, checking it against the list. Vertex, bone and material order is kept throughout,
 * because the engine's parallel arrays are matched by position. The numbers are written into the
 * shared elements themselves, so they hold only until another mesh with the same elements is
 * packed.
 */
#include "base/Logger.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "mesh/Exchange.h"

namespace Valdrenne::Util::MeshTool {
namespace {

using Engine::SceneObject;

/// Sets each element's `index`. False when one is missing.
template <class Pointer>
bool Number(const std::vector<Pointer>& list) {
    // An element listed twice ends with its later index, which still passes `IsListed`. On a
    // missing element, those before it have already been renumbered.
    for (int i = 0; i < std::ssize(list); ++i) {
        if (!list[i]) {
            return false;
        }
        list[i]->index = i;
    }
    return true;
}

/// Whether the element is in a list that has just been numbered, and its `index` therefore fresh.
template <class Pointer>
bool IsListed(const Pointer& element, const std::vector<Pointer>& list) {
    return element && element->index >= 0 && element->index < std::ssize(list) && list[element->index] == element;
}

// Needs both lists numbered beforehand, which also rules out null vertices here.
bool PackVertices(const Mesh& mesh, Engine::Mesh& packed) {
    const bool colored =
        std::ranges::any_of(mesh.vertices, [](const VertexPtr& vertex) { return vertex->color.has_value(); });
    for (const VertexPtr& vertex : mesh.vertices) {
        packed.Positions.push_back(vertex->pos);
        packed.Normals.push_back(vertex->normal);
        packed.UVs.push_back(vertex->uv);
        // Colours are written for all vertices or for none, so the array never falls out of step
        // with the positions.
        if (colored) {
            packed.Colors.push_back(vertex->color.value_or(Color::White));
        }
        Engine::BoneWeight& slots = packed.BoneWeights.emplace_back();
        // Weights beyond the slots are dropped and the rest are not scaled up, so the order
        // matters: `LerpBoneWeight` puts the largest first.
        for (std::size_t slot = 0; slot < std::min(vertex->weights.size(), slots.Bones.size()); ++slot) {
            const BoneWeight& weight = vertex->weights[slot];
            if (!IsListed(weight.bone, mesh.bones)) {
                return false;
            }
            slots.Bones[slot] = weight.bone->index;
            slots.Weights[slot] = weight.weight;
        }
    }
    return true;
}

bool PackFaces(const Mesh& mesh, Engine::Mesh& packed) {
    // A material without faces still gets its empty sub-mesh; otherwise later sub-meshes would be
    // drawn with the wrong entry of the renderer's `Materials`.
    for (const MaterialPtr& material : mesh.materials) {
        std::vector<std::uint32_t>& indices = packed.SubMeshes.emplace_back();
        for (const FacePtr& face : mesh.faces) {
            if (!face || face->mt != material) {
                continue;
            }
            for (const VertexPtr* corner : {&face->v0, &face->v1, &face->v2}) {
                if (!IsListed(*corner, mesh.vertices)) {
                    return false;
                }
                indices.push_back(static_cast<std::uint32_t>((*corner)->index));
            }
        }
    }
    return true;
}

} // namespace

std::shared_ptr<Engine::Mesh> GetMesh(const MeshPtr& cm) {
    if (!cm) {
        return nullptr;
    }
    const auto packed = std::make_shared<Engine::Mesh>();
    // The order counts: the checks in packing rely on fresh indices, and `||` stops at the first
    // failure.
    if (!Number(cm->vertices) || !Number(cm->bones) || !PackVertices(*cm, *packed) || !PackFaces(*cm, *packed)) {
        Logger::Error("GetMesh: the mesh names a vertex or a bone that it does not have");
        return nullptr;
    }
    // Bind poses follow the bone list, so one index serves for the pose, the renderer's bone and
    // the vertex weights.
    for (const BonePtr& bone : cm->bones) {
        packed->BindPoses.push_back(bone->bind);
    }
    packed->MarkChanged();
    return packed;
}

SceneObject* GetMeshGameObject(const MeshPtr& mesh, std::string name, bool /*lightmapuv*/, float /*margin*/) {
    // Packed before the object is created, so a failure leaves no empty object in the scene.
    const std::shared_ptr<Engine::Mesh> packed = GetMesh(mesh);
    if (!packed) {
        return nullptr;
    }
    SceneObject* object = Engine::CreateObject(std::move(name));
    object->AddComponent<Engine::MeshRenderer>([&](Engine::MeshRenderer& renderer) {
        renderer.Mesh = packed;
        renderer.Materials = mesh->materials;
    });
    return object;
}

SceneObject* GetSkinnedMeshGameObject(const MeshPtr& mesh, SceneObject* root, std::string name) {
    const std::shared_ptr<Engine::Mesh> packed = GetMesh(mesh);
    if (!packed) {
        return nullptr;
    }
    const Vector3 size = packed->Bounds.Size();
    // The longer horizontal side is used for both: a size of (2, 5, 3) becomes (3, 5, 3) around
    // the same centre.
    const float across = size.x > size.z ? size.x : size.z;
    packed->Bounds = Bounds::FromCenterAndSize(packed->Bounds.Center(), {across, size.y, across});

    SceneObject* object = Engine::CreateObject(std::move(name));
    object->AddComponent<Engine::SkinnedMeshRenderer>([&](Engine::SkinnedMeshRenderer& renderer) {
        renderer.RootBone = root;
        renderer.Bones = GetBones(mesh);
        renderer.Mesh = packed;
        renderer.Materials = mesh->materials;
    });
    return object;
}

std::vector<Ref<SceneObject>> GetBones(const MeshPtr& cm) {
    std::vector<Ref<SceneObject>> objects;
    if (cm) {
        for (const BonePtr& bone : cm->bones) {
            // A missing bone keeps its place as null, since dropping it would shift the indices of
            // those after it.
            objects.push_back(bone ? bone->tr : nullptr);
        }
    }
    return objects;
}

Vector3 AnimatedVertex(const VertexPtr& v) {
    Vector3 position;
    if (v) {
        for (const auto& [bone, weight] : v->weights) {
            if (bone && bone->tr) {
                // `bind` takes the point into the bone's space and the bone takes it to the world.
                // Weights are used as they are: places at x = 2 and x = 4 with weights 0.75 and
                // 0.25 give 1.5 + 1 = 2.5.
                position += (bone->tr->LocalToWorld() * bone->bind).TransformPoint(v->pos) * weight;
            }
        }
    }
    return position;
}

} // namespace Valdrenne::Util::MeshTool

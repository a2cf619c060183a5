/*
 * Turns the engine's index-based meshes into editable ones whose faces and weights hold pointers.
 * The import runs in a fixed order: bones first, since vertex weights point at them, then
 * vertices, then the faces that point at those. A bad index makes a step return false, and the
 * half-built mesh is then discarded. The functions for scene objects only collect renderers and
 * pass them on to the import of a single one.
 */
#include "base/Logger.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "mesh/Exchange.h"

namespace Valdrenne::Util::MeshTool {
namespace {

using Engine::MeshRenderer;
using Engine::ObjectRenderer;
using Engine::SceneObject;
using Engine::SkinnedMeshRenderer;

// Lets optional arrays be shorter than the positions, or empty. For a list of pointers the default
// is null, which `ImportFaces` uses to notice a bad index.
template <class T>
T AtOrDefault(const std::vector<T>& values, std::size_t index) {
    return index < values.size() ? values[index] : T();
}

/// None where the mesh has no colour, which is what the engine draws white.
std::optional<Color> ColorAt(const Engine::Mesh& mesh, std::size_t index) {
    return index < mesh.Colors.size() ? std::optional(mesh.Colors[index]) : std::nullopt;
}

/// Nothing when a slot names a bone that is not there.
std::optional<BoneWeights> ImportWeights(const Engine::BoneWeight& slots, const std::vector<BonePtr>& bones) {
    std::vector<BoneWeight> weights;
    // Every slot is checked and kept, even one of zero weight, so the list is always as long as
    // the slots.
    for (std::size_t slot = 0; slot < slots.Bones.size(); ++slot) {
        if (slots.Bones[slot] < 0 || slots.Bones[slot] >= std::ssize(bones)) {
            return std::nullopt;
        }
        weights.push_back({bones[slots.Bones[slot]], slots.Weights[slot]});
    }
    return weights;
}

bool ImportVertices(Mesh& mesh, const Engine::Mesh& source, bool skinned) {
    // A plain mesh follows its one bone fully, so all its vertices get the same weight of 1.
    // `bones` must already hold that bone.
    const BoneWeights rigid = skinned ? BoneWeights() : std::vector<BoneWeight>{{mesh.bones.front(), 1.0f}};
    for (std::size_t i = 0; i < source.Positions.size(); ++i) {
        // A skinned vertex without an entry goes through the same check with default slots.
        const auto weights = skinned ? ImportWeights(AtOrDefault(source.BoneWeights, i), mesh.bones) : rigid;
        if (!weights) {
            return false;
        }
        mesh.vertices.push_back(std::make_shared<Vertex>(Vertex{.pos = source.Positions[i],
                                                                .normal = AtOrDefault(source.Normals, i),
                                                                .uv = AtOrDefault(source.UVs, i),
                                                                .color = ColorAt(source, i),
                                                                .weights = *weights}));
    }
    return true;
}

bool ImportFaces(Mesh& mesh, const Engine::Mesh& source) {
    for (std::size_t subMesh = 0; subMesh < source.SubMeshes.size(); ++subMesh) {
        // As in drawing, the last material also serves any further sub-meshes.
        if (mesh.materials.empty()) {
            // One default material keeps `size() - 1` below from wrapping round, and gives the
            // faces a listed material, without which `GetMesh` would leave them out.
            mesh.materials.emplace_back();
        }
        // With two materials and four sub-meshes, the choices are 0, 1, 1, 1.
        const MaterialPtr material = mesh.materials[std::min(subMesh, mesh.materials.size() - 1)];
        const std::vector<std::uint32_t>& indices = source.SubMeshes[subMesh];
        // Leftover indices are ignored: 8 of them give triangles at 0 and 3.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto corner = [&](std::size_t which) { return AtOrDefault(mesh.vertices, indices[i + which]); };
            // The face is added before it is tested, so on failure the mesh holds an incomplete
            // one and must not be used.
            if (!IsWhole(mesh.faces.emplace_back(std::make_shared<Face>(material, corner(0), corner(1), corner(2))))) {
                return false;
            }
        }
    }
    return true;
}

template <class Kind>
void CollectRenderers(const SceneObject& object, std::vector<ObjectRenderer*>& renderers) {
    for (Kind* renderer : object.GetComponentsInChildren<Kind>(Engine::Inactive::Include)) {
        // The search includes inactive objects and tests only the object's own switch, so a
        // renderer under a switched-off parent is still collected.
        if (renderer->Object()->IsActiveSelf()) {
            renderers.push_back(renderer);
        }
    }
}

} // namespace

MeshPtr GetMeshData(ObjectRenderer* renderer) {
    const auto* plain = dynamic_cast<MeshRenderer*>(renderer);
    const auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer);
    // A null renderer fails both casts and ends up here as a null source.
    const Engine::Mesh* source = plain ? plain->Mesh.get() : skinned ? skinned->Mesh.get() : nullptr;
    if (!source) {
        return nullptr;
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->renderer = renderer;
    mesh->materials = renderer->Materials;
    // Always has a value here: a source was found, so the renderer is either plain or skinned with
    // a mesh.
    mesh->bones = *GetBoneData(renderer);
    if (!ImportVertices(*mesh, *source, skinned != nullptr) || !ImportFaces(*mesh, *source)) {
        Logger::Error("GetMeshData: the mesh of " + renderer->Object()->Path() + " has an index out of range");
        return nullptr;
    }
    return mesh;
}

std::vector<MeshPtr> GetMeshDatas(const std::vector<ObjectRenderer*>& renderers) {
    std::vector<MeshPtr> meshes;
    std::ranges::transform(renderers, std::back_inserter(meshes), GetMeshData);
    return meshes;
}

// Null objects are passed over and leave no entry. If an object is listed along with one of its
// ancestors, its renderers are imported twice, as separate meshes.
std::vector<MeshPtr> GetMeshDatas(const std::vector<SceneObject*>& objs) {
    std::vector<ObjectRenderer*> renderers;
    for (const SceneObject* object : objs) {
        if (object) {
            CollectRenderers<MeshRenderer>(*object, renderers);
            CollectRenderers<SkinnedMeshRenderer>(*object, renderers);
        }
    }
    return GetMeshDatas(renderers);
}

// A null object gives an empty list.
std::vector<MeshPtr> GetMeshDatas(SceneObject* obj) {
    return GetMeshDatas(std::vector{obj});
}

std::optional<std::vector<BonePtr>> GetBoneData(ObjectRenderer* renderer) {
    if (dynamic_cast<MeshRenderer*>(renderer)) {
        return std::vector{std::make_shared<BoneIndex>(BoneIndex{.tr = renderer->Object()})};
    }
    const auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer);
    if (!skinned || !skinned->Mesh) {
        return std::nullopt;
    }
    std::vector<BonePtr> bones;
    for (const Ref<SceneObject>& bone : skinned->Bones) {
        // `bones.size()` is the place of the bone about to be added, so it picks the matching bind
        // pose. Bones beyond the last pose get a default matrix.
        const Matrix4 bind = AtOrDefault(skinned->Mesh->BindPoses, bones.size());
        // A bone whose object is missing is added all the same, because the vertex weights refer
        // to bones by position.
        bones.push_back(std::make_shared<BoneIndex>(BoneIndex{.tr = bone, .bind = bind}));
    }
    return bones;
}

} // namespace Valdrenne::Util::MeshTool

/*
 * Builds a template from a decoded model: an object for each node, then the renderers, then meshes
 * and clips as named parts. The objects are complete before the first renderer is added, because a
 * skin's bones may come later in the node list than the node that wears it.
 */
#include "engine/model/ModelLoader.h"

#include "engine/animation/AnimationClip.h"
#include "engine/model/Glb.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"

namespace Valdrenne::Engine {
namespace {

template <class Kind>
Kind* AddRenderer(SceneObject* object, const Glb::Shape& shape) {
    auto* renderer = object->AddComponent<Kind>();
    renderer->Mesh = shape.Mesh;
    for (const std::string& material : shape.Materials) {
        renderer->Materials.push_back(Assets::Require<Material>(material));
    }
    return renderer;
}

} // namespace

std::shared_ptr<Asset> LoadModel(const AssetFile& file) {
    const Glb glb = Glb::Decode(file.Bytes);
    // "models/fox.glb" gives "fox.glb". Without a slash, `npos` + 1 wraps to 0 and the whole key
    // is taken.
    auto model = std::make_shared<Template>(file.Key.substr(file.Key.rfind('/') + 1));

    std::vector<SceneObject*> objects;
    for (const Glb::Node& node : glb.Nodes) {
        // A parent precedes its children in the list, so its object exists already.
        objects.push_back(model->AddChild(node.Parent == Glb::None ? model->Root() : objects[node.Parent], node.Name));
        objects.back()->SetLocalPosition(node.Position);
        objects.back()->SetLocalRotation(node.Rotation);
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Glb::Node& node = glb.Nodes[i];
        if (node.Shape == Glb::None) {
            continue;
        }
        if (node.Skinned) {
            auto* skin = AddRenderer<SkinnedMeshRenderer>(objects[i], glb.Shapes[node.Shape]);
            // The order must stay that of the joints, since the vertices name bones by position.
            for (const int joint : glb.Joints) {
                skin->Bones.emplace_back(objects[joint]);
            }
            // Throws when the file has no joints.
            skin->RootBone = skin->Bones.at(0);
        } else {
            AddRenderer<MeshRenderer>(objects[i], glb.Shapes[node.Shape]);
        }
    }

    for (const Glb::Shape& shape : glb.Shapes) {
        model->AddPart(shape.Name, shape.Mesh);
    }
    for (const Glb::Animation& animation : glb.Animations) {
        model->AddPart(animation.Name, animation.Clip);
    }
    return model;
}

} // namespace Valdrenne::Engine

/*
 * Lets a renderer swap its shared materials for private copies and decides which one each sub-mesh
 * is drawn with. Creation enters the renderer in the roster.
 */
#include "engine/render/ObjectRenderer.h"

#include "engine/render/Roster.h"

#include <algorithm>

namespace Valdrenne::Engine {

void ObjectRenderer::Describe(TypeBuilder<ObjectRenderer>& type) {
    type.Field("Materials", &ObjectRenderer::Materials);
    type.Field("CastShadows", &ObjectRenderer::CastShadows);
}

const MaterialList& ObjectRenderer::OwnMaterials() {
    // Compares pointers, so assigning another material makes new copies, while editing a shared
    // one does not reach the existing copies.
    if (originals_ != Materials) {
        originals_ = Materials;
        copies_.clear();
        for (const std::shared_ptr<Material>& material : Materials) {
            copies_.push_back(material ? material->Copy() : nullptr);
        }
    }
    return copies_;
}

std::shared_ptr<Material> ObjectRenderer::OwnMaterial() {
    // The call comes first because it brings `copies_` up to date.
    return OwnMaterials().empty() ? nullptr : copies_.front();
}

const Material* ObjectRenderer::DrawnMaterial(std::size_t subMesh) const {
    const MaterialList& drawn = originals_ == Materials ? copies_ : Materials;
    // With two materials, sub-mesh 3 is held to index 1, the last one.
    const Material* material = drawn.empty() ? nullptr : drawn[std::min(subMesh, drawn.size() - 1)].get();
    return material && material->GetShader() ? material : nullptr;
}

void ObjectRenderer::OnCreate() {
    GetService<Roster<ObjectRenderer>>().Add(this);
}

} // namespace Valdrenne::Engine

#pragma once

#include "base/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Shape.h"
#include "engine/scene/Component.h"

namespace Valdrenne::Engine {

class Camera;

/// The base of the components that show something in the world.
class ObjectRenderer : public Component {
public:
    static void Describe(TypeBuilder<ObjectRenderer>& type);

    /// One for each sub-mesh, shared with other renderers. The last one also serves any further sub-meshes.
    MaterialList Materials;
    bool CastShadows = true;

    /// This renderer's own copies of `Materials`, which are drawn in their place from the first call on.
    const MaterialList& OwnMaterials();
    /// The first of `OwnMaterials`; null when there is none.
    std::shared_ptr<Material> OwnMaterial();
    /// What a sub-mesh is drawn with; null when it is not drawn.
    const Material* DrawnMaterial(std::size_t subMesh) const;

    /// A box that holds all that is shown.
    virtual Bounds WorldBounds() const = 0;
    /// Valid until the next call, or until the renderer or its mesh changes.
    virtual Shape ShapeFor(const Camera& camera) = 0;

private:
    void OnCreate() override;
    bool WorksWhileAuthoring() const override { return true; }

    MaterialList copies_;
    MaterialList originals_; ///< What `copies_` were made from; assigning other `Materials` ends their use.
};

} // namespace Valdrenne::Engine

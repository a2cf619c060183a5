#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "support/SceneTest.h"

namespace Valdrenne::Engine {

/// A running scene with ways to fill it with colliders, all below `map_`.
class CollisionScene : public Testing::SceneTest {
protected:
    template <class T>
    T* Add(Vector3 position, Layer layer = Layer::Default) {
        SceneObject* object = CreateObject("Thing", map_);
        object->SetLayer(layer);
        object->SetPosition(position);
        return object->AddComponent<T>();
    }

    BoxCollider* AddBox(Vector3 center, Vector3 size, Vector3 angles = {}, Layer layer = Layer::Default) {
        auto* box = Add<BoxCollider>(center, layer);
        box->Size = size;
        box->Object()->SetRotation(Quaternion::Euler(angles));
        return box;
    }

    /// Its top is at height 0.
    BoxCollider* AddFloor(float size = 40) { return AddBox({0, -0.5f, 0}, {size, 1, size}, {}, Layer::Floor); }

    /// Two triangles between corners given in order round the edge.
    MeshCollider* AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        auto* quad = Add<MeshCollider>({});
        quad->Mesh = std::make_shared<Mesh>();
        quad->Mesh->Positions = {a, b, c, d};
        quad->Mesh->SubMeshes = {{0, 1, 2, 0, 2, 3}};
        quad->Mesh->MarkChanged();
        return quad;
    }

    SceneObject* map_ = CreateObject("Map");
};

} // namespace Valdrenne::Engine

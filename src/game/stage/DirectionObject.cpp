/*
 * Deactivates an object at its creation unless its forward axis points roughly along a chosen
 * world axis. With no direction chosen, the object is hidden whichever way it faces.
 */
#include "game/stage/DirectionObject.h"

#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void DirectionObject::Describe(TypeBuilder<DirectionObject>& type) {
    type.Field("Front", &DirectionObject::Front);
    type.Field("Back", &DirectionObject::Back);
    type.Field("Right", &DirectionObject::Right);
    type.Field("Left", &DirectionObject::Left);
}

bool DirectionObject::FacesChosenDirection() const {
    constexpr float Least = 0.5f; // The cosine of 60 degrees.
    const Vector3 facing = Object()->Forward();
    // Neighbouring directions overlap: halfway between front and right, x and z are both about
    // 0.71, so either flag keeps the object.
    return (Front && facing.z > Least) || (Back && -facing.z > Least) || (Right && facing.x > Least) ||
           (Left && -facing.x > Least);
}

void DirectionObject::OnCreate() {
    if (!FacesChosenDirection()) {
        Object()->SetActive(false);
    }
}

} // namespace Valdrenne::Game

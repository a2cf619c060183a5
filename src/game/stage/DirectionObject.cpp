#include "game/stage/DirectionObject.h"

#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void DirectionObject::Describe(TypeBuilder<DirectionObject>& type) {
    type.Field("Front", &DirectionObject::Front);
    type.Field("Back", &DirectionObject::Back);
    type.Field("Right", &DirectionObject::Right);
    type.Field("Left", &DirectionObject::Left);
}

void DirectionObject::OnCreate() {
    constexpr float Least = 0.5f; // The cosine of 60 degrees.
    const Vector3 facing = Object()->Forward();
    const bool matches = (Front && facing.z > Least) || (Back && -facing.z > Least) || (Right && facing.x > Least) ||
                         (Left && -facing.x > Least);
    if (!matches) {
        Object()->SetActive(false);
    }
}

} // namespace Valdrenne::Game

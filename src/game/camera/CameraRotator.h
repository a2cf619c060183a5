#pragma once

#include "engine/scene/GameTime.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Turns its object about its own vertical axis.
class CameraRotator final : public Component {
public:
    static void Describe(TypeBuilder<CameraRotator>& type) { type.Field("speed", &CameraRotator::speed); }

    float speed = 0; ///< Degrees per second of game time.

private:
    void OnFrame() override {
        const Quaternion turn = Quaternion::AngleAxis(speed * GameTime::Delta(), Vector3::Up);
        Object()->SetLocalRotation((Object()->LocalRotation() * turn).Normalized());
    }
};

} // namespace Valdrenne::Game

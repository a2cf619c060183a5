#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Marks the stage's camera.
class GameCamera final : public Component {
public:
    /// The one created last, of those that still exist.
    static inline Ref<GameCamera> Instance;

    static Engine::Camera* Camera() { return Instance ? Instance->Cam.Get() : nullptr; }

    Ref<Engine::Camera> Cam;

private:
    void OnCreate() override;
    void OnDestroyed() override;

    Ref<GameCamera> previous_;
};

} // namespace Valdrenne::Game

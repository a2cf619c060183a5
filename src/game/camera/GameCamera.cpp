#include "game/camera/GameCamera.h"

#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void GameCamera::OnCreate() {
    previous_ = std::exchange(Instance, this);
    Cam = Object()->GetComponent<Engine::Camera>();
}

void GameCamera::OnDestroyed() {
    // The preloader makes and destroys a copy of every stage object, the rig among them.
    if (Instance == this) {
        Instance = previous_;
    }
}

} // namespace Valdrenne::Game

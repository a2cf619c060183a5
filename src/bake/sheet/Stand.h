#pragma once

#include "base/math/Bounds.h"
#include "engine/render/Bitmap.h"

namespace Valdrenne::Engine {
class Camera;
class SceneObject;
} // namespace Valdrenne::Engine

namespace Valdrenne::Bake {

/// A lit floor of half-metre squares and a camera, set up in the current scene for as long as it lives.
class Stand {
public:
    Stand();
    ~Stand();
    Stand(const Stand&) = delete;
    Stand& operator=(const Stand&) = delete;

    /// Lays the floor under what is to be shown.
    void Frame(const Bounds& subject);

    /// The whole of what was framed, seen from a direction.
    Engine::Bitmap Shoot(Vector3 from, int width, int height);

    /// What was framed, facing the game's camera, as large as it would be in a window 720 pixels high.
    Engine::Bitmap ShootAsInGame(int width, int height);

private:
    Engine::Bitmap Capture(Vector3 from, float distance, float halfHeight, int width, int height);

    Engine::SceneObject* root_;
    Engine::SceneObject* floor_;
    Engine::SceneObject* sun_;
    Engine::Camera* camera_;
    Bounds subject_;
};

} // namespace Valdrenne::Bake

#pragma once

#include "base/Pool.h"
#include "engine/scene/Scene.h"

namespace Valdrenne {

/// Keeps a pool of copies for each template. As a component, it marks a copy with the pool that it came from.
class GameObjectPool final : public Engine::Component {
public:
    using ObjectPool = Util::Pool<Ref<Engine::SceneObject>>;

    /// The capacity of each template's pool.
    static constexpr int Max = 1000;

    /// The inactive object under which released copies wait; null until `Start`.
    static inline Ref<Engine::SceneObject> Keep;

    std::weak_ptr<ObjectPool> Pool;

    /// Makes `Keep`, which survives scene loads.
    static void Start();

    /// Destroys every pooled copy, in use or waiting, and forgets the pools.
    static void Clear();

    /// With `usePool`, an active top-level copy that may have been used before; without, a plain new one.
    static Engine::SceneObject* Get(const std::shared_ptr<const Engine::Template>& original, bool usePool);

    /// Takes back a pooled copy, and destroys any other object.
    static void Release(Engine::SceneObject* object);
};

} // namespace Valdrenne

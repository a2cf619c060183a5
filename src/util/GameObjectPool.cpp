/*
 * Hands out copies of templates and takes them back for reuse. `Get` finds or makes the template's
 * pool and marks the copy with it, and `Release` follows that mark back. The pools live in one
 * registry service, while waiting copies hang under `Keep`, which exists only once `Start` has
 * run.
 */
#include "util/GameObjectPool.h"

#include "engine/scene/Service.h"
#include "engine/ui/AnchoredRect.h"
#include "util/ObjectFunc.h"

namespace Valdrenne {
namespace {

using namespace Engine;

/// In order of first use, so that clearing them does not depend on addresses.
struct Registry final : Service {
    struct Entry {
        const Template* Original; ///< Kept alive by the pool.
        std::shared_ptr<GameObjectPool::ObjectPool> Pool;
    };

    std::vector<Entry> Pools;
};

std::shared_ptr<GameObjectPool::ObjectPool> PoolOf(const std::shared_ptr<const Template>& original) {
    auto& pools = GetService<Registry>().Pools;
    if (const auto found = std::ranges::find(pools, original.get(), &Registry::Entry::Original); found != pools.end()) {
        return found->Pool;
    }
    // Capturing the shared pointer keeps the template alive, so its address stays a valid key and
    // cannot pass to another template.
    const auto create = [original] { return Instantiate(original); };
    const auto destroy = [](SceneObject* object) { Destroy(object); };
    pools.push_back(
        {original.get(), std::make_shared<GameObjectPool::ObjectPool>(create, destroy, GameObjectPool::Max)});
    return pools.back().Pool;
}

} // namespace

void GameObjectPool::Start() {
    Keep = CreateObject("GameObjectPool");
    // A rectangle of its own, so that interface elements can wait under it too.
    AnchoredRect::Of(*Keep);
    Keep->SetActive(false);
    Scene::KeepAcrossScenes(Keep);
}

void GameObjectPool::Clear() {
    // The list is swapped for an empty one first, so a pool requested while copies are being
    // destroyed cannot disturb this loop.
    for (const Registry::Entry& entry : std::exchange(GetService<Registry>().Pools, {})) {
        entry.Pool->Clear();
    }
}

SceneObject* GameObjectPool::Get(const std::shared_ptr<const Template>& original, bool usePool) {
    if (!original || !usePool) {
        return Instantiate(original);
    }
    const std::shared_ptr<ObjectPool> pool = PoolOf(original);
    SceneObject* object = pool->Get();
    if (!object) {
        return nullptr;
    }
    // The copy leaves the inactive `Keep` and gets its mark before it is switched on, so code that
    // runs on activation can already release it.
    object->SetParent(nullptr);
    Util::ObjectFunc::GetAddComponent<GameObjectPool>(object)->Pool = pool;
    object->SetActive(true);
    return object;
}

void GameObjectPool::Release(SceneObject* object) {
    const auto* mark = Util::ObjectFunc::GetComponentInGameObject<GameObjectPool>(object);
    if (!mark) {
        Destroy(object);
        return;
    }
    object->SetActive(false);
    if (Keep) {
        object->SetParent(Keep, Engine::Keep::Local);
    }
    // The mark holds its pool weakly, so a leftover copy does not keep a cleared pool alive.
    if (const std::shared_ptr<ObjectPool> pool = mark->Pool.lock()) {
        pool->Release(object);
    }
}

} // namespace Valdrenne

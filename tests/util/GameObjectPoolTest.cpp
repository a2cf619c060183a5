/*
 * Follows copies of one template through the pool: taken, released, reused and cleared. The flag
 * passed to `Get` decides whether a copy belongs to the pool, and so what `Release` and `Clear` do
 * to it.
 */
#include "util/GameObjectPool.h"

#include "engine/ui/AnchoredRect.h"
#include "support/SceneTest.h"

namespace Valdrenne {
namespace {

using namespace Engine;

struct GameObjectPoolTest : Testing::SceneTest {
    GameObjectPoolTest() { GameObjectPool::Start(); }

    std::shared_ptr<Template> Spark = std::make_shared<Template>("Spark");
};

TEST_F(GameObjectPoolTest, AReleasedCopyWaitsAndComesBack) {
    SceneObject* copy = GameObjectPool::Get(Spark, true);
    GameObjectPool::Release(copy);
    EXPECT_EQ(copy->Path(), "GameObjectPool/Spark");
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_NE(GameObjectPool::Keep->GetComponent<AnchoredRect>(), nullptr);
    // The waiting copy sits below the pool's own object and has to survive the clearing of the
    // scene.
    Scene::Clear();

    ASSERT_EQ(GameObjectPool::Get(Spark, true), copy);
    EXPECT_TRUE(copy->IsActive());
    EXPECT_EQ(copy->Parent(), nullptr);
    // The first copy is in use again, so a second request must yield another.
    EXPECT_NE(GameObjectPool::Get(Spark, true), copy);
}

TEST_F(GameObjectPoolTest, ClearDestroysPooledCopiesAndReleaseAnyOther) {
    const Ref<SceneObject> inUse = GameObjectPool::Get(Spark, true);
    const Ref<SceneObject> waiting = GameObjectPool::Get(Spark, true);
    const Ref<SceneObject> plain = GameObjectPool::Get(Spark, false);
    GameObjectPool::Release(waiting);
    // Clearing takes pooled copies both in use and waiting, but spares the plain one.
    GameObjectPool::Clear();
    RunFrames();
    EXPECT_FALSE(inUse);
    EXPECT_FALSE(waiting);
    ASSERT_TRUE(plain);

    GameObjectPool::Release(plain);
    RunFrames();
    EXPECT_FALSE(plain);
    // The pool still serves copies after it was cleared.
    EXPECT_NE(GameObjectPool::Get(Spark, true), nullptr);
}

} // namespace
} // namespace Valdrenne

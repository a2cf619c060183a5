/*
 * Bakes navigation meshes from the colliders of real scenes and queries them through Navigation. A
 * mesh counts while an enabled NavMeshSurface in the scene holds it, so the tests bake, attach and
 * then ask for paths. One test walks a character along its path, and the last bakes in an
 * authoring runtime, saves the mesh and finds it by name in a second runtime.
 */
#include "engine/navigation/Navigation.h"

#include "base/Files.h"
#include "engine/physics/CollisionScene.h"
#include "support/TempFolder.h"

namespace Valdrenne::Engine {
namespace {

class NavigationTest : public CollisionScene {
protected:
    // Start and Goal lie on either side of the wall at z = 6, so the way between them has to bend
    // through the doorway.
    static constexpr Vector3 Start{-8, 0, 6};
    static constexpr Vector3 Goal{8, 0, 6};

    /// Two rooms with a doorway of 2 between them.
    NavigationTest() {
        AddFloor(24);
        AddBox({0, 1.5f, 6.5f}, {1, 3, 11}, {}, Layer::Wall);
        AddBox({0, 1.5f, -6.5f}, {1, 3, 11}, {}, Layer::Wall);
    }

    NavMeshSurface* Bake() {
        // Adds a further surface at each call and leaves earlier ones in place; after a second
        // bake the new mesh is expected to answer.
        auto* surface = map_->AddComponent<NavMeshSurface>();
        surface->Mesh = std::make_shared<NavMesh>(Navigation::Bake(*map_));
        return surface;
    }
};

TEST_F(NavigationTest, OnlySolidSceneryClosesADoorway) {
    const auto block = [&](Layer layer = Layer::Default) { return AddBox({0, 1.5f, 0}, {1, 3, 2}, {}, layer); };
    // Each block fills the doorway exactly but has one reason not to count, as does the character
    // standing there.
    block()->InNavigation = false;
    block()->IsTrigger = true;
    block()->SetEnabled(false);
    block()->Object()->SetActive(false);
    block(Layer::Hit);
    Add<CharacterController>({});
    Bake();
    EXPECT_EQ(Navigation::FindPath(Start, Goal).Status, NavPathStatus::Complete);

    block();
    Bake();
    EXPECT_EQ(Navigation::FindPath(Start, Goal).Status, NavPathStatus::Partial);
}

TEST_F(NavigationTest, ACharacterCanWalkThePathThatItIsGiven) {
    AddBox({8, 0.15f, 6}, {4, 0.3f, 4}, {}, Layer::Floor);
    Bake();
    const NavPath path = Navigation::FindPath(Start, Goal);
    ASSERT_EQ(path.Status, NavPathStatus::Complete);

    auto* walker = Add<CharacterController>(Start);
    for (const Vector3& corner : path.Corners) {
        for (int frame = 0; frame < 200; ++frame) {
            // Height is left out, so the steady push down settles it on floor and platform alike.
            // The clamp shortens the last step, so the walker stops on the corner and does not
            // swing past it.
            const Vector3 ahead = ProjectOnPlane(corner - walker->Object()->Position(), Vector3::Up);
            walker->Move(ClampLength(ahead, 0.1f) + Vector3::Down * 0.2f);
        }
    }
    EXPECT_LT(Distance(walker->Object()->Position(), Goal + Vector3::Up * 0.3f), 0.01f);
}

TEST_F(NavigationTest, ASceneWithoutAMeshHasNoPathsAndNoNearPoints) {
    NavMeshSurface* surface = Bake();
    EXPECT_TRUE(Navigation::Nearest(Start, 1));
    surface->SetEnabled(false);
    EXPECT_FALSE(Navigation::Nearest(Start, 1));
    EXPECT_EQ(Navigation::FindPath(Start, Goal).Status, NavPathStatus::Invalid);
}

TEST(NavigationAuthoring, AMeshBakedWhileAuthoringIsNamedByTheSceneThatUsesIt) {
    const Testing::TempFolder folder;
    {
        const Runtime authoring(Runtime::Mode::Authoring);
        const Template floor(Json::Parse(R"({"Layer": "Floor", "Position": [0, 2, 0],
            "Components": {"BoxCollider": {"Size": [20, 2, 20]}}})"),
                             "Floor");
        const SceneObject* map = Instantiate(floor.Root());
        // The box is centred at 2 and is 2 high, so its top is at 3, the height that the path
        // below asks for.
        EXPECT_EQ(Physics::Raycast({0, 5, 0}, Vector3::Down, 5, Layer::Floor).value().Distance, 2);
        ASSERT_TRUE(Files::WriteAtomically(folder.Path() / "Yard.navmesh", Navigation::Bake(*map)));
    }
    const Runtime playing;
    // Mounted before the scene is read, because the scene refers to the mesh by its file name
    // without the extension.
    Assets::MountFolder(folder.Path());
    const Template scene(Json::Parse(R"({"Components": {"NavMeshSurface": {"Mesh": "Yard"}}})"), "Scene");
    Instantiate(scene.Root());
    EXPECT_EQ(Navigation::FindPath({-5, 3, 0}, {5, 3, 5}).Status, NavPathStatus::Complete);
}

} // namespace
} // namespace Valdrenne::Engine

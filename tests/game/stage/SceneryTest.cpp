/*
 * Spawns small scenes from JSON and checks the components that dress a stage: objects that hide by
 * direction or by chance, a flickering light, a follower and a sign that turns to the camera. The
 * expected numbers follow from the values in each JSON text, so the two have to change together.
 */
#include "game/Types.h"
#include "game/stage/RandomObject.h"
#include "game/stage/TorchLight.h"
#include "support/Near.h"
#include "support/SceneTest.h"

namespace Valdrenne::Game {

namespace {

class Scenery : public Testing::SceneTest {
protected:
    // Spawn looks components up by name, so the types are registered before a test body runs.
    Scenery() { Game::RegisterTypes(); }
};

TEST_F(Scenery, ADirectionObjectStaysWithinSixtyDegreesOfItsSides) {
    // Front is yaw 0 and left is -90. A yaw of 30 is 30 degrees from the front and -80 is 10 from
    // the left, so both stay. At 90 the nearer side is 90 degrees away, and likewise at 180, so
    // both go.
    for (const auto& [yaw, stays] : {std::pair{30, true}, {90, false}, {180, false}, {-80, true}}) {
        const SceneObject* object = Spawn(R"({"Rotation": [0, )" + std::to_string(yaw) +
                                          R"(, 0], "Components": {"DirectionObject": {"Front": true, "Left": true}}})");
        EXPECT_EQ(object->IsActive(), stays) << yaw;
    }
}

TEST_F(Scenery, AGroupSharesItsFirstDrawUntilCleared) {
    // A rate of 0 fails on its own draw, so this object can only be active by taking over its
    // group's earlier result.
    constexpr auto Never = R"({"Components": {"RandomObject": {"Rate": 0, "Group": "A"}}})";
    EXPECT_TRUE(Spawn(R"({"Components": {"RandomObject": {"Rate": 2, "Group": "A"}}})")->IsActive());
    Scene::Clear();
    // The group's success at rate 2 is still remembered after the scene is cleared. Inverse turns
    // that same result round, while group B draws for itself.
    EXPECT_TRUE(Spawn(Never)->IsActive());
    EXPECT_FALSE(Spawn(R"({"Components": {"RandomObject": {"Group": "A", "Inverse": true}}})")->IsActive());
    EXPECT_FALSE(Spawn(R"({"Components": {"RandomObject": {"Rate": 0, "Group": "B"}}})")->IsActive());
    // With the memory gone, the same object makes its own draw and loses.
    RandomObject::Clear();
    EXPECT_FALSE(Spawn(Never)->IsActive());
}

TEST_F(Scenery, ATorchFlickersWithinItsScaledRange) {
    auto* torch = Spawn(R"({"Components": {"Light": {"Intensity": 2}, "TorchLight": {}}})")->GetComponent<TorchLight>();
    torch->Scale = 1.5f;
    std::vector<float> levels;
    // Intensity 2 times scale 1.5 puts the top at 3, and the lower bound of 2.69 is about nine
    // tenths of that. The last check fails a light that stays still.
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        levels.push_back(torch->Light->Intensity);
    }
    const auto [least, most] = std::ranges::minmax(levels);
    EXPECT_GE(least, 2.69f);
    EXPECT_LE(most, 3.01f);
    EXPECT_GT(most - least, 0.1f);
}

TEST_F(Scenery, AFollowerSnapsThenTrailsAndABillboardStaysUpright) {
    SceneObject* root = Spawn(R"({"Children": [
        {"Name": "Target", "Rotation": [0, 90, 0]},
        {"Name": "Follower", "Components": {"FallowObject": {"Target": "/Target", "Speed": 10}}},
        {"Name": "Sign", "Components": {"Billboard": {"Type": "CameraPosY"}}},
        {"Position": [-5, 20, 0], "Components": {"Camera": {}}}]})");
    RunFrames(2);
    // With the target turned 90 degrees, the follower sits one unit along its forward axis, now
    // +X, and five units up.
    EXPECT_THAT(root->FindChild("Follower")->Position(), Testing::IsNear({1, 5, 0}));
    // The camera is 20 units up, but the sign faces it along the ground only, so its forward has
    // no Y part.
    EXPECT_THAT(root->FindChild("Sign")->Forward(), Testing::IsNear({-1, 0, 0}));
    root->FindChild("Target")->SetPosition({0, 0, 6});
    RunFrames();
    // The gap in Z is now 6. At speed 10 and a sixtieth of a second per frame, one sixth of it is
    // closed, which is 1 unit.
    EXPECT_THAT(root->FindChild("Follower")->Position(), Testing::IsNear({1, 5, 1}, 0.01f));
}

} // namespace

} // namespace Valdrenne::Game

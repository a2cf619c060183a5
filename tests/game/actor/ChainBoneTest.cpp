/*
 * Simulates a short rope of bones and checks where the bones come to rest under gravity,
 * stiffness, elasticity, distance from the camera and sphere colliders. Most tests first hold the
 * rope out sideways, let it run for some seconds and read the world positions of its bones.
 */
#include "game/actor/chain/ChainBone.h"

#include "engine/render/Camera.h"
#include "game/Types.h"
#include "support/SceneTest.h"

namespace Valdrenne::Game {
namespace {

/// A slack rope of two links of length 1 that sticks out along +x.
class ChainBoneTest : public Testing::SceneTest {
protected:
    ChainBoneTest() {
        // The types must be registered before the spawn, which looks up ChainBone by name. Root A
        // is listed twice on purpose: it has to give a single particle tree.
        Game::RegisterTypes();
        model_ = Spawn(R"({"Components": {"ChainBone": {"Roots": ["A", "A"], "Elasticity": 0, "Stiffness": 0}},
            "Children": [{"Name": "A", "Children": [{"Name": "B", "Position": [1, 0, 0],
                                                     "Children": [{"Name": "C", "Position": [1, 0, 0]}]}]}]})");
        chain_ = model_->GetComponent<ChainBone>();
    }

    SceneObject* Bone(std::string_view name) const { return model_->FindInTree(name); }

    /// Gravity that is there from the start counts as part of the rest pose, so the rope is turned after its set-up.
    void HoldOutSideways() {
        chain_->Gravity = {0, -0.02f, 0};
        // Turning by -90 about z points the rope's +x straight down, along gravity, during the
        // frame that sets it up. Turning back then leaves it sticking out with gravity across it.
        model_->SetRotation(Quaternion::Euler(0, 0, -90));
        RunFrames();
        model_->SetRotation(Quaternion::Identity);
    }

    SceneObject* model_ = nullptr;
    ChainBone* chain_ = nullptr;
};

TEST_F(ChainBoneTest, ASlackChainHangsDownAtItsLengthAndIsPutBackWhenDisabled) {
    HoldOutSideways();
    RunSeconds(4);
    EXPECT_EQ(chain_->ParticleTrees.size(), 1U);
    EXPECT_LT(Distance(Bone("C")->Position(), {0, -2, 0}), 0.01f);
    EXPECT_LT(Distance(Bone("A")->Right(), Vector3::Down), 0.01f);

    chain_->SetEnabled(false);
    EXPECT_LT(Distance(Bone("C")->Position(), {2, 0, 0}), 1e-4f);
}

TEST_F(ChainBoneTest, StiffnessOrElasticityHoldsThePose) {
    HoldOutSideways();
    chain_->Stiffness = 3;
    // Fields written directly take effect through this call.
    chain_->OnFieldChanged();
    RunFrames();
    EXPECT_LT(Distance(Bone("C")->Position(), {2, 0, 0}), 1e-4f);

    chain_->Stiffness = 0;
    chain_->Elasticity = 0.5f;
    chain_->OnFieldChanged();
    RunSeconds(2);
    // The rope sags by about the 0.02 of gravity and no further.
    EXPECT_NEAR(Bone("B")->Position().y, -0.02f, 0.002f);
}

TEST_F(ChainBoneTest, AForkIsNotTurned) {
    // With a second child, A has no single direction to turn to, so it keeps its rotation while
    // the particle of B still falls.
    CreateObject("Twig", Bone("A"))->SetLocalPosition({0, 0, 1});
    HoldOutSideways();
    RunSeconds(4);
    EXPECT_LT(Bone("B")->Position().y, -0.99f);
    EXPECT_EQ(Bone("A")->LocalRotation(), Quaternion::Identity);
}

TEST_F(ChainBoneTest, ItRestsFarFromTheCameraAndResumesWithoutASnap) {
    CreateObject("Camera")->AddComponent<Camera>();
    RunFrames();
    // The limit lies between 99 and 101 from the camera at the origin. On its return the rope must
    // be in its pose at once, not trailing behind the jump.
    model_->SetPosition({0, 0, 101});
    RunFrames();
    EXPECT_FALSE(chain_->IsNeedUpdate());
    model_->SetPosition({0, 0, 99});
    RunFrames(2);
    EXPECT_TRUE(chain_->IsNeedUpdate());
    EXPECT_LT(Distance(Bone("C")->Position(), {2, 0, 99}), 1e-3f);
}

TEST_F(ChainBoneTest, SpheresKeepParticlesOutOrIn) {
    using enum ChainBoneCollider::BoundType;
    SceneObject* body = CreateObject("Body");
    body->SetLocalScale(Vector3::One * 2);
    auto* spheres = body->AddComponent<ChainBoneCollider>();
    spheres->Points = {{0, 0, 0}};
    // The scale of 2 makes the sphere's world radius 1. With the particle's 0.25, it is pushed out
    // to 1.25 or kept in at 0.75. At the exact centre there is no direction to push in, so nothing
    // moves.
    const std::tuple<ChainBoneCollider::BoundType, float, float> cases[] = {
        {Outside, 0.5f, 1.25f}, {Outside, 0, 0}, {Outside, 2, 2}, {Inside, 2, 0.75f}, {Inside, 0.5f, 0.5f}};
    for (const auto& [bound, from, to] : cases) {
        spheres->Bound = bound;
        Vector3 position{from, 0, 0};
        EXPECT_EQ(spheres->Collide(position, 0.25f), from != to);
        EXPECT_FLOAT_EQ(position.x, to);
    }
}

TEST_F(ChainBoneTest, AChainRestsOnAColliderUntilThatIsDisabled) {
    auto* shelf = CreateObject("Shelf")->AddComponent<ChainBoneCollider>();
    // A sphere of radius 20 centred at -20.5 has its top at -0.5, an almost flat floor below the
    // rope.
    shelf->Points = {{1, -20.5f, 0}};
    shelf->Radius = 20;
    chain_->Colliders = {shelf};
    HoldOutSideways();
    RunSeconds(4);
    EXPECT_GT(Bone("C")->Position().y, -0.7f);
    shelf->SetEnabled(false);
    RunSeconds(4);
    EXPECT_LT(Bone("C")->Position().y, -1.99f);
}

} // namespace
} // namespace Valdrenne::Game

/*
 * Steps camera controls by hand and compares the resulting pose of one scene camera with the place
 * the controls should have put it. The fixture owns the eye object and its camera; a test builds
 * its own followers, selector or sequence and hands them to Run. Run plays a scene frame before
 * each update, so game time advances between updates and fades and shakes can progress.
 */
#include "game/camera/CameraControlFallow.h"
#include "game/camera/CameraControlShake.h"
#include "support/Near.h"
#include "support/SceneTest.h"

namespace Valdrenne::Game {

namespace {

using Testing::IsNear;

class CameraRig : public Testing::SceneTest {
protected:
    static std::shared_ptr<CameraControlFallow> Following(Vector3 place) {
        auto follow = std::make_shared<CameraControlFallow>();
        SceneObject* target = CreateObject("Target");
        target->SetPosition(place);
        follow->SetTarget(target);
        return follow;
    }

    void Run(CameraControl& control, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            control.UpdateCamera(camera_, 1);
        }
    }

    // Declared before camera_, because members are initialised in that order and camera_ is added
    // to this object.
    SceneObject* eye_ = CreateObject("Eye");
    Camera* camera_ = eye_->AddComponent<Camera>();
};

TEST_F(CameraRig, TrailsItsTargetAndStopsWithoutOne) {
    RunFrames();
    const auto follow = Following(Vector3::Zero);
    follow->Target()->SetPosition({12, 0, 0});
    Run(*follow, 1);
    // From z = -9 along (1, -1.2, 1), the line of sight crosses the target's z = 0 at x = 1: one
    // frame has covered 1 of the 12 units.
    EXPECT_THAT(eye_->Position(), IsNear({-8, 12.6f, -9}, 0.01f));
    EXPECT_THAT(eye_->Forward(), IsNear(Vector3{1, -1.2f, 1}.Normalized()));

    DestroyImmediate(follow->Target());
    Run(*follow, 5);
    EXPECT_THAT(eye_->Position(), IsNear({-8, 12.6f, -9}, 0.01f));
}

TEST_F(CameraRig, CrossFadesOnGameTime) {
    const auto hero = Following(Vector3::Zero);
    const auto boss = Following({20, 0, 0});
    CameraControlSelector selector;
    selector.Add(hero);
    selector.Add(boss);
    selector.Select(hero, 0);
    Run(selector, 2);
    EXPECT_THAT(eye_->Position(), IsNear(hero->GetCameraPos()));

    selector.Select(boss, 1);
    Run(selector, 30);
    GameTime::SetScale(0);
    // Thirty frames take a fade of 1 to its middle. With the scale at 0, four times as many must
    // not move it, and then 35 more finish the remaining half.
    Run(selector, 120);
    EXPECT_NEAR(selector.Selectors[0]->Alpha, 0.5f, 0.02f);
    EXPECT_NEAR(selector.Selectors[1]->Alpha, 0.5f, 0.02f);

    GameTime::SetScale(1);
    Run(selector, 35);
    EXPECT_THAT(eye_->Position(), IsNear(boss->GetCameraPos()));
}

TEST_F(CameraRig, ShakesAddUpAndDieAway) {
    const auto follow = Following(Vector3::Zero);
    const auto shakes = std::make_shared<CameraControlShake>();
    CameraControlSequence rig;
    rig.Add(follow);
    rig.Add(shakes);
    RunFrames();
    shakes->Shake(0, 0.1f, 3, 3);
    shakes->Shake(1, 0.1f, 3, 3);
    // Three calls leave two actions to be checked below, both of which are added to the follower's
    // place.
    shakes->Shake(1, 0, 1, 0);
    Run(rig, 1);
    ASSERT_EQ(shakes->ShakeActions.size(), 2u);
    EXPECT_NEAR(shakes->ShakeActions[0].PosTarget.Length(), 3, 0.15f);
    const Vector3 sum = shakes->ShakeActions[0].Pos + shakes->ShakeActions[1].Pos;
    EXPECT_THAT(eye_->Position(), IsNear(follow->GetCameraPos() + sum));

    Run(rig, 35);
    EXPECT_LT(shakes->ShakeActions[0].PosTarget.Length(), 0.8f);
    Run(rig, 30);
    EXPECT_TRUE(shakes->ShakeActions.empty());
    EXPECT_THAT(eye_->Position(), IsNear(follow->GetCameraPos()));
}

} // namespace

} // namespace Valdrenne::Game

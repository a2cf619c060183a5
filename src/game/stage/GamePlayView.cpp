/*
 * Sets up the level's lights and camera rig and drives the camera after each frame. In the rig, a
 * selector switches between following the hero and following the boss, and a shake control is
 * added after it. PlayBoss works the selector, ShakeCamera feeds the shake, and UpdateCamera
 * applies the result to the game camera. For the lights, StartLights records the authored
 * intensities, from which UpdateBrightness works.
 */
#include "game/actor/Actor.h"
#include "game/camera/CameraObstacle.h"
#include "game/camera/GameCamera.h"
#include "game/client/Client.h"
#include "game/rules/GameSettings.h"
#include "game/stage/FallowObject.h"
#include "game/stage/GamePlay.h"
#include "game/stage/StageHeroLight.h"
#include "game/stage/TorchLight.h"
#include "game/ui/stage/UIBossName.h"
#include "game/ui/stage/UIStage.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

namespace {

constexpr float BossViewHeight = 3;
constexpr float BossViewDist = 5;
constexpr float BossFadeSeconds = 1;
constexpr float BossShowSeconds = 5;
constexpr float BossReleaseSeconds = 2; ///< From the camera's turning back until the actors move again.

} // namespace

void GamePlay::StartLights() {
    // Only lights found now are recorded, so one created later is not scaled.
    for (Light* light : Scene::FindComponents<Light>()) {
        Lights.push_back({light, light->Object()->GetComponent<TorchLight>(), light->Intensity});
    }
    UpdateBrightness();
}

void GamePlay::UpdateBrightness() {
    if (!Client::Instance) {
        return;
    }
    const float factor =
        GameSettings::Instance().LightLevelScale * static_cast<float>(Client::Instance->Settings.Brightness);
    for (const LightItem& item : Lights) {
        if (item.Light) {
            // Scaling starts from the authored intensity, not the current one, so repeated calls
            // do not add up: 2 with a factor of 0.5 gives 1 each time.
            item.Light->Intensity = factor * item.Intensity;
        }
        if (item.TorchLight) {
            item.TorchLight->Scale = factor;
        }
    }
}

void GamePlay::StartHeroLight() {
    const StageHeroLight* light = Scene::FindComponent<StageHeroLight>();
    if (!light) {
        return;
    }
    // The hero must be set before this runs, as he becomes the follower's target.
    auto* follower = Util::ObjectFunc::GetAddComponent<FallowObject>(light->Object());
    follower->Type = FallowObject::FallowType::Pos;
    follower->Target = Hero->Object();
    follower->Pos = GameSettings::Instance().HeroLightPos;
    follower->Speed = GameSettings::Instance().HeroLightSpeed;
}

void GamePlay::StartCamera() {
    CameraControlFallowHero = std::make_shared<Game::CameraControlFallow>();
    CameraControlFallowHero->SetTarget(Hero ? Hero->Object() : nullptr);

    CameraControlFallowBoss = std::make_shared<Game::CameraControlFallow>();
    CameraControlFallowBoss->TargetHeight = BossViewHeight;
    CameraControlFallowBoss->TargetDist = BossViewDist;
    CameraControlFallowBoss->SetTarget(nullptr);

    CameraControlFallow = std::make_shared<CameraControlSelector>();
    CameraControlFallow->Add(CameraControlFallowHero);
    CameraControlFallow->Add(CameraControlFallowBoss);
    // No fade for the first view, unlike the switches in the boss's introduction.
    CameraControlFallow->Select(CameraControlFallowHero, 0);

    CameraControlShakes = std::make_shared<CameraControlShake>();

    // Spawners take a non-null CameraControl as the sign that the level is set up, so the random
    // monsters must be shared out and the hero placed before they next look.
    CameraControl = std::make_shared<CameraControlSequence>();
    CameraControl->Add(CameraControlFallow);
    CameraControl->Add(CameraControlShakes);
}

void GamePlay::OnAfterFrame() {
    UpdateCamera();
    CameraObstacle::CheckAll();
}

void GamePlay::UpdateCamera() {
    const GameSettings& tuning = GameSettings::Instance();
    // While the flag is set, the tuning is copied every frame, so a changed setting shows at once.
    // The boss's view keeps the values from StartCamera.
    if (CameraControlFallowHero && tuning.FallowCameraUpdate) {
        CameraControlFallowHero->TargetHeight = tuning.FallowCameraTargetHeight;
        CameraControlFallowHero->TargetDir = tuning.FallowCameraTargetDir;
        CameraControlFallowHero->TargetDist = tuning.FallowCameraTargetDist;
        CameraControlFallowHero->Speed = tuning.FallowCameraSpeed;
    }
    if (CameraControl) {
        CameraControl->UpdateCamera(GameCamera::Camera(), 1);
    }
}

void GamePlay::ShakeCamera(const ShakeCameraParam& param) {
    if (CameraControlShakes) {
        CameraControlShakes->Shake(param);
    }
}

void GamePlay::PlayBoss() {
    StartRoutine(ProcPlayBoss());
}

Routine GamePlay::ProcPlayBoss() {
    // With several bosses, the camera and the name go to the first in the list.
    const auto found = std::ranges::find_if(Actor::Actors, [](const Actor* actor) { return actor && actor->IsBoss; });
    if (!CameraControlFallow || !CameraControlFallowBoss || found == Actor::Actors.end()) {
        co_return;
    }
    const Ref<Actor> boss = *found;
    CameraControlFallowBoss->SetTarget(boss->Object());
    CameraControlFallow->Select(CameraControlFallowBoss, BossFadeSeconds);
    UIBossName::Show(boss->MonsterData);
    // Paired with the release at the end. The actors stand still for 5 + 2 = 7 seconds, and the
    // camera's 1 second fade back falls within the last 2.
    Actor::Stop(true);
    UIStage::ShowBossHP(true);
    co_await WaitSeconds(BossShowSeconds);

    CameraControlFallow->Select(CameraControlFallowHero, BossFadeSeconds);
    co_await WaitSeconds(BossReleaseSeconds);
    Actor::Stop(false);
}

} // namespace Valdrenne::Game

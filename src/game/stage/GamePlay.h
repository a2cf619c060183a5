#pragma once

#include "common/records/Enums.h"
#include "game/camera/CameraControlFallow.h"
#include "game/camera/CameraControlShake.h"

#include <functional>
#include <span>

namespace Valdrenne::Engine {
class Light;
}

namespace Valdrenne::Game {

class Actor;
class BuffObject;
class TorchLight;

/// The controller of one level of a stage. It lives in the level's scene, so every level gets a fresh one.
class GamePlay final : public Component {
public:
    struct LightItem {
        Ref<Engine::Light> Light;
        Ref<Game::TorchLight> TorchLight;
        float Intensity = 0; ///< As authored.
    };

    /// The boosts that a shrine gives.
    enum class BuffType { HP, Stamina, Attack, Defense };

    /// How far the level has come. It may still end, once, from `Playing` or `Halted`.
    enum class LevelState {
        Playing, ///< The controls reach the hero, and the exit acts.
        Halted,  ///< Play has stopped, but the hero's death or giving up still ends the level.
        Leaving, ///< The exit was taken, and the next level has begun to load.
        Ended,   ///< The result shows: after the hero's death, the last exit or a race's exit.
        GaveUp,  ///< The result shows, since the player confirmed giving up.
    };

    static inline Ref<GamePlay> Instance;

    /// Makes the controller, which sets the level up on its first frame and then runs `start`.
    static void Play(std::function<void()> start);

    std::function<void()> OnStart;
    std::shared_ptr<CameraControlSequence> CameraControl; ///< The root of the rig.
    std::shared_ptr<CameraControlSelector> CameraControlFallow;
    std::shared_ptr<Game::CameraControlFallow> CameraControlFallowHero;
    std::shared_ptr<Game::CameraControlFallow> CameraControlFallowBoss;
    std::shared_ptr<CameraControlShake> CameraControlShakes;
    Ref<Actor> Hero;
    std::vector<LightItem> Lights;

    LevelState State() const { return state_; }
    bool Playing() const { return state_ == LevelState::Playing; }
    /// Halts play without ending the level, or takes it up again. A level that has ended stays so.
    void SetPlaying(bool playing);
    /// Whether the player has confirmed giving up, which ended the level.
    bool DoGoOut() const { return state_ == LevelState::GaveUp; }

    // Without a hero these give zero, and `HeroDir` the world's forward.
    Vector3 HeroPos() const;
    Vector3 HeroDir() const;
    Vector3 HeroBodyPos() const;
    float HeroHPGauge() const;
    float HeroStaminaGauge() const;
    /// The share of their HP that all bosses together have left; 0 without one.
    float BossHPGauge() const;

    // ---- GamePlay.cpp: the course of the level

    void StartStage() { SetPlaying(true); }
    /// Shares the level's random monsters out among the random spawn points.
    void StartMonser();
    /// Puts a monster on the floor below `pos`.
    void Spawn(int id, bool boss, Vector3 pos, Quaternion rot);
    void Die(Actor* actor);
    /// The floor's exit: on to the next level, or to the result.
    void EndStage();
    /// Asks whether to give up.
    void OnGoOut();
    void StageEnd(bool clear);

    // ---- GamePlayView.cpp: camera and lights

    /// Starts the boss's introduction, during which every actor stands still.
    void PlayBoss();
    void UpdateBrightness();
    void ShakeCamera(float time, float step, float pos, float rot) { ShakeCamera({time, step, pos, rot}); }
    void ShakeCamera(const ShakeCameraParam& param);
    void UpdateCamera();

    // ---- GamePlayRewards.cpp: drops and pickups

    /// With the chance `rate`, makes `count` weighted picks among the reward rows of that type and id. They land
    /// within `range`.
    void DropItems(Vector3 pos, std::string_view type, int id, float rate, int count, float range);
    void DropItems(Vector3 pos, std::span<const int> itemids, float range);
    /// `value` and `count` are a pickup's `RewardValue` and `RewardCount`.
    void TakeReward(RewardType type, int value, int count, Vector3 pos);
    void TakeBuff(const BuffObject& shrine);
    /// Floats the item's icon, with its name or amount, over a point.
    void ShowIconItem(Vector3 pos, int itemid, int count);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void StartLights();
    void StartHero();
    void StartHeroLight();
    void StartCamera();
    Routine ProcPlayBoss();
    void GiveUp();
    void TakeHP(int size, Vector3 pos);
    void TakeItem(int itemid, int count, std::string_view sound, Vector3 pos);
    bool CanEnd() const { return state_ == LevelState::Playing || state_ == LevelState::Halted; }
    /// Moves to `state` unless the level has ended already, and tells whether it did.
    bool End(LevelState state);

    LevelState state_ = LevelState::Playing;
};

} // namespace Valdrenne::Game

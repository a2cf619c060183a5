#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/rules/GameEvent.h"

namespace Valdrenne::Game {

/// The display of a running stage: gauges, the stage's name, and the controls on the screen.
class UIStage final : public Component {
public:
    static void Describe(TypeBuilder<UIStage>& type);

    Ref<SceneObject> StageName;
    Ref<SceneObject> HeroHP;
    Ref<SceneObject> HeroStamina;
    Ref<SceneObject> BossHP;
    Ref<SceneObject> Attack1;
    Ref<SceneObject> Attack2;
    Ref<SceneObject> Attack3;

    /// The gauge fills up from empty.
    static void ShowBossHP(bool show);
    /// Once on each device.
    static void ShowTips();

    // These reach the hero only while the level is being played.
    void OnMoveDrag(Vector2 move);
    void OnMoveUp();
    void OnAttack1();
    void OnAttack2();
    void OnAttack3();
    void OnGuardOn();
    void OnGuardOff();
    void OnDodge();

    void OnMenu();
    void OnGoOut();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent::Event event);

    void UpdateUI() const;
    void ResetGauges() const;

    Vector2 held_; ///< Where the on-screen stick points.
};

} // namespace Valdrenne::Game

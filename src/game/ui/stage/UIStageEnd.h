#pragma once

#include "base/reflect/Type.h"
#include "common/records/GameData.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The result of a stage: victory or defeat, then the loot and the experience being counted up.
class UIStageEnd final : public Component {
public:
    static void Describe(TypeBuilder<UIStageEnd>& type);

    float ExpTimeSpeed = 1; ///< The remaining count shrinks by a factor of e in each 1 / `ExpTimeSpeed` game seconds.

    bool Clear = false;
    int Exp = 0; ///< The hero's total before the stage.
    int AddExp = 0;
    std::vector<ItemData> Rewards;
    bool GoLobby = false; ///< OK has been pressed.

    Ref<SceneObject> GameClear;
    Ref<SceneObject> GameOver;
    Ref<SceneObject> Result;
    Ref<SceneObject> ExpValue;
    Ref<SceneObject> LevelValue;
    Ref<SceneObject> LevelExpSlide;
    Ref<SceneObject> RewardList;
    Ref<SceneObject> RewardListItem; ///< The template of the list's entries.
    Ref<SceneObject> Menu;

    static void Show(bool clear, int exp, int addexp, std::vector<ItemData> rewards);

    void OnOK();

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(ResultProc()); }

    Routine ResultProc();
    Routine CountUpProc();
    void ShowVerdict() const;
    void ShowRewards() const;
    /// The state once that much of `AddExp` has been counted.
    void ShowExp(int counted) const;
};

} // namespace Valdrenne::Game

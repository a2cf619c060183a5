#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The lobby's main screen: the way to every page, with a mark on those that hold something new.
class UILobby final : public Component {
public:
    static void Describe(TypeBuilder<UILobby>& type);

    /// Refreshes the marks, if the screen is up.
    static void UpdateData();
    void UpdateUI();

    void OnNotify();
    void OnStatus();
    void OnInven();
    void OnSkill();
    void OnRace();
    void OnSave();
    void OnSettings();
    void OnAchievement();
    void OnDiscord();
    void OnLeaderboard();

    Ref<SceneObject> Notify;
    Ref<SceneObject> StatusNew;
    Ref<SceneObject> SkillNew;
    Ref<SceneObject> InvenNew;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

} // namespace Valdrenne::Game

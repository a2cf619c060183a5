/*
 * Holds the scene objects of the status page and the handlers of its upgrade and reset buttons.
 * Drawing is split in two, the single values and the list rows, and both halves run again after
 * each answer from the server.
 */
#pragma once

#include "common/records/GameData.h"
#include "game/ui/pages/LobbyPage.h"

namespace Valdrenne::Game {

/// The hero's level and combat values, and the statuses that points are spent on.
class UIStatus final : public LobbyPage {
public:
    static void Describe(TypeBuilder<UIStatus>& type);

    void OnUpgradeStatus(SceneObject* button);
    void OnStatusReset();

    Ref<SceneObject> LevelValue;
    Ref<SceneObject> ExpValue;
    Ref<SceneObject> ExpSlide;
    Ref<SceneObject> HPValue;
    Ref<SceneObject> StaminaValue;
    Ref<SceneObject> AttackValue;
    Ref<SceneObject> DefenseValue;
    Ref<SceneObject> MoveValue;
    Ref<SceneObject> StatusPointsValue;
    Ref<SceneObject> StatusList;
    Ref<SceneObject> StatusListItem;
    Ref<SceneObject> StatusReset;
    Ref<SceneObject> StatusResetPriceValue;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    // Static and able to take a null page, since the client's data must be updated even if the
    // page closed before the answer came.
    static void TakeStatus(UIStatus* page, const std::vector<StatusData>& status);
    void BuildRows();
    void DrawValues();
    // Refreshes the rows that BuildRows made, without adding or removing any.
    void DrawRows();
};

} // namespace Valdrenne::Game

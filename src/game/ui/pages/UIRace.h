#pragma once

#include "game/ui/controls/UIInfiniteScrollItem.h"
#include "game/ui/pages/LobbyPage.h"

namespace Valdrenne::Game {

/// The ladder of Race levels, and the way into the next one.
class UIRace final : public LobbyPage {
public:
    static void Describe(TypeBuilder<UIRace>& type);

    void OnEnter();
    void UpdateLevelListItem(UIInfiniteScrollItem* item);

    Ref<ListView> LevelList;
    Ref<SceneObject> InfoText;
    Ref<SceneObject> RewardItem;
    Ref<SceneObject> Enter;
    bool DoEnter = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
};

} // namespace Valdrenne::Game

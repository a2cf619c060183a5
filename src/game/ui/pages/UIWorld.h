#pragma once

#include "engine/ui/PagedView.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The choice of a stage: a pager of cards. A card's place is that of its row in the stage table, so the rows of
/// type "Stage" must come first there.
class UIWorld final : public Component {
public:
    static void Describe(TypeBuilder<UIWorld>& type);

    void UpdateUI();
    void UpdateStageList();
    void UpdateStageListItems();
    /// Turns the pager to the stage, which becomes the selected one when the pager settles.
    void SetSelectStage(int id);

    void OnStage(SceneObject* obj);
    void OnSelectStage(int cen, int sel);
    void OnEnter();
    void OnClose();

    Ref<SceneObject> StageName;
    Ref<SceneObject> StageList;
    Ref<SceneObject> StageListItem;
    Ref<PagedView> StageListSelect;
    Ref<SceneObject> Enter;
    int SelectStageID = 0;
    bool DoEnter = false; ///< A stage is being entered, so further presses do nothing.

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void EnterStage(int level);
};

} // namespace Valdrenne::Game

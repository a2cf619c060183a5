#pragma once

#include "common/records/GameData.h"
#include "game/ui/pages/LobbyPage.h"

namespace Valdrenne::Game {

/// The three save slots, and starting afresh.
class UISave final : public LobbyPage {
public:
    static void Describe(TypeBuilder<UISave>& type);

    /// How long ago, in the largest unit that has passed at least once.
    static std::string GetAgeText(std::int64_t ticks);

    void OnFile(SceneObject* row);
    void OnNew();
    void OnLoad();
    void OnSave();

    Ref<SceneObject> File; ///< Holds the slots' rows. Each row's tag has its number, and its level as `LongID`.
    Ref<SceneObject> Load;
    int SelectNum = 1;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void RequestSummaries();
    void FillRow(int slot, const std::optional<SaveGameData>& summary);
    void MarkSelection();
};

} // namespace Valdrenne::Game

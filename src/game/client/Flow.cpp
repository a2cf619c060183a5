/*
 * Moves the game between the lobby and the stages. A load call starts a routine that ends what is
 * running, swaps the scene through `ChangeSceneProc`, starts the lobby or the stage in it and then
 * takes the loading screen down. For a stage, `LoadStage` stores the row, map and level before the
 * routine starts, because the loading text and `StartStage` read them from the members. The
 * callback travels along the same path and ends up with `GamePlay::Play`.
 */
#include "base/Text.h"
#include "game/client/Client.h"
#include "game/rules/GameSpeed.h"
#include "game/rules/GameUtil.h"
#include "game/sound/GameSound.h"
#include "game/stage/GamePlay.h"
#include "game/stage/RandomObject.h"
#include "game/stage/SpawnPoint.h"
#include "game/ui/GamePage.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIPanels.h"
#include "util/GameObjectPool.h"

namespace Valdrenne::Game {
namespace {

// Spaces and commas both separate, and parts that are not numbers are skipped: "101, 102 x" gives
// 101 and 102. An id listed twice stays in the list twice.
std::vector<int> ParseIDs(std::string_view text) {
    const std::string commaSeparated = Text::ReplaceAll(text, " ", ",");
    std::vector<int> ids;
    for (const std::string_view part : Text::Split(commaSeparated, ',')) {
        if (const std::optional<int> id = Text::ParseNumber<int>(part)) {
            ids.push_back(*id);
        }
    }
    return ids;
}

/// Null unless the level has a row that names a scene.
TableMap::Row FindMap(const TableStage::Row& stage, int level) {
    // The predicate tests `stage` too, so an empty stage matches no row and callers need no check
    // of their own.
    TableMap::Row map = Tables::Instance().TableMap.Find(
        [&](const TableMap::Data& row) { return stage && row.ID == stage->ID && row.Level == level; });
    return map && !map->Map.empty() ? map : nullptr;
}

void ShowLoadingScreen(const std::string& text) {
    UILoading::Show(true);
    UILoading::SetText(text);
}

void ShowBasePage(GamePageID page) {
    UIPanel::CloseAll();
    GamePage::Instance().SetBasePage(page);
}

} // namespace

// `scene` is taken by value because the routine outlives the call that made it; a reference could
// dangle after the first wait.
Routine Client::ChangeSceneProc(std::string scene) {
    co_await WaitRealSeconds(SettleSeconds);
    co_await LoadAssetScene(std::move(scene), true);
    // These shared pointers keep the last scene's assets in use, so they are dropped before
    // `ReleaseUnused` looks for assets to free.
    preloaded_.clear();
    Assets::ReleaseUnused();
    co_await WaitRealSeconds(SettleSeconds);
    GameObjectPool::Clear();
}

// --- The lobby

void Client::LoadLobby(bool showloading) {
    StartSequence(LoadLobbyProc(showloading));
}

Routine Client::LoadLobbyProc(bool showloading) {
    if (showloading) {
        ShowLoadingScreen("");
    }
    // The lobby can be entered from a stage or from the lobby itself, so both are ended without a
    // look at `State`.
    EndLobby();
    EndStage();
    co_await ChangeSceneProc("Lobby");
    StartLobby();
    // Also takes down a loading screen that was already up when `showloading` was false.
    UILoading::Show(false);
}

void Client::StartLobby() {
    State = GameState::Lobby;
    ShowBasePage(GamePageID::Lobby);
    GameSpeed::Instance().StartLobby();
    GameSound::Instance().StartLobby();
}

void Client::EndLobby() {
    GameSpeed::Instance().EndLobby();
    GameSound::Instance().EndLobby();
}

// --- Stages

void Client::LoadStage(int stageid, int level, bool loading) {
    // Starts a fresh run, so items, experience and random objects are cleared here. The overload
    // below leaves them alone, which carries them from level to level. An unknown id changes
    // nothing.
    if (TableStage::Row stage = Tables::Instance().TableStage.Get(stageid)) {
        TakeItems.clear();
        StageExp = 0;
        RandomObject::Clear();
        LoadStage(nullptr, std::move(stage), level, loading);
    }
}

void Client::LoadStage(Action callback, TableStage::Row stage, int level, bool loading) {
    const TableMap::Row map = FindMap(stage, level);
    // Without a map the current stage stays as it is, and the callback is dropped without being
    // called.
    if (!map) {
        return;
    }
    CurStageData = std::move(stage);
    CurMapData = map;
    CurStageLevel = level;
    RandomMonsterIDs = ParseIDs(map->RandomMonsterIDs);
    RandomMonsterCount = map->RandomMonsterCount;
    // Counted per level, unlike `StageExp`, which only a fresh run resets.
    KillMonster = 0;
    StartSequence(LoadStageProc(std::move(callback), map->Map, loading));
}

// An `s` of 0 means the next level: from level 3, 0 loads level 4, while 7 loads level 7.
void Client::LoadStageNextLevel(int s, Action callback, bool loading) {
    LoadStage(std::move(callback), CurStageData, s == 0 ? CurStageLevel + 1 : s, loading);
}

bool Client::HasStageLevel(int level) const {
    return FindMap(CurStageData, level) != nullptr;
}

void Client::CheatNextStage(int s) {
    const int level = s == 0 ? CurStageLevel + 1 : s;
    // A jump to a level that does not exist would never end, and so block all later ones.
    if (Dev() && !DoCheatNextStage && HasStageLevel(level)) {
        // Bars a second jump until the callback of this one has run.
        DoCheatNextStage = true;
        LoadStage([this] { DoCheatNextStage = false; }, CurStageData, level, true);
    }
}

Routine Client::LoadStageProc(Action callback, std::string scene, bool loading) {
    if (loading) {
        ShowLoadingScreen(GetStageText());
    }
    EndLobby();
    // Not `EndStage`, which would also clear the random objects that are carried to the next
    // level.
    EndLevel();
    co_await ChangeSceneProc(std::move(scene));
    StartStage(std::move(callback));
    UILoading::Show(false);
}

void Client::StartStage(Action callback) {
    if (!CurStageData) {
        return;
    }
    State = GameState::Stage;
    levelEnded_ = false;
    // Needs the new scene in place, since it looks for the spawn points in it.
    PreloadResources();
    UpdateSettings();
    GameSpeed::Instance().StartStage();
    GameSound::Instance().StartStage();
    ShowBasePage(GamePageID::Stage);
    // Comes after `ShowBasePage`, which closes all panels and would take this one down again.
    if (CurStageLevel == 1) {
        UIPanels::StageStart.Show(true);
    }
    SendStageStart(CurStageData->ID, CurStageLevel);
    GamePlay::Play(std::move(callback));
}

void Client::EndStage() {
    RandomObject::Clear();
    EndLevel();
}

void Client::EndLevel() {
    GameSpeed::Instance().EndStage();
    GameSound::Instance().EndStage();
}

// Makes and destroys one copy of each template, so that the work of its first use is done before
// play starts. `preloaded_` holds on to the asset until the next scene change and keeps a model
// shared by several spawn points from being warmed up twice.
void Client::PreloadResources() {
    const auto warmUp = [this](const std::shared_ptr<Asset>& asset) {
        const auto original = std::dynamic_pointer_cast<Template>(asset);
        if (original && std::ranges::find(preloaded_, asset) == preloaded_.end()) {
            preloaded_.push_back(asset);
            DestroyImmediate(Instantiate(original));
        }
    };
    for (const SpawnPoint* point : Scene::FindComponents<SpawnPoint>()) {
        const TableMonster::Row monster = Tables::Instance().TableMonster.Get(point->ID);
        const auto original = monster ? LoadAsset<Template>("Actor", monster->Model) : nullptr;
        if (!original) {
            return;
        }
        warmUp(original);
    }
    if (AssetDatas) {
        std::ranges::for_each(AssetDatas->LoadPath("Object"), warmUp);
    }
}

std::string Client::GetStageText() const {
    return CurStageData ? GameUtil::GetStageText(*CurStageData, CurStageLevel) : std::string();
}

} // namespace Valdrenne::Game

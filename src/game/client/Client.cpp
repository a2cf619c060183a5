/*
 * Starts the application and drives its frames. Creation publishes the instance, lists the tables
 * and copies the configuration. The first frame loads the tables and settings, and then starts
 * either the title or the refusal. After that each frame updates the popups and the session before
 * it raises the `Updater` events that other code hangs on. The title, lobby and stage share one
 * sequence slot, so that only one of them runs at a time.
 */
#include "game/client/Client.h"

#include "base/Clock.h"
#include "base/Config.h"
#include "base/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Application.h"
#include "game/client/Launch.h"
#include "game/rules/GameSettings.h"
#include "game/rules/GameUtil.h"
#include "game/stage/GamePlay.h"
#include "game/ui/GamePage.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIPanels.h"
#include "game/ui/UIPopupManager.h"
#include "game/ui/stage/UIWorldPos.h"
#include "net/tcp/SessionClientTCP.h"
#include "util/GameObjectPool.h"
#include "util/Updater.h"

namespace Valdrenne::Game {

void Client::Describe(TypeBuilder<Client>& type) {
    type.Field("AssetDatas", &Client::AssetDatas);
    type.Field("AudioMixer", &Client::AudioMixer);
    type.Field("Tuning", &Client::Tuning);
    type.Field("UI", &Client::UI);
}

bool Client::Dev() {
    // False as long as there is no client or it has no `AssetDatas`.
    return Instance && Instance->AssetDatas && Instance->AssetDatas->Dev;
}

std::string Client::Version() {
    return Instance && Instance->AssetDatas ? Instance->AssetDatas->Version : std::string();
}

std::int64_t Client::ServerTimeNow() const {
    return Clock::Local() + ServerTimeNowSpan;
}

void Client::SetServerTimeNow(std::int64_t ticks) {
    // Only the difference is stored, so server time runs on with the local clock between calls. If
    // the server says 1000 when the clock reads 400, the span is 600, and at 450 the server time
    // is 1050. A negative time counts as 0.
    ServerTimeNowSpan = std::max<std::int64_t>(ticks, 0) - Clock::Local();
}

void Client::ExitGame() {
    Application::Quit();
}

void Client::StartGame() {
    UpdateLevel();
    UpdateStatusPoints();
}

// One press does one thing, the first that applies: it closes a popup, else goes back a page, else
// acts by state. While one of the panels tested first is showing, the key is ignored.
void Client::OnEsc() {
    if (UIPanels::Wait.IsShow() || UIPanels::Loading.IsShow() || UIPanels::StageEnd.IsShow() ||
        UIPanels::LoginPopup.IsShow()) {
        return;
    }
    GamePage& pages = GamePage::Instance();
    if (UIPopupManager::HavShowPopup()) {
        UIPopupManager::HidePopup();
    } else if (pages.HavBackPage()) {
        pages.BackPage();
    } else if (State == GameState::Lobby) {
        pages.ChangePage(GamePageID::Settings);
    } else if (State == GameState::Stage) {
        if (GamePlay::Instance) {
            GamePlay::Instance->OnGoOut();
        }
    } else {
        // Only the title is left here. Any answer but yes leaves the game running.
        UIMessageBox::Show(UIMessageBox::ShowType::YesNo, GameUtil::GetString("quit"),
                           [](UIMessageBox::RetType result) {
                               if (result == UIMessageBox::RetType::Yes) {
                                   Application::Quit();
                               }
                           });
    }
}

void Client::OnCreate() {
    // The static helpers, such as `Dev` and `LoadAsset`, answer through `Instance` and give only
    // their defaults until it is set.
    Instance = this;
    Scene::KeepAcrossScenes(Object());
    Application::OnPause().Subscribe(this, &Client::OnApplicationPause);

    // The names must be listed before the first frame, which loads the tables.
    for (const Tables::File& file : Tables::Instance().Files()) {
        TableNames.push_back(TableName::Add(file.Table, file.Name));
    }
    Configure();
}

void Client::Configure() {
    const Config& config = Config::Current();
    Server = static_cast<ServerType>(config.Server);
    DevLoginID = config.DevLoginID;
    GoogleLeaderboardID_Level = config.LeaderboardID;
    TableEncrypt = config.TableEncrypt;
    TABLE_KEY = config.TableKey;
    // With no store configured, `TablePatchURL` keeps its value, which is empty by default and
    // means no patch.
    if (!config.TableStoreURL.empty()) {
        TablePatchURL = config.TableStoreURL + "/Valdrenne/Tables/{0}.txt";
    }

    if (AssetDatas) {
        AssetDatas->MarketURL = config.MarketURL;
        AssetDatas->Version = config.Version;
        AssetDatas->Dev = config.Dev;
        AssetDatas->UseBundle = config.UseBundle;
        // Listing the built-in assets here lets `LoadAsset` find them by the first frame.
        AssetDatas->Collect();
    }
}

void Client::OnFirstFrame() {
    Application::SetNeverSleep(true);
    // A game that cannot start may have no usable data folder, or another game's: it reads and writes nothing there.
    const std::optional<std::string>& refusal = Launch::Refusal();
    if (!refusal) {
        Log::Info(Application::DataFolder().string());
    }
    GameObjectPool::Start();
    LoadTables();
    // A refused start takes `InitSettings` in place of `StartSettings`, and its return skips
    // `StartGame` and `LoadTitle`, so the sign-in is never reached from here.
    if (refusal) {
        InitSettings();
        UpdateSettings();
        StartSequence(RefusalProc(*refusal));
        return;
    }
    StartSettings();
    StartGame();
    LoadTitle();
}

void Client::OnFrame() {
    UIWorldPos::UpdatePosAll();
    UIPopupManager::UpdatePopup(GamePage::Instance().IsBasePage() && !UILoading::IsShow());
    // A copy, since a callback may replace the session that is running it.
    if (const std::shared_ptr<Net::SessionClientTCP> session = Session) {
        session->Update();
    }
    // Comes after the session's update, so subscribers already see what this frame's answers
    // changed.
    Updater::OnUpdate.Raise();
}

void Client::OnPhysicsStep() {
    Updater::OnFixedUpdate.Raise();
}

void Client::OnAfterFrame() {
    Updater::OnLateUpdate.Raise();
}

void Client::OnDestroyed() {
    // The subscription refers to this object and must end with it, or a later pause would call a
    // client that no longer exists.
    Application::OnPause().Unsubscribe(this, &Client::OnApplicationPause);
    Session.reset();
}

void Client::OnApplicationPause(bool paused) {
    if (paused) {
        // No frame may come for a long while, and an unacknowledged answer would be resent until the server gives up.
        if (Session) {
            Session->FlushHeld();
        }
        return;
    }
    Log::Info("ResetRecvTime");
    if (Session) {
        Session->ResetCheckTime();
    }
}

// The old sequence is stopped before the loading state is cleared, so it cannot write to it again.
// The new one starts last, because it may set that state itself.
void Client::StartSequence(Routine sequence) {
    sequence_.Stop();
    LoadingProgress = nullptr; // It may have been in the middle of a load.
    LoadingText.clear();
    sequence_ = StartRoutine(std::move(sequence));
}

} // namespace Valdrenne::Game

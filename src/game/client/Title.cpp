/*
 * Takes the player from the title screen into the game. TitleProc shows the logo, patches the
 * tables and then picks an id, either the developer's or one from the login popup. AuthServer
 * connects and authenticates with that id, and AuthServerResult stores the received record and
 * loads the first stage or the lobby. TitleRefreshProc goes back to the lobby with the record
 * already held, without a new login.
 */
#include "base/Log.h"
#include "common/records/GameValue.h"
#include "engine/platform/Application.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/GamePage.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"
#include "game/ui/pages/UILoginPopup.h"
#include "game/ui/pages/UITitle.h"

namespace Valdrenne::Game {
namespace {

// Takes the key of a string, not the sentence itself.
void ShowStatus(std::string_view key) {
    UITitle::ShowText(GameUtil::GetString(key));
}

} // namespace

void Client::LoadTitle() {
    State = GameState::Title;
    StartSequence(TitleProc());
}

void Client::LoadTitleRefresh() {
    State = GameState::Title;
    StartSequence(TitleRefreshProc());
}

Routine Client::TitleSceneProc() {
    // Whatever was under way has been cut short: nothing of it may cover the title, or come back with the back key.
    DoCheatNextStage = false;
    GameUtil::ShowLoading(false);
    GamePage::Instance().SetBasePage(GamePageID::None);

    UIPanel::CloseAll();
    // Comes after the panels are closed, so that assets only they were using can be released too.
    Assets::ReleaseUnused();
    co_await Scene::Load("Title");
}

Routine Client::TitleProc() {
    co_await TitleSceneProc();

    UIPanels::CI.Show(true);
    co_await WaitRealSeconds(LogoSeconds);
    UIPanels::CI.Show(false);
    UIPanels::Title.Show(true);
    if (Dev()) {
        UIPanels::Dev.Show(true);
    }
    co_await NextFrame();

    ShowStatus("PatchTable");
    // Waited for before the login, so that the game is entered with the tables already patched.
    co_await TablePatchProc();

    ShowStatus("SocialLogin");
    // Developer builds and the Windows editor skip the popup and use the fixed DevLoginID.
    if (Dev() || Application::Platform() == RuntimePlatform::WindowsEditor) {
        AuthServer(DevLoginID);
    } else {
        ShowLogin();
    }
}

Routine Client::TitleRefreshProc() {
    co_await TitleSceneProc();

    UIPanels::Title.Show(true);
    StartGame();
    ShowStatus("Start");
    LoadLobby(false);
}

// The sentence is taken by value because the routine still needs it after the scene has loaded,
// when a caller's string could be gone.
Routine Client::RefusalProc(std::string sentence) {
    co_await TitleSceneProc();
    UIMessageBox::Show(UIMessageBox::ShowType::OK, sentence, [this](UIMessageBox::RetType) { ExitGame(); });
}

void Client::ShowLogin() {
    using Option = UILoginPopup::Option;
    UILoginPopup::Show(static_cast<Option>(Settings.LoginSelect), [this](Option option) {
        // Saved before the sign-in is tried, so the popup offers this choice next time even if the
        // sign-in fails. The number is the option's place in the enum, so reordering Option would
        // change what stored settings mean.
        Settings.LoginSelect = static_cast<int>(option);
        SaveSettings();

        if (option == Option::Google) {
            GoogleAuth(std::bind_front(&Client::OnSignIn, this));
        } else if (option == Option::Apple) {
            Log::Info("UILoginPopup Apple 1");
            AppleAuth([this](bool success, const std::string& id) {
                Log::Info("UILoginPopup Apple 2");
                if (success) {
                    Log::Info("UILoginPopup Apple 3 "); // The id is a credential, and stays out of the log.
                }
                OnSignIn(success, id);
            });
        } else if (option == Option::Guest) {
            AuthServer(Settings.GuestID);
        }
    });
}

void Client::OnSignIn(bool success, const std::string& id) {
    if (success) {
        AuthServer(id);
    } else {
        ShowErrorAndQuit("socialloginfailed");
    }
}

void Client::ShowErrorAndQuit(std::string_view key) {
    UIMessageBox::Show(UIMessageBox::ShowType::OK, GameUtil::GetString(key),
                       [this](UIMessageBox::RetType) { ExitGame(); });
}

// The wait panel goes up once here and has to come down on both ways out: when the connection
// fails, and when the Auth answer arrives. An empty id returns before the panel is shown.
void Client::AuthServer(const std::string& id) {
    if (id.empty()) {
        return;
    }
    ShowStatus("Connect");
    GameUtil::ShowWait(true);
    // The id is captured as a copy, since the caller's string need not last until the connection
    // is made.
    ConnectServer([this, id](bool connected) {
        if (!connected) {
            GameUtil::ShowWait(false);
            ShowErrorAndQuit("connectfailed");
            return;
        }
        ShowStatus("Auth"); // The wait panel stays up.
        SendAuth(id, [this](const Packet::Auth::Res& res) {
            GameUtil::ShowWait(false);
            // The server's time is taken over before the result is handled, and from a refusal as
            // well.
            SetServerTimeNow(res.ServerTimeNow);
            AuthServerResult(res.ResCode, res.GameData);
        });
    });
}

void Client::AuthServerResult(Result res, const std::optional<Common::GameData>& gamedata) {
    // Tested first, because a refusal without a record would otherwise end as AuthFailed and never
    // lead the player to the store.
    if (res == Result::InvalidVersion) {
        ShowStatus("InvalidVersion");
        UIMessageBox::Show(UIMessageBox::ShowType::OK, GameUtil::GetString("InvalidVersion"),
                           [this](UIMessageBox::RetType) { ShowMarket(); });
        return;
    }
    // The second test protects the dereference below, whatever the code says.
    if (res != Result::Success || !gamedata) {
        ShowStatus("AuthFailed");
        return;
    }

    // The record must be in place before StartGame and IsBeginner are called.
    GameData = *gamedata;
    StartGame();
    ShowStatus("Start");
    if (IsBeginner()) {
        // Cleared before the stage is loaded, so the first stage is not chosen again on account of
        // the same flag.
        SetIsBeginner(false);
        LoadStage(GameValue::StageIDFirst, 1, false);
    } else {
        SendGetSuggestions();
        LoadLobby(false);
    }
}

} // namespace Valdrenne::Game

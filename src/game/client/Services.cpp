/*
 * Connects the client to what the platform offers: sign-in, achievements, leaderboards, reviews,
 * links and Android's system objects. Calls go through the shared PlatformServices, whose members
 * may be null, so each use is preceded by a check and a missing service usually means that nothing
 * happens. On Android, StartClipboardAndroid has to run before clipboard text can be read or set.
 */
#include "base/Singleton.h"
#include "engine/platform/Application.h"
#include "game/client/Client.h"
#include "game/client/PlatformServices.h"
#include "game/rules/GameUtil.h"

namespace Valdrenne::Game {
namespace {

bool IsAndroid() {
    return Application::Platform() == RuntimePlatform::Android;
}

/// Null unless the player is signed in to it.
GameService* SignedInService() {
    // The raw pointer is borrowed from PlatformServices and meant for use at once, not for
    // keeping.
    GameService* service = PlatformServices::Current().GameService.get();
    return service && service->IsSignedIn() ? service : nullptr;
}

// Null on other platforms even if a bridge has been filled in, so callers need no platform check
// of their own.
SystemBridge* AndroidBridge() {
    return IsAndroid() ? PlatformServices::Current().Bridge.get() : nullptr;
}

/// A report that fails is neither repeated nor shown.
void IgnoreResult(bool /*success*/) {}

void OpenLink(const std::string& url) {
    if (!url.empty()) {
        Application::OpenURL(url);
    }
}

std::string DiscordURL() {
    return GameUtil::GetConstValue("DiscordURL");
}

} // namespace

PlatformServices& PlatformServices::Current() {
    return Util::Singleton<PlatformServices>::Instance();
}

// --- Sign-in, achievements and leaderboards

bool Client::HasGameService() {
    return PlatformServices::Current().GameService != nullptr;
}

bool Client::HasAppleSignIn() {
    return PlatformServices::Current().AppleSignIn != nullptr;
}

// Without a game service the handler is called with a failure before this returns; otherwise it is
// called when the service reports back.
void Client::GoogleAuth(SignInHandler handler) {
    if (!handler) {
        return;
    }
    if (!HasGameService()) {
        handler(false, "");
        return;
    }
    GameService& service = *PlatformServices::Current().GameService;
    service.Activate(true);
    // The answer may come much later, so self is tested before it is used.
    service.SignIn([self = Ref(this), handler = std::move(handler)](bool success) {
        if (self) {
            // The id is read only after the sign-in, because GetSocialUserID gives an empty text
            // until the service counts as signed in.
            handler(success, success ? self->GetSocialUserID() : std::string());
        }
    });
}

// The platform passes the id to the handler itself, where GoogleAuth has to ask the service for
// it.
void Client::AppleAuth(SignInHandler handler) {
    if (handler && HasAppleSignIn()) {
        PlatformServices::Current().AppleSignIn(std::move(handler));
    }
}

std::string Client::GetSocialUserID() const {
    const GameService* service = SignedInService();
    return service ? service->UserID() : std::string();
}

void Client::ShowAchievements() {
    if (GameService* service = SignedInService()) {
        service->ShowAchievements();
    }
}

void Client::ShowLeaderboard() {
    if (GameService* service = SignedInService()) {
        service->ShowLeaderboards();
    }
}

void Client::SetAchievement(std::string_view id, double progress) {
    if (GameService* service = SignedInService()) {
        service->ReportProgress(id, progress, IgnoreResult);
    }
}

void Client::SetLeaderboard(std::int64_t score, std::string_view board) {
    if (GameService* service = SignedInService()) {
        service->ReportScore(score, board, IgnoreResult);
    }
}

// --- Reviews and links

void Client::ShowReviewAndroid() {
    StartRoutine(ShowReviewAndroidProc());
}

Routine Client::ShowReviewAndroidProc() {
    // The routine holds its own share, so the review object lives through both waits even if
    // PlatformServices changes meanwhile.
    const std::shared_ptr<ReviewFlow> review = PlatformServices::Current().Review;
    if (!IsAndroid() || !review) {
        co_return;
    }
    const std::shared_ptr<const Operation> request = review->Request();
    co_await request;
    // Launch shows what Request fetched, so a failed request ends the routine quietly.
    if (!request->Failed()) {
        co_await review->Launch();
    }
}

bool Client::HasMarket() const {
    return AssetDatas && !AssetDatas->MarketURL.empty();
}

bool Client::HasDiscord() const {
    return !DiscordURL().empty();
}

void Client::ShowMarket() {
    if (AssetDatas) {
        OpenLink(AssetDatas->MarketURL);
    }
}

// The link comes from the constants, where ShowMarket takes its own from AssetDatas.
void Client::ShowMarketAndroid() {
    if (IsAndroid()) {
        OpenLink(GameUtil::GetConstValue("MarketAndroid"));
    }
}

void Client::ShowDiscord() {
    OpenLink(DiscordURL());
}

// --- Android's own services

void Client::StartAndroidInfo() {
    if (SystemBridge* bridge = AndroidBridge()) {
        TelephonyManager = bridge->Create("android.telephony.TelephonyManager");
        if (TelephonyManager) {
            CountryIsoCode = TelephonyManager->CallForText("getSimCountryIso");
        }
    }
}

// The manager is fetched by work handed to the UI thread, so it may still be null when this
// returns. Until it is set, reading and setting text do nothing.
void Client::StartClipboardAndroid() {
    if (SystemBridge* bridge = AndroidBridge(); bridge && Activity) {
        bridge->RunOnUiThread([this] { ClipboardManager = Activity->CallForObject("getSystemService", "clipboard"); });
    }
}

// The handler runs in the work given to the UI thread, not in the caller's flow. It gets an empty
// text when the clipboard holds nothing, and is not called at all when the bridge, Activity or
// ClipboardManager is missing.
void Client::GetClipboardTextAndroid(std::function<void(const std::string& text)> handler) {
    if (SystemBridge* bridge = AndroidBridge(); bridge && Activity && ClipboardManager && handler) {
        bridge->RunOnUiThread([clipboard = ClipboardManager, handler = std::move(handler)] {
            const std::shared_ptr<BridgeObject> clip = clipboard->CallForObject("getText", "");
            handler(clip ? clip->CallForText("toString") : std::string());
        });
    }
}

void Client::SetClipboardTextAndroid(std::string text) {
    if (SystemBridge* bridge = AndroidBridge(); bridge && Activity && ClipboardManager) {
        // The work owns the text and a share of the manager, since it may run after this method
        // has returned.
        bridge->RunOnUiThread(
            [clipboard = ClipboardManager, text = std::move(text)] { clipboard->Call("setText", text); });
    }
}

} // namespace Valdrenne::Game

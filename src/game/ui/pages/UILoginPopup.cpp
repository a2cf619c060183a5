/*
 * Opens the sign-in panel with a starting choice and hands the final choice to a callback. Show
 * stores both in the popup, the first frame replaces a choice that is not offered, and OnLogin
 * reports the result and closes the panel.
 */
#include "game/ui/pages/UILoginPopup.h"

#include "engine/platform/Application.h"
#include "game/client/Client.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {
namespace {

using Option = UILoginPopup::Option;

// A number outside the enum, which Show(int) lets through, is not offered.
bool IsOffered(Option option) {
    switch (option) {
    case Option::Google: return Client::HasGameService() && Application::Platform() != RuntimePlatform::IPhone;
    case Option::Apple: return Client::HasAppleSignIn() && Application::Platform() != RuntimePlatform::Android;
    case Option::Guest: return true;
    }
    return false;
}

} // namespace

void UILoginPopup::Describe(TypeBuilder<UILoginPopup>& type) {
    type.Method("OnSelect", &UILoginPopup::OnSelect);
    type.Method("OnLogin", &UILoginPopup::OnLogin);
}

void UILoginPopup::Show(int select, Handler callback) {
    if (!callback) {
        return;
    }
    UIPanels::LoginPopup.Show(true);
    if (auto* popup = UIPanels::LoginPopup.GetComponent<UILoginPopup>()) {
        popup->Select = select;
        popup->CallBack = std::move(callback);
    }
}

void UILoginPopup::OnLogin() {
    // Empties CallBack before calling it, so a second press cannot report the choice again.
    if (const Handler callback = std::exchange(CallBack, nullptr)) {
        callback(static_cast<Option>(Select));
    }
    UIPanels::LoginPopup.Show(false);
}

void UILoginPopup::OnFirstFrame() {
    List = Util::ObjectFunc::FindComponentInGameObject<UISelector>(Object(), "List");
    Google = Object()->FindInTree("Google");
    Apple = Object()->FindInTree("Apple");
    Guest = Object()->FindInTree("Guest");
    GameUtil::SetActive(Google, IsOffered(Option::Google));
    GameUtil::SetActive(Apple, IsOffered(Option::Apple));

    if (!IsOffered(static_cast<Option>(Select))) {
        constexpr Option Options[] = {Option::Google, Option::Apple, Option::Guest};
        // Guest is always offered, so the search always finds something to dereference. On an
        // iPhone, Google (1) becomes Apple (2) if that sign-in is available, or else Guest (3).
        Select = static_cast<int>(*std::ranges::find_if(Options, IsOffered));
    }
    GameUtil::SetSelectorValue(List, Select);
}

} // namespace Valdrenne::Game

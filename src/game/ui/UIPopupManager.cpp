/*
 * Runs queues of popups, one per channel, from a shared map. Adding just queues a popup; the
 * per-frame `UpdatePopup` picks the one of smallest `Order`, shows it, and drops it once it
 * reports itself closed. The free functions find the channel by its id and pass the call on, and
 * the back key closes one popup through `HidePopup`.
 */
#include "game/ui/UIPopupManager.h"

#include <algorithm>

namespace Valdrenne::Game::UIPopupManager {
namespace {

Manager& Channel(std::string_view id) {
    return Managers[std::string(id)];
}

} // namespace

void Manager::AddPopup(std::shared_ptr<UIPopup> popup) {
    if (popup) {
        Popups.push_back(std::move(popup));
    }
}

void Manager::RemovePopup(const std::shared_ptr<UIPopup>& popup) {
    if (const auto found = std::ranges::find(Popups, popup); found != Popups.end()) {
        Popups.erase(found);
    }
}

void Manager::UpdatePopup(bool onBasePage) {
    if ((UpdateOnBasePage && !onBasePage) || Popups.empty()) {
        return;
    }
    // One that was just closed goes first, or a more urgent popup would have it shown, and answered, again later.
    const bool isClosed = Current && !Current->IsShow() && std::ranges::find(Popups, Current) != Popups.end();
    // `min_element` gives the first of equals, so among orders 5, 2, 2 the older 2 is shown. A
    // popup displaced by a more urgent one stays queued, and gets another `Show` when its turn
    // returns.
    if (const auto next = *std::ranges::min_element(Popups, {}, &UIPopup::Order); !isClosed && next != Current) {
        Current = next;
        next->Show();
    }
    // A popup that isn't shown right after its `Show` leaves the queue in this same call.
    if (Current && !Current->IsShow()) {
        RemovePopup(Current);
        Current = nullptr;
    }
}

void Manager::HidePopup() const {
    // The copy keeps the popup alive should `Hide` lead to its removal.
    if (const std::shared_ptr<UIPopup> popup = Current) {
        popup->Hide();
    }
}

void AddPopup(std::string_view id, std::shared_ptr<UIPopup> popup) {
    Channel(id).AddPopup(std::move(popup));
}

void RemovePopup(std::string_view id, const std::shared_ptr<UIPopup>& popup) {
    Channel(id).RemovePopup(popup);
}

void SetOrder(std::string_view id, int order) {
    Channel(id).Order = order;
}

void SetUpdateOnBasePage(std::string_view id, bool onBasePage) {
    Channel(id).UpdateOnBasePage = onBasePage;
}

int GetCount(std::string_view id) {
    return Channel(id).GetCount();
}

PopupList GetPopups(std::string_view id) {
    return Channel(id).GetPopups();
}

std::vector<Manager*> GetManagers() {
    std::vector<Manager*> sorted;
    for (auto& [id, manager] : Managers) {
        // `upper_bound` inserts after equals, so channels of the same `Order` stay in the map's
        // order of ids.
        sorted.insert(std::ranges::upper_bound(sorted, manager.Order, {}, &Manager::Order), &manager);
    }
    return sorted;
}

void UpdatePopup(bool onBasePage) {
    for (auto& [id, manager] : Managers) {
        manager.UpdatePopup(onBasePage);
    }
}

bool HavShowPopup() {
    return std::ranges::any_of(Managers, [](const auto& channel) { return channel.second.HavShowPopup(); });
}

void HidePopup() {
    const std::vector<Manager*> managers = GetManagers();
    if (const auto found = std::ranges::find_if(managers, &Manager::HavShowPopup); found != managers.end()) {
        (*found)->HidePopup();
    }
}

} // namespace Valdrenne::Game::UIPopupManager

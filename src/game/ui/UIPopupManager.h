#pragma once

#include "game/Prelude.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Valdrenne::Game {

/// A dialog that waits its turn. It leaves its queue once it is found closed.
class UIPopup : public std::enable_shared_from_this<UIPopup> {
public:
    virtual ~UIPopup() = default;

    virtual void Show() {}
    /// The back key.
    virtual void Hide() {}
    virtual bool IsShow() const { return false; }

    int Order = 0; ///< The smallest of a channel is shown first.
};

/// Queues of popups by channel. Each channel shows one at a time, and is made on its first mention.
namespace UIPopupManager {

using PopupList = std::vector<std::shared_ptr<UIPopup>>;

struct Manager {
    void AddPopup(std::shared_ptr<UIPopup> popup);
    void RemovePopup(const std::shared_ptr<UIPopup>& popup);
    int GetCount() const { return static_cast<int>(Popups.size()); }
    PopupList GetPopups() const { return Popups; }

    void UpdatePopup(bool onBasePage);
    bool HavShowPopup() const { return Current && Current->IsShow(); }
    void HidePopup() const;

    int Order = 0;                 ///< The back key goes to the smallest.
    bool UpdateOnBasePage = false; ///< Waits while a page or the loading screen is up.
    std::shared_ptr<UIPopup> Current;
    PopupList Popups; ///< Oldest first, `Current` included.
};

inline std::map<std::string, Manager, std::less<>> Managers;

void AddPopup(std::string_view id, std::shared_ptr<UIPopup> popup);
void RemovePopup(std::string_view id, const std::shared_ptr<UIPopup>& popup);
void SetOrder(std::string_view id, int order);
void SetUpdateOnBasePage(std::string_view id, bool onBasePage);
int GetCount(std::string_view id);
PopupList GetPopups(std::string_view id);
/// By rising `Order`.
std::vector<Manager*> GetManagers();

/// Call once a frame.
void UpdatePopup(bool onBasePage);
bool HavShowPopup();
/// Closes one shown popup: that of the first channel to have one.
void HidePopup();

} // namespace UIPopupManager

} // namespace Valdrenne::Game

/*
 * Sends the text of the input box to the server, and on the answer shows a confirmation and goes
 * back a page. An empty box sends nothing and leaves the page open.
 */
#include "game/ui/pages/UISuggestionsPopup.h"

#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/GamePage.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/Widgets.h"
#include "game/ui/pages/LobbyPage.h"

namespace Valdrenne::Game {

void UISuggestionsPopup::Describe(TypeBuilder<UISuggestionsPopup>& type) {
    type.Method("OnSend", &UISuggestionsPopup::OnSend);
    type.Method("OnClose", &UISuggestionsPopup::OnClose);
}

void UISuggestionsPopup::OnSend() {
    const std::string text = GameUtil::GetText(Msg);
    if (text.empty()) {
        return;
    }
    // The confirmation appears even if the page has gone in the meantime. Going back depends on
    // the page still being there, or it would close whichever page is open by then.
    Client::Instance->SendSuggestions(text, WaitForAnswer([page = Ref(this)](const auto&) {
                                          UIMessageBox::Show(UIMessageBox::ShowType::OK,
                                                             GameUtil::GetString("suggestions_ok"));
                                          if (page) {
                                              page->OnClose();
                                          }
                                      }));
}

void UISuggestionsPopup::OnClose() {
    GamePage::Instance().BackPage();
}

void UISuggestionsPopup::OnCreate() {
    Msg = Object()->FindInTree("Msg");
}

} // namespace Valdrenne::Game

/*
 * Lists the offered languages as rows and checks the one in use. Pressing a row stores its number
 * in the client's settings, saves and applies them, and moves the check.
 */
#include "game/ui/pages/UILanguage.h"

#include "base/Format.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/Widgets.h"
#include "game/ui/controls/UIListItem.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {
namespace {

/// With the numbers that `Settings::Language` stores.
constexpr std::pair<std::string_view, int> Offered[] = {
    {"English", 10}, {"Japanese", 22}, {"Korean", 23},     {"French", 14},     {"German", 15},
    {"Spanish", 34}, {"Italian", 21},  {"Vietnamese", 39}, {"Indonesian", 20},
};

} // namespace

void UILanguage::Describe(TypeBuilder<UILanguage>& type) {
    type.Inherits<LobbyPage>();
    type.Method("OnItem", &UILanguage::OnItem);
}

void UILanguage::OnItem(SceneObject* row) {
    if (const UIListItem* tag = UIListItem::Get(row)) {
        Client& client = *Client::Instance;
        // Sets the page's copy and the setting together, before the calls that save and apply the
        // settings.
        client.Settings.Language = SelectLangID = tag->ID;
        client.SaveSettings();
        client.UpdateSettings();
        MarkRows();
    }
}

void UILanguage::OnCreate() {
    List = Object()->FindInTree("List");
    ListItem = Object()->FindInTree("ListItem");
    GameUtil::SetActive(ListItem, false);
}

void UILanguage::OnFirstFrame() {
    SelectLangID = Client::Instance->Settings.Language;
    for (const auto& [name, number] : Offered) {
        if (SceneObject* row = Util::ObjectFunc::AddChild(List, ListItem)) {
            // The name only builds the key of the label: "French" gives "Lang_French", while the
            // row's tag gets 14.
            GameUtil::SetText(Util::ObjectFunc::FindGameObjectsInGameObject(row, "Text"),
                              GameUtil::GetString(Format("Lang_{0}", name)));
            UIListItem::Add(row)->ID = number;
        }
    }
    // Comes after the loop because it works through the tags set there.
    MarkRows();
}

void UILanguage::MarkRows() {
    for (const UIListItem* row : UIListItem::GetList(List)) {
        // A stored number that is not among those offered leaves every row unchecked.
        GameUtil::SetButtonCheck(row->Object(), row->ID == SelectLangID);
    }
}

} // namespace Valdrenne::Game

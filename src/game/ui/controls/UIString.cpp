/*
 * Fills labels with the text of a key. Components enter the static `List` on creation, and
 * UpdateAll walks it to rewrite them; single changes through SetText end in the same UpdateUI.
 */
#include "game/ui/controls/UIString.h"

#include "engine/ui/Label.h"
#include "game/rules/GameUtil.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

void UIString::Describe(TypeBuilder<UIString>& type) {
    type.Field("Default", &UIString::Default);
    type.Field("StrID", &UIString::StrID);
}

void UIString::SetText(SceneObject* object, std::string_view key) {
    if (object && !key.empty()) {
        auto* text = Util::ObjectFunc::GetAddComponent<UIString>(object);
        text->StrID = key;
        // Needed for a component that was there already, as its OnCreate does not run again.
        text->UpdateUI();
    }
}

void UIString::SetText(const std::vector<SceneObject*>& objects, std::string_view key) {
    for (SceneObject* object : objects) {
        SetText(object, key);
    }
}

void UIString::UpdateAll() {
    for (const UIString* text : List) {
        text->UpdateUI();
    }
}

void UIString::OnCreate() {
    List.push_back(this);
    UpdateUI();
}

void UIString::UpdateUI() const {
    auto* label = Object()->GetComponent<Label>();
    // While the string table is empty the label is left alone; UpdateAll can fill it in later.
    if (label && !StrID.empty() && Tables::Instance().TableString.Count() > 0) {
        label->SetText(Default ? GameUtil::GetString(StrID, label->Text()) : GameUtil::GetString(StrID));
    }
}

} // namespace Valdrenne::Game

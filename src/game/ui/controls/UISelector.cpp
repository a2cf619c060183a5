/*
 * Keeps a group of items in step with one selected value. Items join their selector when created
 * and leave when destroyed. SetValue stores the value, redraws the items and only then tells the
 * page's handler, whereas the first frame redraws them without telling it.
 */
#include "game/ui/controls/UISelector.h"

#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UISelector::Describe(TypeBuilder<UISelector>& type) {
    type.Field("Target", &UISelector::Target);
    type.Field("Select", &UISelector::Select);
    type.Field("Default", &UISelector::Default);
}

void UISelector::Validate(std::vector<std::string>& faults) const {
    Control::CheckHandlers(Target, {Select}, faults);
}

void UISelector::SetValue(int value) {
    // OnCreate copies `Default` into the value, so a value set before it runs survives.
    Default = value;
    value_ = value;
    UpdateUI();
    UpdateSelect();
}

void UISelector::Add(UISelectorItem* item) {
    Items.emplace_back(item);
}

void UISelector::Remove(UISelectorItem* item) {
    std::erase_if(Items, [item](const Ref<UISelectorItem>& each) { return each.Get() == item; });
}

void UISelector::UpdateUI() {
    // Showing one item may wake others, which join the list on the way.
    for (std::size_t index = 0; index < Items.size(); ++index) { // NOLINT(modernize-loop-convert)
        // An index stays usable when such an addition reallocates the list, where an iterator
        // would dangle. Empty references are skipped.
        if (UISelectorItem* item = Items[index]) {
            item->UpdateSelect(value_);
        }
    }
}

void UISelector::UpdateSelect() {
    Control::Send(Target, Select, value_);
}

void UISelector::EnableItems(bool enable) {
    for (UISelectorItem* item : Items) {
        GameUtil::SetEnable(item, enable);
    }
}

void UISelectorItem::Describe(TypeBuilder<UISelectorItem>& type) {
    type.Field("Selector", &UISelectorItem::Selector);
    type.Field("Value", &UISelectorItem::Value);
    type.Field("On", &UISelectorItem::On);
    type.Field("Off", &UISelectorItem::Off);
    type.Field("Selected", &UISelectorItem::Selected);
    type.Field("SelectObject", &UISelectorItem::SelectObject);
}

void UISelectorItem::UpdateSelect(int current) {
    const bool isSelected = current == Value;
    if (On || Off) {
        Control::Switch(On, Off, isSelected);
    } else {
        // A hidden item stays in the selector's list, since it leaves only on destruction, so a
        // later value can show it again.
        GameUtil::SetActive(Object(), isSelected);
    }
    // Follows the selection in both modes.
    GameUtil::SetActive(Selected, isSelected);
}

void UISelectorItem::OnCreate() {
    // An item without a selector joins no group, and changes only when UpdateSelect is called on
    // it directly.
    if (Selector) {
        Selector->Add(this);
    }
}

void UISelectorItem::OnDestroyed() {
    if (Selector) {
        Selector->Remove(this);
    }
}

} // namespace Valdrenne::Game

/*
 * Links the rows of a list view to page code. UpdateData stores the entry on the row and sends the
 * row to the page's handler, while the static getters lead from an object inside a row back to
 * that row and its entry.
 */
#include "game/ui/controls/UIInfiniteScrollItem.h"

#include "game/ui/controls/Control.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

std::shared_ptr<UIInfiniteScrollData> UIInfiniteScrollData::Get(const SceneObject* object) {
    return Get(UIInfiniteScrollItem::Get(object));
}

std::shared_ptr<UIInfiniteScrollData> UIInfiniteScrollData::Get(const UIInfiniteScrollItem* item) {
    return item ? item->Data : nullptr;
}

void UIInfiniteScrollItem::Describe(TypeBuilder<UIInfiniteScrollItem>& type) {
    type.Field("Target", &UIInfiniteScrollItem::Target);
    type.Field("UpdateItem", &UIInfiniteScrollItem::UpdateItem);
}

void UIInfiniteScrollItem::Validate(std::vector<std::string>& faults) const {
    Control::CheckHandlers(Target, {UpdateItem}, faults);
}

UIInfiniteScrollItem* UIInfiniteScrollItem::Get(const SceneObject* object) {
    return Util::ObjectFunc::GetComponentInParentGameObject<UIInfiniteScrollItem>(object);
}

void UIInfiniteScrollItem::UpdateData(const std::shared_ptr<ListData>& data) {
    // Stored before the send, so that the handler finds the new entry. An entry of another type
    // leaves `Data` null.
    Data = std::dynamic_pointer_cast<UIInfiniteScrollData>(data);
    Control::Send(Target, UpdateItem, this);
}

} // namespace Valdrenne::Game

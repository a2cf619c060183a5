/*
 * Attaches identifiers to row objects and finds them again, so that a handler given an object can
 * tell which entry it belongs to. Get searches from the object upwards. The other lookups search
 * its tree downwards: Find takes its result from FindAll, which filters the list made by GetList.
 */
#include "game/ui/controls/UIListItem.h"

#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

void UIListItem::Describe(TypeBuilder<UIListItem>& type) {
    type.Field("ID", &UIListItem::ID);
    type.Field("LongID", &UIListItem::LongID);
    type.Field("StrID", &UIListItem::StrID);
    type.Field("Color", &UIListItem::Color);
    type.Field("Texture", &UIListItem::Texture);
}

UIListItem* UIListItem::Add(SceneObject* object) {
    return Util::ObjectFunc::GetAddComponent<UIListItem>(object);
}

UIListItem* UIListItem::Get(const SceneObject* object) {
    return Util::ObjectFunc::GetComponentInParentGameObject<UIListItem>(object);
}

std::vector<UIListItem*> UIListItem::GetList(const SceneObject* object) {
    return Util::ObjectFunc::GetComponentsInChildren<UIListItem>(object, /*includeInactive=*/true);
}

UIListItem* UIListItem::Find(const SceneObject* object, const Condition& condition) {
    // The condition runs on every tag in the tree, even after a match; the first match in tree
    // order is returned.
    const std::vector<UIListItem*> tags = FindAll(object, condition);
    return tags.empty() ? nullptr : tags.front();
}

std::vector<UIListItem*> UIListItem::FindAll(const SceneObject* object, const Condition& condition) {
    std::vector<UIListItem*> tags = GetList(object);
    // Drops pointers from the local list only; the components stay on their objects.
    std::erase_if(tags, [&](const UIListItem* tag) { return !condition(*tag); });
    return tags;
}

} // namespace Valdrenne::Game

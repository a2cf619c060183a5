/*
 * Makes, tracks and orders the icons that lie over the world. Each icon is a copy of one of two
 * hidden templates, placed under the Base or Top parent and recorded in a static list. Icons that
 * follow the world also get their target and offsets here, and are sorted again at intervals while
 * there is a hero.
 */
#include "game/ui/stage/UIIcons.h"

#include "game/stage/GamePlay.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"
#include "game/ui/stage/UIWorldPos.h"

#include <algorithm>

namespace Valdrenne::Game {

using namespace Util::ObjectFunc;

SceneObject* UIIcons::AddIcon(std::string_view name, Mode mode, bool alwaysUpdate, int sort, SceneObject* target,
                              Vector3 targetOffset, Vector3 screenOffset, float clamp) {
    SceneObject* icon = AddCopy(&UIIcons::IconPos, name, mode);
    if (auto* follower = GetComponentInGameObject<UIWorldPos>(icon)) {
        follower->Target = target;
        follower->TargetOffset = targetOffset;
        follower->ScreenOffset = screenOffset;
        follower->Clamp = clamp;
        follower->AlwaysUpdate = alwaysUpdate;
        follower->Sort = sort;
        // It may be drawn before the next round of placing.
        follower->UpdatePos();
    }
    return icon;
}

SceneObject* UIIcons::AddIcon(std::string_view name, Mode mode) {
    return AddCopy(&UIIcons::IconNo, name, mode);
}

void UIIcons::RemoveIcon(SceneObject* icon) {
    if (icon) {
        // The same pass drops entries whose object has already gone.
        std::erase_if(Icons, [icon](const SceneObject* entry) { return !entry || entry == icon; });
        Destroy(icon);
    }
}

void UIIcons::Clear() {
    // The list is emptied before the first icon is destroyed, so code that reaches it meanwhile
    // does not disturb the loop.
    for (SceneObject* icon : std::exchange(Icons, {})) {
        Destroy(icon);
    }
}

void UIIcons::OnCreate() {
    Base = Object()->FindInTree("Base");
    Top = Object()->FindInTree("Top");
    IconPos = Object()->FindInTree("IconPos");
    IconNo = Object()->FindInTree("IconNo");
    GameUtil::SetActive(IconPos, false);
    GameUtil::SetActive(IconNo, false);
}

void UIIcons::OnFrame() {
    constexpr float SortPeriod = 0.1f;

    if (GamePlay::Instance && GamePlay::Instance->Hero) {
        UpdateTimeIcons.Update(SortPeriod, SortIcons);
    }
}

// The member pointer names the template, which is then read from the panel's live instance.
// Without an instance nothing is recorded and null is returned.
SceneObject* UIIcons::AddCopy(Ref<SceneObject> UIIcons::* original, std::string_view name, Mode mode) {
    const auto* screen = UIPanels::Icons.GetComponent<UIIcons>();
    SceneObject* icon = screen ? AddChild(screen->GetParent(mode), screen->*original) : nullptr;
    if (icon) {
        icon->Name = name;
        Icons.emplace_back(icon);
    }
    return icon;
}

void UIIcons::SortIcons() {
    // Age settles ties, so that icons which overlap do not flicker.
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < Icons.size(); ++i) {
        const auto* follower = GetComponentInGameObject<UIWorldPos>(Icons[i]);
        if (follower && Icons[i]->IsActive()) {
            order.emplace_back(follower->Sort, i);
        }
    }
    std::ranges::sort(order);
    for (const auto& [sort, index] : order) {
        // Each icon moves to the front in turn, so the last one handled ends up first among its
        // siblings. Icons 0, 1 and 2 with sort values 5, 2 and 5 are handled as 1, 0, 2 and, under
        // one parent, end in the order 2, 0, 1.
        Icons[index]->SetSiblingIndex(0);
    }
}

} // namespace Valdrenne::Game

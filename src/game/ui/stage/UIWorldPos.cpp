/*
 * Projects world points into the interface and moves elements there. Enabling an element lists it
 * in PosList and places it at once, disabling takes it out, and UpdatePosAll places those still
 * listed.
 */
#include "game/ui/stage/UIWorldPos.h"

#include "engine/ui/AnchoredRect.h"
#include "game/camera/GameCamera.h"
#include "util/Etc.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

void UIWorldPos::Describe(TypeBuilder<UIWorldPos>& type) {
    type.Field("AlwaysUpdate", &UIWorldPos::AlwaysUpdate);
    type.Field("Target", &UIWorldPos::Target);
    type.Field("TargetOffset", &UIWorldPos::TargetOffset);
    type.Field("ScreenOffset", &UIWorldPos::ScreenOffset);
    type.Field("Clamp", &UIWorldPos::Clamp);
    type.Field("Sort", &UIWorldPos::Sort);
}

void UIWorldPos::UpdatePosAll() {
    // Nothing called from here may enable or disable an element: a change to PosList would
    // invalidate the loop.
    for (UIWorldPos* element : PosList) {
        if (element) {
            element->UpdatePos();
        }
    }
}

void UIWorldPos::UpdatePos() {
    if (!AlwaysUpdate) {
        return;
    }
    auto* parent = Util::ObjectFunc::GetComponentInGameObject<AnchoredRect>(Object()->Parent());
    const Vector3 point = Target ? Target->Position() + TargetOffset : TargetOffset;
    Vector3 position;
    // When no position comes back, the element stays where it was last placed.
    if (Util::Etc::GetWorldPos(GameCamera::Camera(), parent, point, ScreenOffset, Clamp, position)) {
        Object()->SetLocalPosition(position);
    }
}

void UIWorldPos::OnEnable() {
    PosList.emplace_back(this);
    UpdatePos();
}

void UIWorldPos::OnDisable() {
    std::erase(PosList, this);
}

} // namespace Valdrenne::Game

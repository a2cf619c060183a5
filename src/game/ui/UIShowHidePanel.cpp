/*
 * Moves and fades an object between hidden and shown. `PlayShow` starts a leg by resetting
 * `MoveTime`, `Step` advances it each frame and turns it into a presence from 0 to 1, and `Place`
 * turns that into a position or scale. `ShowPanel` does this for a whole tree. Once a hiding leg
 * reaches `HideTime`, the object is destroyed or deactivated.
 */
#include "game/ui/UIShowHidePanel.h"

#include "engine/scene/Scene.h"

namespace Valdrenne::Game {
namespace {

constexpr float SnapProgress = 0.999f; ///< The approach would never end by itself.

} // namespace

void UIShowHidePanel::Describe(TypeBuilder<UIShowHidePanel>& type) {
    type.Field("ShowDir", &UIShowHidePanel::ShowDir);
    type.Field("HideDir", &UIShowHidePanel::HideDir);
    type.Field("ShowSpeed", &UIShowHidePanel::ShowSpeed);
    type.Field("HideSpeed", &UIShowHidePanel::HideSpeed);
    type.Field("HideTime", &UIShowHidePanel::HideTime);
    type.Field("HideToDestroy", &UIShowHidePanel::HideToDestroy);
    type.Field("Target", &UIShowHidePanel::Target);
    type.Field("TargetFade", &UIShowHidePanel::TargetFade);
    type.Method("PlayShow", &UIShowHidePanel::PlayShow);
    type.Method("PlayToggle", &UIShowHidePanel::PlayToggle);
}

void UIShowHidePanel::ShowPanel(SceneObject* object, bool show) {
    if (!object) {
        return;
    }
    // Hidden objects may be inactive, and must still be found to be shown again.
    const auto transitions = object->GetComponentsInChildren<UIShowHidePanel>(Inactive::Include);
    if (transitions.empty()) {
        object->SetActive(show);
    }
    for (UIShowHidePanel* transition : transitions) {
        transition->PlayShow(show);
    }
}

void UIShowHidePanel::OnCreate() {
    if (!Target) {
        Target = &AnchoredRect::Of(*Object());
    }
    Target->SetPivot({0.5f, 0.5f});
}

void UIShowHidePanel::PlayShow(bool show) {
    // A repeated request leaves the running leg alone. `Show` starts out false, so hiding a
    // transition that was never shown does nothing.
    if (Show == show) {
        return;
    }
    Show = show;
    MoveTime = 0;
    if (show) {
        Object()->SetActive(true);
    }
    Step();
}

void UIShowHidePanel::Step() {
    // Each step takes a share of what remains: at speed 10 and 0.02 s a frame, progress goes 0.2,
    // 0.36, 0.488. The clamp keeps a long frame from overshooting 1.
    MoveTime += (1 - MoveTime) * Math::Clamp01(GameTime::Delta() * (Show ? ShowSpeed : HideSpeed));
    if (MoveTime > SnapProgress) {
        MoveTime = 1;
    }
    if (!Show && HideTime <= MoveTime) {
        if (HideToDestroy) {
            Destroy(Object());
        } else {
            Object()->SetActive(false);
        }
    }

    const float presence = Show ? MoveTime : 1 - MoveTime;
    if (Target) {
        Place(presence);
    }
    if (TargetFade) {
        TargetFade->Alpha = presence;
        // Hits stop as soon as hiding starts, not when the fade ends.
        TargetFade->TakesHits = Show;
    }
}

void UIShowHidePanel::Place(float presence) const {
    const Rect rect = Target->LocalRect();
    // At presence 0.75 a target 400 wide sits 100 from its rest: at x -100 for `Left`, 100 for
    // `Right`.
    const float away = 1 - presence;
    SceneObject& object = *Target->Object();
    switch (ShowDir) {
    case Dir::Left: object.SetLocalPosition({-rect.width * away, 0, 0}); break;
    case Dir::Right: object.SetLocalPosition({rect.width * away, 0, 0}); break;
    case Dir::Top: object.SetLocalPosition({0, rect.height * away, 0}); break;
    case Dir::Bottom: object.SetLocalPosition({0, -rect.height * away, 0}); break;
    case Dir::Zoom: object.SetLocalScale(Vector3::One * presence); break;
    case Dir::Fade: break;
    }
}

} // namespace Valdrenne::Game

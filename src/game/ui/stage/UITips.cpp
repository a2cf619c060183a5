/*
 * Shows copies of a screen's marked hints on an overlay for three seconds, or until it is hidden
 * sooner. Show passes the screen through Target; ShowProc, started on the first frame, has its
 * hints copied under List. Without either object nothing is copied, but the overlay still closes.
 */
#include "game/ui/stage/UITips.h"

#include "engine/ui/AnchoredRect.h"
#include "game/client/Client.h"
#include "game/ui/UIPanels.h"

namespace Valdrenne::Game {

using namespace Util::ObjectFunc;

void UITips::Describe(TypeBuilder<UITips>& type) {
    type.Method("OnBack", &UITips::OnBack);
}

void UITips::Show(SceneObject* target) {
    // CheckTip is asked last, so a call without a target or client does not use up the screen's
    // single showing.
    if (!target || !Client::Instance || Client::Instance->CheckTip(target->Name)) {
        return;
    }
    UIPanels::Tips.Show(true);
    if (auto* tips = UIPanels::Tips.GetComponent<UITips>()) {
        // ShowProc reads this once, so it must be set before the overlay's first frame.
        tips->Target = target;
    }
}

void UITips::Hide() {
    UIPanels::Tips.Show(false);
}

void UITips::HideAll(const SceneObject* target) {
    for (const UITip* tip : GetComponentsInChildren<UITip>(target, true)) {
        tip->Object()->SetActive(false);
    }
}

Routine UITips::ShowProc() {
    constexpr float ShowSeconds = 3;

    List = Object()->FindInTree("List");
    if (Target && List) {
        CopyTips();
    }
    co_await WaitSeconds(ShowSeconds);
    Hide();
}

void UITips::CopyTips() const {
    DeactiveAndDestroyAllChild(List);
    for (const UITip* tip : GetComponentsInChildren<UITip>(Target, true)) {
        SceneObject* copy = AddChild(List, tip->Object());
        // Neither object's transform is in its place before its rectangle has been laid out.
        AnchoredRect::Of(*tip->Object()).LocalRect();
        AnchoredRect::Of(*copy).UpdateLayout();
        copy->SetPosition(tip->Object()->Position());
    }
}

} // namespace Valdrenne::Game

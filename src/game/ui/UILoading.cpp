/*
 * Drives the loading screen. The static functions reach the live screen through UIPanels::Loading,
 * while the instance finds its widgets in OnCreate, picks a random tip on the first frame and then
 * copies the client's loading progress to the slider each frame.
 */
#include "game/ui/UILoading.h"

#include "base/Format.h"
#include "base/Random.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UILoading::Describe(TypeBuilder<UILoading>& type) {
    // Published by name, so PlayHide can be called through the type description as well as from
    // PlayEnd.
    type.Method("PlayHide", &UILoading::PlayHide);
}

void UILoading::Show(bool show) {
    UIPanels::Loading.Show(show);
}

bool UILoading::IsShow() {
    return UIPanels::Loading.IsShow();
}

void UILoading::SetText(std::string_view text) {
    if (const auto* screen = UIPanels::Loading.GetComponent<UILoading>()) {
        GameUtil::SetText(screen->Text, text);
    }
}

void UILoading::SetTip(std::string_view text) {
    if (const auto* screen = UIPanels::Loading.GetComponent<UILoading>()) {
        GameUtil::SetText(screen->Tip, text);
    }
}

void UILoading::PlayEnd() {
    if (auto* screen = UIPanels::Loading.GetComponent<UILoading>()) {
        screen->PlayHide();
    }
}

void UILoading::PlayHide() {
    if (Anim) {
        // Only starts the closing animation; the panel itself is hidden through Show(false).
        Anim->Play("End");
    }
}

void UILoading::OnCreate() {
    Text = Object()->FindInTree("Text");
    Tip = Object()->FindInTree("Tip");
    GameUtil::SetText(Text, "");
    GameUtil::SetText(Tip, "");
    Anim = Object()->GetComponent<Animator>();
    if (Anim) {
        Anim->Play("Start");
    }
    Slider = Util::ObjectFunc::FindComponentInGameObject<Engine::Slider>(Object(), "Slider");
    GameUtil::SetValue(Slider, 0);
}

void UILoading::OnFirstFrame() {
    // The upper bound is excluded, and tips are numbered from 1: a TipCount of 3 gives tip_01 to
    // tip_03. A count of 0 or less is raised to 1, which gives tip_01.
    const int tip = Random::Range(0, std::max(GameUtil::GetConstValueInt("TipCount"), 1));
    GameUtil::SetText(Tip, GameUtil::GetString(Format("tip_{0:00}", tip + 1), ""));
}

void UILoading::OnFrame() {
    // With no load under way the slider keeps its last value.
    if (Client::Instance && Client::Instance->LoadingProgress) {
        GameUtil::SetValue(Slider, Client::Instance->LoadingProgress->Progress());
    }
}

} // namespace Valdrenne::Game

#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The loading screen: what is being loaded, how far that has come, and a tip.
class UILoading final : public Component {
public:
    static void Describe(TypeBuilder<UILoading>& type);

    static void Show(bool show);
    static bool IsShow();

    // Each does nothing unless the screen is up.
    static void SetText(std::string_view text);
    static void SetTip(std::string_view text);
    static void PlayEnd();

    void PlayHide();

    Ref<SceneObject> Text;
    Ref<SceneObject> Tip;
    Ref<Animator> Anim;
    Ref<Engine::Slider> Slider;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace Valdrenne::Game

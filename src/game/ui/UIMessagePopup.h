#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// A short notice that fades by itself. A new one replaces the last.
class UIMessagePopup final : public Component {
public:
    static void Show(std::string_view text);

    Ref<Animator> Anim;
    Ref<SceneObject> Text;

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game

#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

class UIPanel;

/// A line of text that an animation brings in and takes out again. Its panel stays shown.
class UIBanner : public Component {
public:
    Ref<Animator> Anim;
    Ref<SceneObject> Text;

protected:
    /// Starts the panel's banner over, with this text.
    static void Play(UIPanel& panel, std::string_view text);

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game

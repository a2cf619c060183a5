#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/stage/UIPausePage.h"

namespace Valdrenne::Game {

/// The pause menu. Each change of a setting is saved and applied at once.
class UIStageMenu final : public UIPausePage {
public:
    static void Describe(TypeBuilder<UIStageMenu>& type);

    Ref<SceneObject> Sound;
    Ref<SceneObject> Music;
    Ref<SceneObject> Graphics;
    Ref<SceneObject> Brightness;

    void OnSound();
    void OnMusic();
    void OnGraphics(int sel);
    void OnBrightness(int sel);
    /// Makes way for the control-layout editor.
    void OnLayout();
    void OnClose();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

} // namespace Valdrenne::Game

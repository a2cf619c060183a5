#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The title screen, with the version and a line on how the start is going.
class UITitle final : public Component {
public:
    /// Sets the status line, if the screen is up.
    static void ShowText(std::string_view text);

    Ref<SceneObject> Version;
    Ref<SceneObject> Text;

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game

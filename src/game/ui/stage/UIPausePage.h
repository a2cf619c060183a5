#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// A page during which the stage stands still.
class UIPausePage : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Valdrenne::Game

#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Stands the hero at its place in the lobby.
class LobbyHero final : public Component {
public:
    void LoadLobbyHero();

private:
    void OnFirstFrame() override { LoadLobbyHero(); }
};

} // namespace Valdrenne::Game

#pragma once

#include "base/Singleton.h"

namespace Valdrenne::Game {

/// Which music plays in each phase of the game, and how loud the interface and the stage are.
class GameSound final : public Util::Singleton<GameSound> {
public:
    void StartLobby();
    void EndLobby();
    /// A map brings its own ambience.
    void StartStage() {}
    void EndStage() {}
    void StageClear();
    void GameOver();
    /// Silences the stage behind the result screen.
    void Result();
};

} // namespace Valdrenne::Game

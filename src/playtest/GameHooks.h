#pragma once

#include "base/reflect/Json.h"

#include <functional>

namespace Valdrenne::Engine {
class InputState;
class SceneObject;
} // namespace Valdrenne::Engine

namespace Valdrenne::Playtest {

/// All that the driver knows of the game above the engine. Any hook may be empty.
struct GameHooks {
    /// The hooks into the real game.
    static GameHooks ForGame();

    /// Called between frames, over and over until it gives false. Lets the network work without time passing, and
    /// tells whether a connect or a request on a live socket is still under way.
    std::function<bool()> PumpNetwork;

    /// Whether a path may begin at this object. Without the hook, any may.
    std::function<bool(const Engine::SceneObject&)> IsPanel;

    /// Whether the panel that holds this object has finished moving in.
    std::function<bool(const Engine::SceneObject&)> IsAtRest;

    /// What `state` prints.
    std::function<Json()> State;

    /// One frame of `autoplay`: feeds the bot's input, or lets go of it and gives true once the result screen shows.
    std::function<bool(Engine::InputState&)> Autoplay;
};

} // namespace Valdrenne::Playtest

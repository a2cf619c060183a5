#pragma once

#include "base/math/Vector3.h"
#include "engine/input/InputState.h"

namespace Valdrenne::Playtest {

/// What the bot wants of the hero in one frame.
struct Intent {
    Vector3 Move; ///< A direction on the ground; zero to stand.
    bool Guard = false;
    std::optional<Engine::PadButton> Tap;
};

/// The gamepad in the bot's hands, its only way to act on the game.
class Gamepad {
public:
    static constexpr Engine::PadButton Attacks[] = {Engine::PadButton::West, Engine::PadButton::North,
                                                    Engine::PadButton::East};
    static constexpr Engine::PadButton Dodge = Engine::PadButton::South;

    /// Plugs the pad in if need be. `guardIsUp` is what the hero shows, since he misses buttons while he is frozen.
    void Apply(const Intent& intent, bool guardIsUp, Engine::InputState& input);
    /// Lets go of everything.
    void Unplug(Engine::InputState& input);

private:
    bool plugged_ = false;
    bool eased_ = false;
};

} // namespace Valdrenne::Playtest

#pragma once

#include "base/reflect/Type.h"
#include "engine/input/InputState.h"

namespace Valdrenne::Engine {

/// Something that can be held down. Content names it "Key/Left Shift", "Mouse/Right" or "Pad/South".
struct ButtonBinding {
    std::variant<Key, MouseButton, PadButton> Button;
};

/// One named thing that the player can do, and the controls for it.
struct InputAction {
    enum class Trigger {
        Press,   ///< When the first of `Buttons` goes down.
        Release, ///< When the last of `Buttons` comes up.
        Vector,  ///< Whenever the direction changes, back to zero too.
    };

    static void Describe(TypeBuilder<InputAction>& type);

    std::string Name;
    Trigger On = Trigger::Press;
    std::vector<ButtonBinding> Buttons;

    // A direction comes from these buttons while any is held, and else from the stick.
    std::vector<ButtonBinding> Up;
    std::vector<ButtonBinding> Down;
    std::vector<ButtonBinding> Left;
    std::vector<ButtonBinding> Right;
    std::optional<PadStick> Stick;

    /// Keys other than Escape do not count while the player is typing.
    bool IsHeld(const InputState& input) const;

    /// At most 1 long.
    Vector2 Direction(const InputState& input) const;
};

} // namespace Valdrenne::Engine

template <>
struct Valdrenne::Codec<Valdrenne::Engine::ButtonBinding> {
    static void Read(Engine::ButtonBinding& binding, const Json& json, JsonReader& reader);
    static Json Write(const Engine::ButtonBinding& binding, JsonWriter& writer);
};

/*
 * Answers whether an action's controls are held and which way they point, from an InputState
 * passed in on each call. IsHeld and Direction share AnyHeld, so typing silences keys for both.
 * The codec turns a binding into text and back, with the part before the first slash choosing the
 * device.
 */
#include "engine/input/Bindings.h"

#include "base/Format.h"
#include "engine/platform/TextInput.h"

namespace Valdrenne::Engine {
namespace {

bool AnyHeld(const std::vector<ButtonBinding>& bindings, const InputState& input) {
    return std::ranges::any_of(bindings, [&](const ButtonBinding& binding) {
        // Null for mouse and pad buttons, which therefore still count during typing.
        const Key* key = std::get_if<Key>(&binding.Button);
        if (key && *key != Key::Escape && TextInput::IsActive()) {
            return false;
        }
        return std::visit([&](auto button) { return input.IsDown(button); }, binding.Button);
    });
}

template <class Button>
ButtonBinding Known(std::optional<Button> button, std::string_view text) {
    if (!button) {
        throw JsonError(Format("there is no button \"{0}\"", text));
    }
    return {*button};
}

} // namespace

void InputAction::Describe(TypeBuilder<InputAction>& type) {
    type.Field("Name", &InputAction::Name);
    type.Field("On", &InputAction::On);
    type.Field("Buttons", &InputAction::Buttons);
    type.Field("Up", &InputAction::Up);
    type.Field("Down", &InputAction::Down);
    type.Field("Left", &InputAction::Left);
    type.Field("Right", &InputAction::Right);
    type.Field("Stick", &InputAction::Stick);
}

bool InputAction::IsHeld(const InputState& input) const {
    return AnyHeld(Buttons, input);
}

Vector2 InputAction::Direction(const InputState& input) const {
    const auto axis = [&](const auto& positive, const auto& negative) {
        // Gives -1, 0 or 1 however many buttons are held on a side; opposite sides cancel out.
        return static_cast<float>(AnyHeld(positive, input) - AnyHeld(negative, input));
    };
    const Vector2 buttons{axis(Right, Left), axis(Up, Down)};
    // Up and Right together give (1, 1), shortened to about (0.71, 0.71), so diagonals are no
    // faster. When the buttons add up to zero, the stick decides, if there is one.
    return buttons == Vector2::Zero && Stick ? input.Stick(*Stick) : buttons.Normalized();
}

} // namespace Valdrenne::Engine

namespace Valdrenne {

using Engine::ButtonBinding;

void Codec<ButtonBinding>::Read(ButtonBinding& binding, const Json& json, JsonReader&) {
    const std::string_view text = json.AsText();
    // Cuts at the first slash, so "Key//" still names the slash key. Without a slash, find gives
    // npos, and adding 1 wraps to 0, which keeps the whole text.
    const std::string_view name = text.substr(text.find('/') + 1);
    if (text.starts_with("Key/")) {
        binding = Engine::Known(Engine::KeyFromName(name), text);
    } else if (text.starts_with("Mouse/")) {
        binding = Engine::Known(ParseEnum<Engine::MouseButton>(name), text);
    } else {
        // An unknown device ends in the same error as an unknown button name.
        binding = Engine::Known(text.starts_with("Pad/") ? ParseEnum<Engine::PadButton>(name) : std::nullopt, text);
    }
}

Json Codec<ButtonBinding>::Write(const ButtonBinding& binding, JsonWriter&) {
    if (const auto* key = std::get_if<Engine::Key>(&binding.Button)) {
        return Format("Key/{0}", Engine::KeyName(*key));
    }
    if (const auto* button = std::get_if<Engine::MouseButton>(&binding.Button)) {
        return Format("Mouse/{0}", EnumName(*button));
    }
    return Format("Pad/{0}", EnumName(std::get<Engine::PadButton>(binding.Button)));
}

} // namespace Valdrenne

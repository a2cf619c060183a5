/*
 * Turns raw input events into messages on the component's own object. Enabling subscribes to the
 * input service and notes which actions are already held. After that, an event makes the component
 * take new readings of the map's actions, compare them with those stored under the same names, and
 * send a message where the change fits the action's trigger.
 */
#include "engine/input/PlayerInput.h"

#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

void ActionMap::Describe(TypeBuilder<ActionMap>& type) {
    type.Field("Actions", &ActionMap::Actions);
}

void PlayerInput::Describe(TypeBuilder<PlayerInput>& type) {
    type.Field("Map", &PlayerInput::Map);
}

void PlayerInput::Validate(std::vector<std::string>& faults) const {
    if (!Map) {
        faults.emplace_back("There is no action map.");
        return;
    }
    for (const InputAction& action : Map->Actions) {
        if (!Object()->Answers("On" + action.Name)) {
            faults.push_back(Format("Nothing on this object answers On{0}.", action.Name));
        }
    }
}

void PlayerInput::OnEnable() {
    Input& input = GetService<Input>();
    input.OnEvent.Subscribe(this, &PlayerInput::OnInput);

    // A button that is down already was pressed for something else.
    readings_.clear();
    if (Map) {
        for (const InputAction& action : Map->Actions) {
            // `Direction` keeps its default here, so a direction that already differs from it is
            // sent at the first event.
            readings_[action.Name].Held = action.IsHeld(input);
        }
    }
}

void PlayerInput::OnDisable() {
    GetService<Input>().OnEvent.Unsubscribe(this, &PlayerInput::OnInput);
}

void PlayerInput::OnInput(const InputEvent&) {
    const Input& input = GetService<Input>();
    // This copy of the pointer keeps the actions alive when a handler replaces `Map` during the
    // loop.
    const std::shared_ptr<const ActionMap> map = Map;
    // A handler may disable this component or give it another map.
    for (std::size_t i = 0; map && i < map->Actions.size() && IsActiveAndEnabled(); ++i) {
        const InputAction& action = map->Actions[i];
        const Reading now{action.IsHeld(input), action.Direction(input)};
        // Stored before sending, so an event raised inside a handler does not report the same
        // change again.
        const Reading before = std::exchange(readings_[action.Name], now);
        if (action.On == InputAction::Trigger::Vector) {
            if (now.Direction != before.Direction) {
                Object()->Send("On" + action.Name, now.Direction);
            }
        } else if (now.Held != before.Held && now.Held == (action.On == InputAction::Trigger::Press)) {
            Object()->Send("On" + action.Name);
        }
    }
}

} // namespace Valdrenne::Engine

#pragma once

#include "engine/assets/Asset.h"
#include "engine/input/Bindings.h"
#include "engine/scene/Component.h"

namespace Valdrenne::Engine {

/// Which controls do what. docs/input.md describes the file.
class ActionMap final : public Asset {
public:
    static void Describe(TypeBuilder<ActionMap>& type);

    std::vector<InputAction> Actions;
};

/// While enabled, sends each action that the player performs to its own object as the message "On" + its name.
class PlayerInput final : public Component {
public:
    static void Describe(TypeBuilder<PlayerInput>& type);

    std::shared_ptr<const ActionMap> Map;

    void Validate(std::vector<std::string>& faults) const override;

private:
    struct Reading {
        bool Held = false;
        Vector2 Direction;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnInput(const InputEvent& event);

    std::map<std::string, Reading> readings_; ///< By the action's name.
};

} // namespace Valdrenne::Engine

#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Hides its object, when it is created, unless it faces one of the chosen world directions.
class DirectionObject final : public Component {
public:
    static void Describe(TypeBuilder<DirectionObject>& type);

    bool Front = false;
    bool Back = false;
    bool Right = false;
    bool Left = false;

    bool FacesChosenDirection() const;

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game

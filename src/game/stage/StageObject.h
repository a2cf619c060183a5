#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Hides its object in every stage but one.
class StageObject final : public Component {
public:
    static void Describe(TypeBuilder<StageObject>& type);

    int StageID = 101;

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game

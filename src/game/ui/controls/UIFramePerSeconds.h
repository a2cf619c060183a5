#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Writes the frame rate and the mean frame time into its object's label.
class UIFramePerSeconds final : public Component {
public:
    static constexpr int Check = 100; ///< Frames to a reading.

    float MoveTime = 0; ///< The real time of the last reading.
    int Count = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Valdrenne::Game

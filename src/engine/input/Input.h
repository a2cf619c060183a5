#pragma once

#include "engine/input/InputState.h"
#include "engine/scene/Service.h"

namespace Valdrenne::Engine {

/// The running game's input: `GetService<Input>()`. It takes in what was fed at the start of each frame.
class Input final : public Service, public InputState {
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) {
            BeginFrame();
        }
    }
};

} // namespace Valdrenne::Engine

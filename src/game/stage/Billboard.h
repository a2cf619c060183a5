#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Turns its object's forward axis to the main camera.
class Billboard final : public Component {
public:
    /// Towards the camera's place, or against its view. The forms in Y stay upright.
    enum class RotateType { CameraPos, CameraDir, CameraPosY, CameraDirY };

    static void Describe(TypeBuilder<Billboard>& type);

    RotateType Type = RotateType::CameraPos;
    bool Reverse = false;

private:
    void OnFrame() override;
};

} // namespace Valdrenne::Game

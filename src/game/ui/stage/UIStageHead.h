#pragma once

#include "game/ui/stage/UIStage.h"

namespace Valdrenne::Game {

/// Keeps its object over a target, on whole pixels. It follows after the frame, when the camera has moved.
class UIStageHead final : public Component {
public:
    static void Describe(TypeBuilder<UIStageHead>& type);

    Ref<UIStage> Stage;
    Ref<SceneObject> Target;
    Vector3 Offset; ///< In the world.

private:
    void OnAfterFrame() override;
};

} // namespace Valdrenne::Game

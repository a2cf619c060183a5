#pragma once

#include "engine/render/ObjectRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Marks geometry that is never drawn in play.
class DisableRenderer final : public Component {
private:
    void OnCreate() override {
        for (ObjectRenderer* renderer : Object()->GetComponentsInChildren<ObjectRenderer>(Inactive::Include)) {
            renderer->SetEnabled(false);
        }
    }
};

} // namespace Valdrenne::Game

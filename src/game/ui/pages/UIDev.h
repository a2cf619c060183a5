#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The cheats and tools of a developer build.
class UIDev final : public Component {
public:
    static void Describe(TypeBuilder<UIDev>& type);

    /// Acts by the name of the pressed object.
    void OnDev(SceneObject* obj);
    void OnShow();

    Ref<SceneObject> Menu;

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game

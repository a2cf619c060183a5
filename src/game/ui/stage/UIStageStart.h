#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The banner with the stage's name, which the tips follow. Its animation ends unseen: nothing hides it.
class UIStageStart final : public Component {
public:
    Ref<SceneObject> Name;

private:
    void OnCreate() override { Name = Object()->FindInTree("Name"); }
    void OnFirstFrame() override { StartRoutine(StartProc()); }
    Routine StartProc();
};

} // namespace Valdrenne::Game

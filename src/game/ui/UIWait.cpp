/*
 * Switches "Box" off at the first frame and on again after 3 real seconds, holding it by a `Ref`
 * across the wait.
 */
#include "game/ui/UIWait.h"

#include "game/ui/Widgets.h"

namespace Valdrenne::Game {
namespace {

constexpr float PatientSeconds = 3;

} // namespace

Routine UIWait::ShowBoxProc() {
    const Ref<SceneObject> box = Object()->FindChild("Box");
    GameUtil::SetActive(box, false);
    co_await WaitRealSeconds(PatientSeconds);
    GameUtil::SetActive(box, true);
}

} // namespace Valdrenne::Game

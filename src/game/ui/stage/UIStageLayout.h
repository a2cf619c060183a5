#pragma once

#include "base/reflect/Type.h"
#include "common/records/Settings.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/stage/UIPausePage.h"

namespace Valdrenne::Game {

/// The editor in which the player moves, resizes and hides the controls. The controls change at once, and the
/// settings only with OK.
class UIStageLayout final : public UIPausePage {
public:
    static void Describe(TypeBuilder<UIStageLayout>& type);

    Ref<SceneObject> List; ///< Holds the handles. It must cover the same area as the controls' parent.
    Ref<SceneObject> Size;
    Ref<SceneObject> Show;

    void OnSize();
    void OnShow();
    void OnOK();
    void OnCancel();
    /// Back to the authored layout, the slider and the check included.
    void OnDefault();

private:
    void OnFirstFrame() override;

    void ShowValues(const Settings& settings) const;
};

} // namespace Valdrenne::Game

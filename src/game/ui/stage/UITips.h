#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Marks a hint in a screen. The marked object stays hidden; `UITips` shows a copy of it in the same place.
class UITip final : public Component {};

/// The overlay that shows a screen's hints for a few seconds.
class UITips final : public Component {
public:
    static void Describe(TypeBuilder<UITips>& type);

    Ref<SceneObject> Target; ///< The screen whose hints are shown.
    Ref<SceneObject> List;

    /// Only the first time that this device asks for a screen of that name.
    static void Show(SceneObject* target);
    static void Hide();
    /// Deactivates the hints within a screen.
    static void HideAll(const SceneObject* target);

    void OnBack() { Hide(); }

private:
    void OnFirstFrame() override { StartRoutine(ShowProc()); }
    Routine ShowProc();
    void CopyTips() const;
};

} // namespace Valdrenne::Game

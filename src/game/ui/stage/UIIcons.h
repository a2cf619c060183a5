#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"
#include "util/Timers.h"

namespace Valdrenne::Game {

/// The layer of markers between the world and the stage display. It hands out empty holders for callers to fill.
class UIIcons final : public Component {
public:
    enum class Mode { Base = 0, Top = 1 };

    /// In the order of their making. One that went with its scene leaves an empty entry until the next removal.
    static inline std::vector<Ref<SceneObject>> Icons;

    Ref<SceneObject> Base;
    Ref<SceneObject> Top;
    Ref<SceneObject> IconPos; ///< The template of icons that follow the world.
    Ref<SceneObject> IconNo;  ///< And of those that do not.
    UpdateTimeGame UpdateTimeIcons;

    /// An icon that follows the world; see `UIWorldPos` for the values. Null while the panel has no instance.
    static SceneObject* AddIcon(std::string_view name, Mode mode, bool alwaysUpdate, int sort, SceneObject* target,
                                Vector3 targetOffset, Vector3 screenOffset, float clamp);
    static SceneObject* AddIcon(std::string_view name, Mode mode);
    static void RemoveIcon(SceneObject* icon);
    static void Clear();

    SceneObject* GetParent(Mode mode) const { return mode == Mode::Top ? Top : Base; }

private:
    void OnCreate() override;
    void OnFrame() override;

    static SceneObject* AddCopy(Ref<SceneObject> UIIcons::* original, std::string_view name, Mode mode);
    static void SortIcons();
};

} // namespace Valdrenne::Game

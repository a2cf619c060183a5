#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Keeps an element of the interface over a point of the world.
class UIWorldPos final : public Component {
public:
    static void Describe(TypeBuilder<UIWorldPos>& type);

    /// Those that are enabled.
    static inline std::vector<Ref<UIWorldPos>> PosList;

    bool AlwaysUpdate = true; ///< Without it the element is never placed.
    Ref<SceneObject> Target;
    Vector3 TargetOffset; ///< From the target; without one, a world position.
    Vector3 ScreenOffset; ///< x and y are pixels; z adds to the depth.
    float Clamp = 0;      ///< Above 0, how far the element stays inside its parent's rectangle.
    int Sort = 0;         ///< The smaller is drawn on top.

    static void UpdatePosAll();
    void UpdatePos();

private:
    void OnEnable() override;
    void OnFirstFrame() override { UpdatePos(); }
    void OnDisable() override;
};

} // namespace Valdrenne::Game

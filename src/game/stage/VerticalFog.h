#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// A sheet of mist below the floor.
class VerticalFog final : public Component {
public:
    static void Describe(TypeBuilder<VerticalFog>& type);

    static inline std::vector<Ref<VerticalFog>> List;

    /// Switches the stage camera's depth texture, and sets every sheet up for that.
    static void UpdateSettings(bool use);

    bool Use = true; ///< Whether this sheet is the one for a camera with a depth texture.
    Color FogColor1{0.5f, 0.5f, 0.5f, 1};
    Color FogColor2 = Color::White;
    float FogAlpha = 0.5f;
    float DepthFactor = 0.1f;
    Vector2 FogSpeed1{-1, -1};
    Vector2 FogSpeed2{1, 1};
    bool FallowCameraHeight = true;
    float FallowCameraHeightOffset = 0; ///< How far below the point that the camera looks at.

    /// Shows the sheet, with the values above, exactly when `use` equals `Use`.
    void Setup(bool use);

private:
    void OnCreate() override { List.emplace_back(this); }
    void OnFrame() override;
    void OnDestroyed() override { std::erase(List, this); }
};

} // namespace Valdrenne::Game

#pragma once

#include "engine/render/ObjectRenderer.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Scenery that turns see-through while one of its colliders stands between the camera and the hero.
class CameraObstacle final : public Component {
public:
    /// A renderer's own material, and its normal look.
    struct Mat {
        std::shared_ptr<Engine::Material> Material;
        std::shared_ptr<Shader> BackupShader;
        Color BackupColor;
        float BackupCutoff = 0;
    };

    static void Describe(TypeBuilder<CameraObstacle>& type);

    static inline std::vector<Ref<CameraObstacle>> Obstacles; ///< The enabled ones.
    static inline std::vector<Ref<CameraObstacle>> CheckOn;   ///< Those faded by the last check.
    static inline std::shared_ptr<Shader> TransShader;

    float Alpha = 0.05f; ///< The alpha cut-off while faded.
    std::vector<Mat> Mats;

    /// Fades what hides the hero now, and restores what no longer does.
    static void CheckAll();
    void SetTrans(bool faded);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
};

/// Keeps the renderer on its object from fading with the obstacle above it.
class CameraObstacleExcept final : public Component {
public:
    /// Whether the renderer is left out; a missing one is.
    static bool Check(const ObjectRenderer* renderer);
};

} // namespace Valdrenne::Game

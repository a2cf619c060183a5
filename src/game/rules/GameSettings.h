#pragma once

#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/camera/ShakeCameraParam.h"

namespace Valdrenne::Engine {
class Texture;
}

namespace Valdrenne::Game {

/// The tuning asset.
class GameSettings final : public Asset {
public:
    static void Describe(TypeBuilder<GameSettings>& type);

    /// The one that was loaded last and is still held; the defaults while there is none.
    static GameSettings& Instance();

    ~GameSettings() override;

    bool FallowCameraUpdate = true; ///< The camera takes the four values below anew in every frame.
    float FallowCameraTargetHeight = 0.5f;
    Vector3 FallowCameraTargetDir{-1, 1.8f, -1}; ///< From the hero to the camera.
    float FallowCameraTargetDist = 6;
    float FallowCameraSpeed = 5;

    Vector3 HeroLightPos{0, 5, 1}; ///< From the hero.
    float HeroLightSpeed = 10;
    float LightLevelScale = 1.5f; ///< The factor of one brightness step.

    float MoveSpeedUp = 10;
    float MoveRotSpeedUp = 10;
    float SlopeLimit = 45; ///< Degrees.
    float SlopeSlide = 10;

    Color SkillLineLock{0.5f, 0.5f, 0.5f, 1};
    Color SkillLineUnlock{1, 1, 1, 1};

    ShakeCameraParam ShakeAttackHit; ///< When the hero is hit.

    std::shared_ptr<Texture> LayoutControlSprite;
    Color LayoutControlColor{0, 0, 0, 0};

    void OnLoaded() override;
};

} // namespace Valdrenne::Game

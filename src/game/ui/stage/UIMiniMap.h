#pragma once

#include "engine/render/Material.h"
#include "engine/ui/AnchoredRect.h"
#include "game/camera/MinimapCamera.h"
#include "util/Timers.h"

namespace Valdrenne::Game {

class GamePlay;

/// Scrolls the level's map under the hero's marker, and uncovers it where the hero walks.
///
/// `Map` has its lower left corner, which is its pivot, in the middle of the window that shows it. `My` is a child
/// of it, anchored to that corner.
class UIMiniMap final : public Component {
public:
    static void Describe(TypeBuilder<UIMiniMap>& type);

    Ref<SceneObject> Map;
    float MapSize = 2; ///< Canvas units to a pixel of the map's picture.
    Ref<AnchoredRect> My;
    std::shared_ptr<Texture> Shadow; ///< The stamp that uncovers the map.
    float ShadowSize = 50;           ///< Its width, in canvas units.
    float ShadowUpdateTime = 0.1f;   ///< Game seconds between two stamps.

    Ref<MinimapCamera> Minimap;
    std::shared_ptr<RenderTexture> MiniMapShadow; ///< Its alpha is what has been uncovered.
    std::shared_ptr<Material> MiniMapShadowBltMat;
    DelayTimeGame DelayTime;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FollowHero(const GamePlay& play) const;
    void Uncover(const GamePlay& play);
};

} // namespace Valdrenne::Game

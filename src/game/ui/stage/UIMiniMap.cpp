/*
 * Scrolls a map under the hero's marker and records the places visited in a texture that the map's
 * material uses as fog. OnFirstFrame sizes the map and creates the fog texture with its materials;
 * OnFrame then moves map and marker each frame, and stamps the fog at intervals of
 * ShadowUpdateTime.
 */
#include "game/ui/stage/UIMiniMap.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/actor/Actor.h"
#include "game/stage/GamePlay.h"
#include "game/ui/Widgets.h"

#include <cmath>

namespace Valdrenne::Game {

void UIMiniMap::Describe(TypeBuilder<UIMiniMap>& type) {
    type.Field("Map", &UIMiniMap::Map);
    type.Field("MapSize", &UIMiniMap::MapSize);
    type.Field("My", &UIMiniMap::My);
    type.Field("Shadow", &UIMiniMap::Shadow);
    type.Field("ShadowSize", &UIMiniMap::ShadowSize);
    type.Field("ShadowUpdateTime", &UIMiniMap::ShadowUpdateTime);
}

void UIMiniMap::OnFirstFrame() {
    Minimap = Map ? MinimapCamera::Get() : nullptr;
    if (!Minimap) {
        return;
    }
    const float side = MapSize * static_cast<float>(Minimap->Size);
    AnchoredRect::Of(*Map).SetSize({side, side});
    GameUtil::SetImage(Map, Minimap->MiniMap);
    // Without a picture the map still follows the hero, but MiniMapShadow stays null, which keeps
    // OnFrame from calling Uncover before its material exists.
    if (!Minimap->MiniMap) {
        return;
    }
    MiniMapShadow = std::make_shared<RenderTexture>(Minimap->MiniMap->Width(), Minimap->MiniMap->Height());
    if (auto* image = Map->GetComponent<RawImage>(); image && image->Material) {
        // The authored material is shared, and would keep this level's fog alive.
        image->Material = image->Material->Copy();
        image->Material->SetTexture("_ShadowTex", MiniMapShadow);
    }
    MiniMapShadowBltMat = std::make_shared<Material>(Shader::Find("UI/MiniMapShadow"));
}

void UIMiniMap::OnFrame() {
    const GamePlay* play = GamePlay::Instance;
    if (!Map || !My || !Minimap || !play) {
        return;
    }
    FollowHero(*play);
    // Until there is a hero its position reads as the world's origin, which must not be given away.
    if (MiniMapShadow && play->Hero && !DelayTime.Delaying()) {
        DelayTime.Delay(ShadowUpdateTime);
        Uncover(*play);
    }
}

void UIMiniMap::FollowHero(const GamePlay& play) const {
    const Vector3 hero = Minimap->GetPos(play.HeroPos());
    // The heading is the difference of two converted points, so it is a direction on the map, not
    // in the world.
    const Vector3 heading = (Minimap->GetPos(play.HeroPos() + play.HeroDir()) - hero).Normalized();
    AnchoredRect& map = AnchoredRect::Of(*Map);
    const Vector2 place = Scale(Vector2{hero.x, hero.y}, map.Size());
    // Map and marker move by opposite amounts, which leaves the marker in the middle of the
    // window. If GetPos gives (0.25, 0.5) on a map of 400 by 400, the marker goes to (100, 200) on
    // the map and the map to (-100, -200).
    map.SetPosition(-place);
    My->SetPosition(place);
    // The angle is zero for a heading up the map and grows counterclockwise: a heading of (1, 0)
    // gives -90 degrees, which turns the marker to the right.
    My->Object()->SetLocalRotation(Quaternion::Euler(0, 0, std::atan2(-heading.x, heading.y) * Math::RadToDeg));
}

void UIMiniMap::Uncover(const GamePlay& play) {
    const Vector3 hero = Minimap->GetPos(play.HeroPos());
    MiniMapShadowBltMat->SetTexture("_ShadowTex", Shadow);
    MiniMapShadowBltMat->SetFloat("_MapSize", AnchoredRect::Of(*Map).Size().x);
    MiniMapShadowBltMat->SetFloat("_ShadowSize", ShadowSize);
    MiniMapShadowBltMat->SetVector("_HeroPos", {hero.x, hero.y, hero.z, 0});
    GetService<Renderer>().DrawQuad(*MiniMapShadow, *MiniMapShadowBltMat);
}

} // namespace Valdrenne::Game

/*
 * Checks that MinimapCamera maps a world place to the same spot where its picture shows it, even
 * if the window is not square.
 */
#include "game/camera/MinimapCamera.h"
#include "support/Near.h"
#include "support/Studio.h"

namespace Valdrenne::Game {

namespace {

using Minimap = Testing::Studio;

TEST_F(Minimap, PlacesAgreeWithThePictureInAWideWindow) {
    Screen::SetSize({2 * Side, Side});
    const Vector3 place{4, 0, -4};
    AddBox(place, {2, 1, 2});
    auto* minimap = camera->Object()->AddComponent<MinimapCamera>();
    minimap->Size = 64;
    minimap->Generate();

    // In a picture of 64, 0.75 gives column 48 and 0.25 gives row 16, where the box must show.
    EXPECT_THAT(minimap->GetPos(place), Testing::IsNear({0.75f, 0.25f, 15}));
    EXPECT_EQ(minimap->MiniMap->Pixels().At(48, 16), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(minimap->MiniMap->Pixels().At(16, 48).a, 0);
    EXPECT_FALSE(camera->IsEnabled());
}

} // namespace

} // namespace Valdrenne::Game

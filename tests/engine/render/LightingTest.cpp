/*
 * Renders small scenes and compares the colours found at chosen points. The dim, even light from
 * the atmosphere keeps unlit places near black, so the thresholds can tell direct light, shadow
 * and fog apart with room to spare.
 */
#include "support/Studio.h"

namespace Valdrenne::Engine {
namespace {

class LightingTest : public Testing::Studio {
protected:
    LightingTest() {
        atmosphere->SkyColor = atmosphere->GroundColor = {0.1f, 0.1f, 0.1f};
        // Lays 100 static tiles that cover -10 to 10 both ways, with their tops at height 0.
        for (int x = -9; x <= 9; x += 2) {
            for (int z = -9; z <= 9; z += 2) {
                AddBox({float(x), -0.5f, float(z)}, {2, 1, 2})->Static = true;
            }
        }
    }

    /// Shines towards +x, 45 degrees down.
    static Light* AddSun() {
        auto* sun = Add<Light>({}, {45, 90, 0});
        sun->Directional = true;
        return sun;
    }

    Atmosphere* atmosphere = Add<Atmosphere>();
};

TEST_F(LightingTest, TheSideThatFacesTheSunIsBrighter) {
    AddSun();
    // Tilted by 45 degrees, the slope on the -x side faces the sun squarely, while the one on the
    // +x side runs along its rays.
    AddBox({0, 2, 0}, {3, 3, 3})->Object()->SetRotation(Quaternion::Euler({0, 0, 45}));
    Shoot();
    EXPECT_GT(At({-1, 0, 0}).r, At({1, 0, 0}).r + 0.4f);
}

TEST_F(LightingTest, ShadowsFallAsTheQualityAllows) {
    AddSun();
    // At 45 degrees a plate 3 above the floor throws its shadow 3 further along x, from -2 to 1.
    MeshRenderer* moving = AddBox({-2, 3, 3}, {2, 0.2f, 2});
    AddBox({-2, 3, -3}, {2, 0.2f, 2})->Static = true;
    for (const int quality : {0, 1, 2}) {
        renderer.SetQuality(quality);
        Shoot();
        EXPECT_GT(At({1, 0, 0}).r, 0.7f) << quality;
        EXPECT_LT(At({1, 0, 3}).r, 0.2f) << quality;
        // At quality 0 only things that move cast shadows; static ones join in from 1 on.
        EXPECT_EQ(At({1, 0, -3}).r < 0.2f, quality > 0) << quality;
    }
    moving->Object()->SetPosition({-2, 3, 0});
    Shoot();
    EXPECT_GT(At({1, 0, 3}).r, 0.7f);
    EXPECT_LT(At({1, 0, 0}).r, 0.2f);
}

TEST_F(LightingTest, EachOfManyLampsMakesItsOwnPool) {
    for (int x = -6; x <= 6; x += 4) {
        for (int z = -6; z <= 6; z += 4) {
            Add<Light>({float(x), 0.7f, float(z)})->Range = 2.0f;
        }
    }
    Shoot();
    for (int x = -6; x <= 6; x += 4) {
        for (int z = -6; z <= 6; z += 4) {
            EXPECT_GT(At({float(x), 0, float(z)}).r, 0.5f) << x << ", " << z;
            // This point is about 2.7 from the nearest lamp, beyond its range of 2.
            EXPECT_LT(At({x + 1.9f, 0, z + 1.9f}).r, 0.15f) << x << ", " << z;
        }
    }
}

TEST_F(LightingTest, StrongWarmLightKeepsItsHue) {
    auto* lamp = Add<Light>({0, 1, 0});
    lamp->Color = {1.0f, 0.7f, 0.4f};
    lamp->Intensity = 4.0f;
    Shoot();
    // Cutting each channel off at 1 would turn 4, 2.8 and 1.6 into plain white.
    EXPECT_LT(At({}).r, 1.0f);
    EXPECT_GT(At({}).r, At({}).b + 0.15f);
}

TEST_F(LightingTest, FogThickensWithDepthAndBelowItsHeight) {
    AddBox({3, 2, 0}, {2, 4, 2});
    atmosphere->HeightFogColor = Color::Blue;
    // The fog is full at height 0, where the floor is, and gone from 3 up, so the box's top at 4
    // stays clear.
    atmosphere->HeightFogRange = {3, 0};
    Shoot();
    EXPECT_EQ(At({}), Color::Blue);
    EXPECT_LT(At({3, 4, 0}).b, 0.2f);

    atmosphere->FogColor = Color::Red;
    atmosphere->FogRange = {12, 15};
    Shoot();
    // The fog by depth covers the blue of the height fog.
    EXPECT_EQ(At({}), Color::Red);
    EXPECT_LT(At({3, 4, 0}).r, 0.2f);
}

} // namespace
} // namespace Valdrenne::Engine

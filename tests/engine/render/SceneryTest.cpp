/*
 * Checks that static boxes are merged into fewer draws without a visible difference, and that a
 * merged piece can still change by itself. The fixture lays out a grid of static pillars; the
 * tests take a shot, alter some pillars and shoot again, comparing the picture and the draw
 * counts. Index i in the pillar list stands at x = 1 + i / 4 and z = 1 + i % 4, which the pixel
 * positions in the tests rely on.
 */
#include "support/Studio.h"

namespace Valdrenne::Engine {
namespace {

class SceneryTest : public Testing::Studio {
protected:
    /// Sixteen pillars that share a cell.
    SceneryTest() {
        renderer.SetQuality(0);
        for (int x = 1; x <= 4; ++x) {
            for (int z = 1; z <= 4; ++z) {
                pillars.push_back(AddBox({float(x), 0, float(z)}, {0.8f, 2, 0.8f}));
                pillars.back()->Static = true;
            }
        }
    }

    std::vector<MeshRenderer*> pillars;
};

TEST_F(SceneryTest, MergingSavesDrawsAndChangesNoPixel) {
    camera->Orthographic = false;
    Add<Light>({0, 3, 0});
    // One negative axis mirrors the pillar and turns its triangles inside out, so a merge has to
    // keep the right side facing out.
    pillars[5]->Object()->SetLocalScale({-1, 2, 0.5f});
    AddBox({100, 0, 0}, Vector3::One)->Static = true;
    Shoot();
    const RenderStats merged = renderer.Stats();
    const Bitmap expected = picture;

    for (MeshRenderer* pillar : pillars) {
        pillar->Static = false;
        pillar->Mesh->MarkChanged();
    }
    Shoot();
    // The sixteen pillars take one draw and one more draw adds two triangles; apart they take 16 +
    // 1 = 17. The box at x = 100 is out of view and counts in neither.
    EXPECT_EQ(merged.DrawCalls, 2);
    EXPECT_EQ(renderer.Stats().DrawCalls, 17);
    EXPECT_EQ(merged.Triangles, 16 * 6 + 2);
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
        ASSERT_NEAR(picture.Pixels[i].r, expected.Pixels[i].r, 2) << i;
    }
}

TEST_F(SceneryTest, OnePieceFadesAloneAndRejoins) {
    // Separate materials with equal settings still merge, as the count of two draws shows.
    for (MeshRenderer* pillar : pillars) {
        pillar->OwnMaterials();
    }
    Shoot();
    const Bitmap solid = picture;
    EXPECT_EQ(renderer.Stats().DrawCalls, 2);

    Material& material = *pillars[0]->OwnMaterial();
    const std::shared_ptr<Shader> original = material.GetShader();
    material.SetShader(Shader::Find("Custom/Obstacle"));
    material.SetColor(Color::White.WithAlpha(0.1f));
    // The cutoff lies below the alpha of 0.1, so the pillar fades instead of being cut away.
    material.SetFloat("_Cutoff", 0.05f);
    Shoot();
    EXPECT_GT(At({1, 0, 1}).r, 0.0f);
    EXPECT_LT(At({1, 0, 1}).r, At({1, 0, 2}).r * 0.5f);

    // Shader, colour and cutoff are all put back, and the pillar must then rejoin with exactly the
    // same picture.
    material.SetShader(original);
    material.SetColor(Color::White);
    material.SetFloat("_Cutoff", 0.0f);
    Shoot();
    EXPECT_TRUE(picture == solid);
    EXPECT_EQ(renderer.Stats().DrawCalls, 2);
}

TEST_F(SceneryTest, PiecesCanStillBeHiddenMovedDestroyedAndAdded) {
    Shoot();
    // These three stand at x = 1 with z = 1, 2 and 3, so those places must go black while the
    // pillar at z = 4 stays.
    pillars[0]->SetEnabled(false);
    pillars[1]->Object()->SetPosition({-3, 0, 0});
    DestroyImmediate(pillars[2]->Object());
    for (const bool added : {false, true}) {
        Shoot();
        for (const float z : {1.0f, 2.0f, 3.0f}) {
            EXPECT_EQ(At({1, 0, z}), Color::Black) << z;
        }
        EXPECT_GT(At({1, 0, 4}).r, 0.3f);
        EXPECT_GT(At({-3, 0, 0}).r, 0.3f);
        EXPECT_EQ(At({-3, 0, -3}).r > 0.3f, added);
        // Added after the checks, so the first round must not see it and the second must. The copy
        // added in the second round is never drawn.
        AddBox({-3, 0, -3}, Vector3::One)->Static = true;
    }
}

} // namespace
} // namespace Valdrenne::Engine

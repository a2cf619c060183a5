/*
 * Draws small scenes and checks the pixels, counters and log lines that come out. The studio
 * fixture supplies the camera, renderer, runtime and log; a test sets up boxes, calls Shoot and
 * then reads the picture by world position with At or by pixel through picture.At. The camera
 * looks down, so x and z span the picture and a greater y is nearer to it. The last test builds
 * its own Runtime instead and runs without a GL context.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Studio.h"

namespace Valdrenne::Engine {
namespace {

using RendererTest = Testing::Studio;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(RendererTest, EveryShippedMaterialCompilesAndShows) {
    MeshRenderer* box = AddBox({}, {8, 1, 8});
    // One UV for the box's 24 vertices makes each shader sample a single spot of its texture.
    box->Mesh->UVs.assign(24, {0.5f, 0.9f});
    box->Mesh->MarkChanged();
    for (const char* name : {"Lit", "Actor", "Glow", "Sprite", "Additive", "Smoke", "Flame", "Spark", "Star", "Shard",
                             "Ring", "Trail", "TrailAlpha", "Beam", "Veil", "VerticalFog"}) {
        box->Materials = {Load(name)};
        Shoot();
        EXPECT_GT(At({}).b, 0.02f) << name;
    }
}

TEST_F(RendererTest, ABoneMovesTheSkinAndItsBounds) {
    // The renderer's object stands at x = 50, yet the skin is expected around the origin: the
    // bones place it, not the object that carries it.
    auto* skin = Add<SkinnedMeshRenderer>({50, 0, 0});
    skin->Mesh = Testing::BoxMesh({2, 2, 2});
    skin->Materials = {Load("Glow")};
    // A bind pose undoes its bone's rest position. Tip rests at x = 1 and its pose moves by -1, so
    // the skin first appears unchanged, from x = -1 to 1.
    skin->Mesh->BindPoses = {Matrix4::Identity, Matrix4::Translate({-1, 0, 0})};
    for (const Vector3 position : skin->Mesh->Positions) {
        skin->Mesh->BoneWeights.push_back({.Bones = {position.x > 0 ? 1 : 0}});
    }
    skin->Mesh->MarkChanged();
    skin->Bones = {CreateObject("Root"), CreateObject("Tip")};
    skin->Bones[1]->SetPosition({1, 0, 0});
    Shoot();
    EXPECT_EQ(At({}), Color::White);
    EXPECT_EQ(At({3, 0, 0}), Color::Black);

    // The vertices bound to Tip go from x = 1 to 1 - 1 + 4 = 4 while Root's stay at -1, so the
    // stretched surface now covers x = 3. Bounds kept from the first shot would end short of it.
    skin->Bones[1]->SetPosition({4, 0, 0});
    Shoot();
    EXPECT_GT(At({3, 0, 0}).r, 0.9f);
    EXPECT_EQ(At({-2, 0, 0}), Color::Black);
}

TEST_F(RendererTest, ATintStaysWithItsRenderer) {
    // OwnMaterial gives this box a material of its own; the second box loads the same "Actor" and
    // must stay grey.
    AddBox({-2, 0, 0}, {2, 2, 2}, Color::White, "Actor")->OwnMaterial()->SetColor(Color::Red);
    AddBox({2, 0, 0}, {2, 2, 2}, Color::White, "Actor");
    Shoot();
    EXPECT_GT(At({-2, 0, 0}).r, At({-2, 0, 0}).g + 0.3f);
    EXPECT_NEAR(At({2, 0, 0}).r, At({2, 0, 0}).g, 0.05f);
}

TEST_F(RendererTest, TransparentThingsBlendFarToNearBehindWhatIsOpaque) {
    AddBox({0, 3, 0}, {6, 0.1f, 6}, Color::Red.WithAlpha(0.5f), "Veil");
    AddBox({0, 1, 0}, {6, 0.1f, 6}, Color::Blue.WithAlpha(0.5f), "Veil");
    AddBox({2, 5, 0}, Vector3::One, Color::Green, "Glow");
    Shoot();
    // The figures fit two blended layers per veil at half alpha. Blue reaches 0.75, then red on
    // top reaches 0.75 and leaves 0.75 * 0.25 = 0.19 of the blue. Drawn near to far, the two
    // results would swap.
    EXPECT_NEAR(At({}).r, 0.75f, 0.02f);
    EXPECT_NEAR(At({}).b, 0.19f, 0.02f);
    EXPECT_EQ(At({2, 0, 0}), Color::Green);
}

TEST_F(RendererTest, MistThinsOverWhatIsCloseBeneathIt) {
    AddBox({}, {12, 0.01f, 12}, Color::White, "VerticalFog")->OwnMaterial()->SetFloat("_Alpha", 1.0f);
    // The top of this box is at y = -0.1, just under the mist, and the other's is at -5.5. At gets
    // those heights because in perspective the pixel depends on them.
    AddBox({-2, -0.6f, 0}, Vector3::One, Color::Red, "Glow");
    AddBox({2, -6, 0}, Vector3::One, Color::Red, "Glow");
    camera->DepthTexture = true;
    // Stored depth is linear in an orthographic view but not in a perspective one, so both
    // conversions need a check.
    for (const bool orthographic : {true, false}) {
        camera->Orthographic = orthographic;
        Shoot();
        EXPECT_GT(At({-2, -0.1f, 0}).r, 0.85f);
        EXPECT_LT(At({2, -5.5f, 0}).r, 0.2f);
    }
}

TEST_F(RendererTest, ACameraShowsItsLayersInItsTextureAndThatSurvivesPng) {
    AddBox({-4, 0, 4}, {8, 1, 8}, Color::Red, "Glow");
    MeshRenderer* hidden = AddBox({4, 0, 4}, {8, 1, 8}, Color::Red, "Glow");
    hidden->Object()->SetLayer(Layer::Wall);
    camera->Layers = ~LayerMask(Layer::Wall);
    camera->Background = Color::Clear;
    camera->TargetTexture = std::make_shared<RenderTexture>(2, 2);
    Shoot();
    const Bitmap read = renderer.ReadPixels(*camera->TargetTexture);
    // Rows start at the side of lower z, so index 2 is the left pixel of the upper row, where the
    // visible box lies. The Wall box would have filled index 3.
    EXPECT_THAT(read.Pixels, ElementsAre(Color32{}, Color32{}, Color32{255, 0, 0, 255}, Color32{}));
    EXPECT_EQ(Camera::Main(), nullptr);

    const std::string png = read.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png), read);
    // Forty bytes hold the PNG signature (8) and header chunk (25) and break off inside the next
    // chunk.
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, 40)));
}

TEST_F(RendererTest, TheOverlayStaysSharpOverACoarseSceneAndFollowsItsTexture) {
    Screen::SetResolution(16, 16, true);
    camera->Background = Color::Blue;
    Texture texture(Bitmap::Filled(1, 4, {255, 0, 0, 255}));
    renderer.OnOverlay.Subscribe([&](Overlay& overlay) {
        // The quad is one pixel wide and four high, so each texel of the 1 by 4 texture lands on
        // one pixel. Drawn at the scene's 16 by 16, it would spill over its neighbours.
        const Vertex corners[] = {{.Position = {61, 60, 0}, .UV = {0, 0}},
                                  {.Position = {62, 60, 0}, .UV = {1, 0}},
                                  {.Position = {62, 64, 0}, .UV = {1, 1}},
                                  {.Position = {61, 64, 0}, .UV = {0, 1}}};
        const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        overlay.Draw(corners, indices, std::array{Overlay::Batch{0, 6, &texture}});
    });
    Shoot();
    EXPECT_EQ(picture.At(61, 62).ToColor(), Color::Red);
    EXPECT_EQ(picture.At(62, 62).ToColor(), Color::Blue);

    // Texel 2 lands on pixel row 60 + 2 = 62. Its alpha of 128 mixes green with the blue scene at
    // about 128 to 127, while row 61 keeps its red.
    texture.SetRegion(0, 2, Bitmap::Filled(1, 1, {0, 255, 0, 128}));
    Shoot();
    EXPECT_EQ(picture.At(61, 61).ToColor(), Color::Red);
    EXPECT_NEAR(picture.At(61, 62).g, 128, 2);
    EXPECT_NEAR(picture.At(61, 62).b, 127, 2);
}

TEST_F(RendererTest, MinimapStampsAddUpAndMaskTheMap) {
    const auto fog = std::make_shared<RenderTexture>(64, 64);
    Material stamp(Shader::Find("UI/MiniMapShadow"));
    stamp.SetFloat("_MapSize", 200.0f);
    // Positions are fractions of the map: 0.25 and 0.75 of 64 pixels are columns 16 and 48. Column
    // 16 must still be open after the second stamp, which shows that stamps add to the texture.
    for (const float x : {0.25f, 0.75f}) {
        stamp.SetVector("_HeroPos", {x, 0.25f, 0, 0});
        renderer.DrawQuad(*fog, stamp);
    }
    const RenderTexture shown(64, 64);
    const std::shared_ptr<Material> map = Load("MiniMap");
    map->SetTexture("_ShadowTex", fog);
    renderer.DrawQuad(shown, *map);
    picture = renderer.ReadPixels(shown);
    EXPECT_EQ(picture.At(16, 16).a, 255);
    EXPECT_EQ(picture.At(48, 16).a, 255);
    EXPECT_EQ(picture.At(32, 16).a, 0);
    EXPECT_EQ(picture.At(16, 48).a, 0);
}

TEST_F(RendererTest, HigherQualitySmoothsSlantedEdges) {
    AddBox({}, {5, 1, 5}, Color::White, "Glow")->Object()->SetRotation(Quaternion::Euler({0, 20, 0}));
    for (const int quality : {0, 1}) {
        renderer.SetQuality(quality);
        Shoot();
        // Without smoothing a white box on black leaves few pixels between the two, so a count of
        // mid greys tells whether edges are blended.
        const auto greys = std::ranges::count_if(picture.Pixels, [](Color32 c) { return c.r > 30 && c.r < 225; });
        EXPECT_EQ(greys > 50, quality > 0) << greys;
    }
}

TEST_F(RendererTest, ADebugLineLastsOneFrame) {
    renderer.SetQuality(0);
    const Vector3 middle{0.06f, 0, 0.06f};
    renderer.DrawLine(middle - Vector3::Right, middle + Vector3::Right, Color::Green);
    Shoot();
    EXPECT_EQ(At(middle), Color::Green);
    // The line outlives the shot above and goes with the next frame.
    runtime.RunFrame();
    Shoot();
    EXPECT_EQ(At(middle), Color::Black);
}

TEST_F(RendererTest, GpuObjectsGoWithTheirOwners) {
    AddBox({}, Vector3::One);
    Shoot();
    const int before = renderer.GpuObjectCount();

    MeshRenderer* plain = AddBox({}, Vector3::One, Color::White, "Lit");
    MeshRenderer* merged = AddBox({}, Vector3::One);
    merged->Static = true;
    // An extra capture at another size must not leave anything behind either, since the count has
    // to return exactly to its start.
    renderer.Capture(*camera, 8, 8);
    EXPECT_GT(renderer.GpuObjectCount(), before);

    Destroy(plain->Object());
    Destroy(merged->Object());
    // Destroy takes effect during a frame, so one has to run before the count can fall.
    runtime.RunFrame();
    Shoot();
    EXPECT_EQ(renderer.GpuObjectCount(), before);
}

TEST_F(RendererTest, BrokenMeshesAndShadersAreLeftOut) {
    MeshRenderer* torn = AddBox({}, Vector3::One);
    // An index of 1000 points far beyond the box's 24 vertices.
    torn->Mesh->SubMeshes[0][0] = 1000;
    torn->Mesh->MarkChanged();
    AddBox({}, Vector3::One)->Materials = {std::make_shared<Material>(Shader::Parse("#vertex\nno\n#fragment\nno"))};
    AddBox({}, Vector3::One)->Materials = {nullptr};
    Shoot();
    // The second shot shows that a shader which does not compile is reported once, not on each
    // draw.
    Shoot();
    EXPECT_EQ(At({}), Color::Black);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("does not compile")));
    log.Clear();
    EXPECT_THAT([] { Shader::Parse("lit\nvector _Color 1 1"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
}

TEST(RendererWithoutGl, ProjectsPointsAndDrawsNothing) {
    Runtime runtime;
    auto* camera = CreateObject("Camera")->AddComponent<Camera>();
    camera->FieldOfView = 90.0f;
    EXPECT_EQ(Camera::Main(), camera);
    // At 90 degrees the view reaches 10 units up at depth 10, so 5 is half of that. On a 1280 by
    // 720 screen this gives 640 + 180 = 820 and 360 + 180 = 540.
    EXPECT_LT(Distance(camera->WorldToScreenPoint({5, 5, 10}), {820, 540, 10}), 0.01f);

    Renderer& renderer = GetService<Renderer>();
    runtime.RunFrame();
    EXPECT_EQ(renderer.Capture(*camera, 2, 2), Bitmap::Filled(2, 2));
    EXPECT_EQ(renderer.GpuObjectCount(), 0);
}

} // namespace
} // namespace Valdrenne::Engine

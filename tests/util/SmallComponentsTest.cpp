/*
 * Exercises four small utilities: camera captures written as PNG files, a rotating component, a
 * block tree that splits on demand, and store links. The first two need fixtures that supply a
 * scene, while the tree and the links run as plain tests. Within a test the steps build on the
 * state left by earlier ones, so their order matters.
 */
#include "base/Config.h"
#include "base/Files.h"
#include "engine/platform/Application.h"
#include "support/SceneTest.h"
#include "support/Studio.h"
#include "support/TempFolder.h"
#include "util/CameraScreenCapture.h"
#include "util/PosBlock.h"
#include "util/UtilMarket.h"
#include "util/UtilRotate.h"

namespace Valdrenne {
namespace {

using CameraScreenCaptureTest = Testing::Studio;
using UtilRotateTest = Testing::SceneTest;
using testing::ElementsAre;

TEST_F(CameraScreenCaptureTest, WritesNumberedPicturesAndReportsABadFolder) {
    const Testing::TempFolder folder;
    AddBox({}, {8, 1, 8}, Color::Red, "Glow");
    camera->Background = Color::Clear;
    auto* capture = Add<CameraScreenCapture>();
    capture->CaptureCamera = camera;
    capture->Folder = folder.Path().string() + "/";
    capture->AutoNum = true;
    // The fraction is dropped, so 32.9 gives a picture 32 pixels wide, and (16, 8) below is its
    // middle.
    capture->Size = {32.9f, 16.0f};
    capture->DoCapture();
    capture->UseAlpha = capture->UseSize = false;
    capture->DoCapture();

    const Engine::Bitmap first = Engine::Bitmap::Decode(Files::Read(folder.Path() / "Capture0.png").value()).value();
    EXPECT_EQ(first.Width, 32);
    EXPECT_EQ(first.At(16, 8).ToColor(), Color::Red);
    EXPECT_EQ(first.At(0, 0).a, 0);
    const Engine::Bitmap second = Engine::Bitmap::Decode(Files::Read(folder.Path() / "Capture1.png").value()).value();
    EXPECT_EQ(second.Width, Side);
    EXPECT_EQ(second.At(0, 0).a, 255);

    // The folder now runs through an existing picture file, so no file can be created under it and
    // the write has to fail.
    capture->Folder += "Capture0.png/";
    capture->DoCapture();
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Cannot write")));
    log.Clear();
}

TEST_F(UtilRotateTest, TurnsInStepsOrSmoothlyUntilStopped) {
    auto* rotate = Engine::CreateObject("Icon")->AddComponent<UtilRotate>();
    const auto run = [&](int frames) {
        RunFrames(frames, 0.1);
        return rotate->Object()->Rotation() * Vector3::Up;
    };
    EXPECT_LT(Distance(run(8), Vector3::Right), 0.001f);

    rotate->Play(false);
    // Stopping puts the rotation back to its start instead of holding the last turn, and further
    // frames leave it there.
    EXPECT_EQ(run(8), Vector3::Up);

    rotate->Step = false;
    // Without steps this value works as degrees per second: ten frames of 0.1 s turn Up by 180
    // degrees, to Down.
    rotate->RotateTime = 180.0f;
    rotate->Play(true);
    EXPECT_LT(Distance(run(10), Vector3::Down), 0.001f);
}

TEST(PosBlockTest, SplitsOnDemandAndFindsWhatExists) {
    auto root = PosBlock<int>::Get(4, 1, false);
    std::vector<std::shared_ptr<int>> found;
    // Find does not split the tree, and neither does a Get outside its bounds, so both leave the
    // root without children.
    root.Find(3, 3, 0, 0.5f, found);
    EXPECT_EQ(root.Get(5, 0, 0), nullptr);
    EXPECT_TRUE(root.List.empty() && found.empty());

    const PosBlock<int>* leaf = root.Get(3, 3, 0);
    EXPECT_EQ(root.Get(3.5f, 2.5f, 99), leaf);
    // The root reaches 4 to either side and splits down to leaves that reach 1. A point on a
    // boundary goes to the lower side: 0 falls in the half centred on -2, then in the leaf centred
    // on -1.
    const PosBlock<int>* onBoundary = root.Get(0, 0, 0);
    EXPECT_EQ((Vector2{onBoundary->X, onBoundary->Y}), (Vector2{-1, -1}));
    root.Find(3, 3, 0, 0.5f, found);
    EXPECT_THAT(found, ElementsAre(leaf->Block));

    auto cube = PosBlock<int>::Get(4, 1, true);
    EXPECT_EQ(cube.Get(3, 3, -4)->Z, -3);
    EXPECT_EQ(cube.Get(3, 3, 5), nullptr);
    // The list still holds the flat tree's block when it goes in, so the count is of the whole
    // list after the search, not of what this search adds.
    cube.Find(3, 3, -1, 1.5f, found);
    EXPECT_EQ(found.size(), 1u);
}

TEST(MarketTest, OpensStorePagesOnceTheirAddressesAreSet) {
    std::vector<std::string> opened;
    Engine::Application::SetLinkOpener([&](std::string_view url) { opened.emplace_back(url); });
    // Has to run before the addresses are set: it must open nothing, as the list below holds just
    // the two later links.
    Util::Market::ShowGooglePlay("unset");
    Config::Current().GooglePlayURL = "https://a.example";
    Config::Current().AppStoreURL = "https://b.example";
    Util::Market::ShowGooglePlay("com.x.game");
    Util::Market::ShowAppStore("kr", "my game?", "12");
    EXPECT_THAT(opened, ElementsAre("https://a.example/store/apps/details?id=com.x.game",
                                    "https://b.example/kr/app/my%20game%3F/id12?mt=8"));
    // The opener refers to the local list, so it must be taken out before the list goes out of
    // scope.
    Engine::Application::SetLinkOpener({});
}

} // namespace
} // namespace Valdrenne

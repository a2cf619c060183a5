/*
 * Builds small UI scenes from JSON, renders them and checks the resulting pixels. A test adds
 * objects under the black canvas with Show, calls Shoot to render, then reads the bitmap through
 * Pixel and Count. The bitmap holds the last shot, so a changed component needs another Shoot
 * before it is checked. Pixel rows count upwards from the bottom.
 */
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/Samples.h"
#include "support/Studio.h"

namespace Valdrenne::Engine {
namespace {

/// A black canvas with one unit to the pixel.
class DrawingTest : public Testing::Studio {
protected:
    static SceneObject* Show(std::string_view json, SceneObject* parent) {
        return Instantiate(Template(Json::Parse(json), "Shown").Root(), parent);
    }

    Color Pixel(int x, int y) const { return picture.At(x, y).ToColor().WithAlpha(1); }

    int Count(Color color) const {
        return static_cast<int>(std::ranges::count_if(
            picture.Pixels, [color](Color32 pixel) { return pixel.ToColor().WithAlpha(1) == color; }));
    }

    SceneObject* canvas_ =
        Show(R"({"Components": {"Canvas": {"ReferenceSize": 128}, "Image": {"Color": "#000000"}}})", nullptr);
};

TEST_F(DrawingTest, MasksClipAndGroupsFade) {
    Show(R"({"Components": {"AnchoredRect": {"Size": 64}, "Mask": {"Radius": 16}, "CanvasGroup": {"Alpha": 0.5}},
             "Children": [{"Components": {"AnchoredRect": {"Size": 200}, "Image": {"Color": "#FF0000"}}}]})",
         canvas_);
    Shoot();
    // The 64-unit mask covers pixels 32 to 95 in both directions, and half-transparent red over
    // black leaves 0.5. Pixels 31 and 96 are the first ones outside.
    EXPECT_NEAR(Pixel(32, 64).r, 0.5, 0.01);
    EXPECT_NEAR(Pixel(64, 95).r, 0.5, 0.01);
    EXPECT_EQ(Pixel(31, 64), Color::Black);
    EXPECT_EQ(Pixel(64, 96), Color::Black);
    // Inside the square but outside its rounded corner: the arc's centre is (48, 48), and this
    // pixel lies about 20 units from it, beyond the radius of 16.
    EXPECT_EQ(Pixel(33, 33), Color::Black);
}

TEST_F(DrawingTest, ABoxHasACrispOutlineAndAGradient) {
    Show(R"({"Components": {"AnchoredRect": {"Size": 100, "Position": 0.3}, "Image":
        {"Color": "#FF0000", "Gradient": "#0000FF", "Radius": 10, "Outline": 2, "OutlineColor": "#00FF00"}}})",
         canvas_);
    Shoot();
    // The left edge falls at 64 + 0.3 - 50 = 14.3 but is drawn at 14 with no blended column, so
    // the 2-unit outline fills columns 14 and 15 exactly.
    EXPECT_EQ(Pixel(13, 64), Color::Black);
    EXPECT_EQ(Pixel(14, 64), Color::Green);
    EXPECT_EQ(Pixel(15, 64), Color::Green);
    EXPECT_EQ(Pixel(16, 64).g, 0);
    EXPECT_EQ(Pixel(14, 14), Color::Black);
    EXPECT_GT(Pixel(64, 108).r, 0.9);
    EXPECT_GT(Pixel(64, 20).b, 0.9);
}

TEST_F(DrawingTest, FillsShowTheirShareFromTheirSide) {
    Image& image = *Show(R"({"Components": {"Image": {}}})", canvas_)->GetComponent<Image>();
    // The round fills start at the top: a clockwise quarter covers the upper right, a
    // counter-clockwise one the upper left.
    const std::tuple<FillMode, float, int, int> cases[] = {{FillMode::Left, 0.25f, 10, 100},
                                                           {FillMode::Right, 0.25f, 120, 100},
                                                           {FillMode::Bottom, 0.25f, 100, 10},
                                                           {FillMode::Top, 0.25f, 100, 120},
                                                           {FillMode::Clockwise, 0.25f, 100, 100},
                                                           {FillMode::Clockwise, 0.75f, 100, 100},
                                                           {FillMode::CounterClockwise, 0.25f, 20, 100}};
    for (const auto& [mode, amount, x, y] : cases) {
        image.Fill = mode;
        image.FillAmount = amount;
        Shoot();
        EXPECT_EQ(Count(Color::White), Side * Side * amount) << static_cast<int>(mode);
        EXPECT_EQ(Pixel(x, y), Color::White) << static_cast<int>(mode);
    }
}

TEST_F(DrawingTest, ASlicedSpriteKeepsItsBorders) {
    Bitmap frame = Bitmap::Filled(48, 48, Color32::From(Color::Red));
    std::fill_n(frame.Pixels.begin(), 48 * 8, Color32::From(Color::Blue));
    Show(R"({"Components": {"Image": {"Slice": 8}}})", canvas_)->GetComponent<Image>()->Sprite =
        std::make_shared<Texture>(frame);
    Shoot();
    // The 8 border rows come out 4 pixels high over the full width. Stretched without a slice,
    // they would take 8/48 of the height, about 21 rows.
    EXPECT_EQ(Count(Color::Blue), Side * 4);
    EXPECT_EQ(Pixel(64, 3), Color::Blue);
}

TEST_F(DrawingTest, BatchesMergeWithoutChangingWhatIsInFront) {
    Shoot();
    // The bare canvas gives the baseline, so a Shoot has to come before this reading.
    const int drawsBefore = renderer.Stats().DrawCalls;
    const auto icon = std::make_shared<Texture>(Bitmap::Filled(2, 2, Color32::From(Color::Blue)));
    SceneObject* grid = Show(R"({"Components": {"GridLayout": {"CellSize": 32}}})", canvas_);
    for (int i = 0; i < 100; ++i) {
        SceneObject* cell = Show(R"({"Components": {"Image": {"Color": "#FF0000"}}, "Children": [
            {"Components": {"AnchoredRect": {"Size": 16}, "RawImage": {}}},
            {"Components": {"AnchoredRect": {"Size": 8}, "Image": {"Color": "#00FF00"}}}]})",
                                 grid);
        cell->GetComponentInChildren<RawImage>()->Texture = icon;
    }
    Shoot();
    EXPECT_EQ(renderer.Stats().DrawCalls, drawsBefore + 2);
    // Cells of 32 fit 4 x 4 times, so 16 of the 100 are in view. Merging must keep the 8 x 8 green
    // boxes over the 16 x 16 icons, which leaves 256 - 64 blue pixels in a cell.
    EXPECT_EQ(Count(Color::Green), 16 * 64);
    EXPECT_EQ(Count(Color::Blue), 16 * (256 - 64));
}

TEST_F(DrawingTest, TextShowsItsColoursOutlineAndSprites) {
    Label& label = *Show(R"({"Components": {"Label": {"Text": "H<color=#FF0000>H</color><sprite=0><sprite=9>",
        "Size": 30, "Font": "Bold", "Color": "#FFFFFF", "Outline": 2, "OutlineColor": "#00FF00"}}})",
                         canvas_)
                        ->GetComponent<Label>();
    label.Sprites = {std::make_shared<Texture>(Bitmap::Filled(2, 2, Color32::From(Color::Blue)))};
    Shoot();
    EXPECT_GT(Count(Color::White), 100);
    EXPECT_NEAR(Count(Color::Red), Count(Color::White), 50);
    EXPECT_GT(Count(Color::Green), 200);
    // One sprite of about 36 x 36 appears. Index 9 has no entry in Sprites and adds no blue.
    EXPECT_NEAR(Count(Color::Blue), 36 * 36, 80);
}

TEST_F(DrawingTest, EveryLanguageStillDrawsAfterTheAtlasHasFilled) {
    // The minimum is above the sizes used below, which leaves the label no room to shrink its
    // text.
    Label& label = *Show(R"({"Components": {"Label": {"Size": 16, "MinSize": 999}}})", canvas_)->GetComponent<Label>();
    const auto shoot = [&](std::string_view text, float size) {
        label.SetText(text);
        label.Size = size;
        Shoot();
        return picture;
    };
    // The size is set once, outside the inner loop, and keeps growing: 301 to 303 for the first
    // sample, up to 336 for the twelfth. No large drawing repeats an earlier size.
    for (float size = 300; const std::string_view sample : Testing::LanguageSamples) {
        const Bitmap before = shoot(sample, 16);
        EXPECT_LT(Count(Color::Black), Side * Side - 500) << sample;
        for (int i = 0; i < 3; ++i) {
            shoot("墓", ++size);
            EXPECT_LT(Count(Color::Black), Side * Side - 500);
        }
        EXPECT_TRUE(shoot(sample, 16) == before) << sample;
    }
}

TEST_F(DrawingTest, TheLogViewerShowsWhatWasLoggedWhileItWasHidden) {
    LogViewer& viewer = *Show(R"({"Components": {"LogViewer": {}}})", canvas_)->GetComponent<LogViewer>();
    Log::SetConsoleLevel(Log::Level::Error);
    for (std::size_t i = 0; i <= LogViewer::MaxLines; ++i) {
        Log::Info(std::to_string(i));
    }
    Shoot();
    EXPECT_EQ(Count(Color::Black), Side * Side);
    EXPECT_EQ(viewer.Lines().front().Text, "1");

    viewer.Show();
    Shoot();
    const Bitmap newest = picture;
    GetService<Input>().Feed(WheelEvent{{0, 1}, {64, 30}});
    runtime.RunFrame();
    Shoot();
    EXPECT_FALSE(picture == newest);

    GetService<Input>().Feed(PointerEvent{0, PointerPhase::Down, {100, 100}});
    GetService<Input>().Feed(PointerEvent{0, PointerPhase::Up, {100, 100}});
    runtime.RunFrame();
    EXPECT_FALSE(viewer.IsShown());
}

} // namespace
} // namespace Valdrenne::Engine

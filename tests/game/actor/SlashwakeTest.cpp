/*
 * Moves a blade from place to place and checks the ribbon that it leaves behind: where samples are
 * taken, how the curve runs between them, and how colour and width change until it is gone. Forge
 * builds the blade and a camera and has to come first; SwingThrough then gives one place per
 * frame. Results are read from the mesh of the separate object "Trail", which exists while the
 * blade is active.
 */
#include "game/actor/Slashwake.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/Types.h"
#include "support/SceneTest.h"

namespace Valdrenne::Game {
namespace {

class SlashwakeTest : public Testing::SceneTest {
protected:
    /// An upright blade of length 1 with its tip at the origin. `fields` ends in a comma.
    void Forge(const std::string& fields = "") {
        Game::RegisterTypes();
        CreateObject("Camera")->AddComponent<Camera>();
        // The given fields are put in front of the two fixed ones, which is why they have to end
        // in a comma.
        tip_ = Spawn(R"({"Children": [{"Name": "Hilt", "Position": [0, -1, 0]}], "Components": {"Slashwake": {)" +
                     fields + R"("_base": "Hilt", "_tip": "."}}})");
        RunFrames();
    }

    void SwingThrough(std::initializer_list<Vector3> places) {
        for (const Vector3 place : places) {
            tip_->SetPosition(place);
            RunFrames();
        }
    }

    // Works while the trail exists; a test that expects it to be gone has to ask the scene
    // instead.
    static const Mesh& Ribbon() { return *Scene::Find("Trail")->GetComponent<MeshRenderer>()->Mesh; }
    static std::size_t Sections() { return Ribbon().Positions.size() / 2; }
    // A section has two vertices, first the base and then the tip, so the tip has the odd index.
    static Vector3 TipOf(std::size_t section) { return Ribbon().Positions.at(2 * section + 1); }

    Ref<SceneObject> tip_;
};

TEST_F(SlashwakeTest, SmallAndStraightMovesOnlyCarryTheLastPointAlong) {
    Forge();
    SwingThrough({{1, 0, 0}, {2, 0, 0}, {2.05f, 0, 0}});
    ASSERT_EQ(Sections(), 6U);
    EXPECT_EQ(TipOf(1), Vector3(2.05f, 0, 0)) << "the copies of a sample move as one";

    // Each further sample adds five sections, hence 6, 11 and 16. The place at 12 is 9.95 from the
    // sample at 2.05 and still carries the last point along; 13.5 is 11.45 away and starts a new
    // one.
    SwingThrough({{3, 0, 0}, {4, 0, 0}, {12, 0, 0}});
    ASSERT_EQ(Sections(), 11U);
    EXPECT_EQ(TipOf(10), Vector3(12, 0, 0));
    SwingThrough({{13.5f, 0, 0}});
    EXPECT_EQ(Sections(), 16U) << "more than 10 from the last sample";
}

TEST_F(SlashwakeTest, ACurveRunsThroughTheSamplesAndBulgesBetweenThem) {
    Forge();
    SwingThrough({{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}});
    ASSERT_EQ(Sections(), 16U);
    // Sixteen sections have 15 gaps, and each gap takes two triangles, or 6 indices.
    EXPECT_EQ(Ribbon().SubMeshes.at(0).size(), 6U * 15);
    EXPECT_TRUE(Ribbon().HasValidIndices());
    EXPECT_LT(Distance(TipOf(5), {1, 0, 1}), 1e-5f);
    // Section 7 lies two fifths of the way from (1, 0, 1) to (0, 0, 1). A straight line would give
    // (0.6, 0, 1); a Catmull-Rom curve with the neighbours (1, 0, 0) and (0, 0, 0) gives this
    // point.
    EXPECT_LT(Distance(TipOf(7), {0.624f, 0, 1.12f}), 1e-4f);
    EXPECT_LT(Distance(TipOf(15), {0, 0, 0}), 1e-5f);
}

TEST_F(SlashwakeTest, ColourAndWidthFollowAgeUntilTheRibbonIsGone) {
    Forge(R"("_colors": ["#FF0000", "#00FF00", "#0000FF"], "_sizes": [0, 2],)");
    SwingThrough({{1, 0, 0}, {2, 0, 0}});
    // The move that follows must leave no mark, since emission has stopped; the ribbon just ages.
    tip_->GetComponent<Slashwake>()->SetEmit(false);
    SwingThrough({{5, 0, 5}});
    RunFrames(28);
    ASSERT_EQ(Sections(), 6U);
    // Halfway through its life the ribbon has the middle colour, green. The size is then 1,
    // halfway from 0 to 2, and widens the blade by half of that at either end: from -1 to -1.5 and
    // from 0 to 0.5.
    EXPECT_NEAR(Ribbon().Colors[0].g, 1, 0.01f);
    EXPECT_NEAR(Ribbon().Positions[0].y, -1.5f, 0.01f);
    EXPECT_NEAR(Ribbon().Positions[1].y, 0.5f, 0.01f);

    RunSeconds(0.6);
    // A faded ribbon leaves an empty mesh; the object itself goes when the blade is switched off.
    EXPECT_EQ(Sections(), 0U);
    tip_->SetActive(false);
    RunFrames();
    EXPECT_FALSE(Scene::Find("Trail"));
}

TEST_F(SlashwakeTest, ATimedTrailDestroysItselfOnceItHasFaded) {
    Forge(R"("_emitTime": 0.2, "_autoDestruct": true,)");
    SwingThrough({{1, 0, 0}, {2, 0, 0}});
    // Emission ends at 0.2 seconds, but the blade has to wait until the last of the ribbon has
    // faded before it goes and takes the trail with it.
    RunSeconds(0.9);
    EXPECT_TRUE(tip_);
    RunSeconds(0.3);
    EXPECT_FALSE(tip_);
    EXPECT_FALSE(Scene::Find("Trail"));
}

} // namespace
} // namespace Valdrenne::Game

/*
 * Bakes small content folders into a temporary output and checks how many jobs ran, which files
 * came out and what the errors say. A test writes content, bakes, changes something and bakes
 * again. The folders and the step list belong to the fixture and last for the whole test, so a job
 * count depends on the bakes before it.
 */
#include "bake/core/Baker.h"

#include "bake/Steps.h"
#include "base/Files.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Valdrenne::Bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Adds a fault on each validation, which lets a test see how a component's own complaint is
// reported.
class Unanswered final : public Engine::Component {
    void Validate(std::vector<std::string>& faults) const override { faults.emplace_back("nothing answers OnOK"); }
};

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        // The steps that work on whatever content there is; the others need the whole game's.
        const std::set<std::string> general{"Sound", "Table", "Svg", "Copy", "AssetCheck"};
        std::erase_if(steps_, [&](const Step& step) { return !general.contains(step.Name); });
    }

    Outcome Bake() { return BakeContent({content_.Path(), out_.Path()}, steps_, 4); }

    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    int JobsOfCleanRun() {
        const Outcome outcome = Bake();
        EXPECT_THAT(outcome.Errors, IsEmpty());
        return outcome.JobsRun;
    }

    std::optional<std::string> Baked(const std::string& name) const { return Files::Read(out_.Path() / name); }

    std::vector<Step> steps_ = ContentSteps();
    Testing::TempFolder content_;
    Testing::TempFolder out_;
};

TEST_F(BakerTest, RedoesOnlyWhatAChangeReaches) {
    content_.Write("Object/Base.json", "{}");
    // The reference is in lower case and must still lead to Base.json, or User's check would not
    // be redone below.
    content_.Write("Object/User.json", R"({"Template": "object/base"})");
    content_.Write("Object/Other.json", "{}");
    // Three files, each with a copy and a check. Rewriting Base with the same text then starts no
    // job, so the content counts and not the writing.
    EXPECT_EQ(JobsOfCleanRun(), 6);
    content_.Write("Object/Base.json", "{}");
    EXPECT_EQ(JobsOfCleanRun(), 0);

    content_.Write("Object/Base.json", R"({"Scale": 2})");
    EXPECT_EQ(JobsOfCleanRun(), 3) << "one copy and two checks";
    // Damaged output is noticed although no source changed, and just that file's copy is redone.
    out_.Write("Object/Other.json", "damaged");
    EXPECT_EQ(JobsOfCleanRun(), 1);
    EXPECT_EQ(Baked("Object/Other.json"), "{}");
    ++steps_.back().Version;
    EXPECT_EQ(JobsOfCleanRun(), 3);
}

TEST_F(BakerTest, RemovesWhatItNoLongerMakesAndNothingElse) {
    const auto base = content_.Write("Object/Base.json", "{}");
    content_.Write("Object/User.json", R"({"Template": "Object/Base"})");
    content_.Write("tables/TableX.json", "[]");
    content_.Write("Object/.User.json.swp", "");
    out_.Write("Foreign.txt", "mine");
    JobsOfCleanRun();

    std::filesystem::remove(base);
    // The second run shows that a failed job is not taken as done: the same error has to come back
    // with no change in between.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Bake().Errors, ElementsAre(AllOf(StartsWith("Object/User.json"), HasSubstr("Object/Base"))));
    }
    content_.Write("Object/User.json", "{}");
    JobsOfCleanRun();
    EXPECT_FALSE(Baked("Object/Base.json"));
    EXPECT_EQ(Baked("Foreign.txt"), "mine");
    EXPECT_THAT(Engine::FolderSource(out_.Path()).ListFiles(), ElementsAre("Object/User.json", "Table/TableX.txt"));
}

TEST_F(BakerTest, FaultsNameFileAndField) {
    Engine::RegisterComponent<Unanswered>();
    // The inactive child in the fourth case is still checked, and its fault gives the path from
    // the asset's root, A/OK.
    const std::vector<std::array<std::string, 3>> cases{
        {"UI/A.json", R"({"Components": {"Lantern": {}}})", "Lantern"},
        {"UI/A.json", R"({"Components": {"AudioSource": {"Volum": 1}}})", "Volum"},
        {"UI/A.json", R"({"Components": {"AudioSource": {"Clip": "Audio/None"}}})", "Clip"},
        {"UI/A.json", R"({"Children": [{"Name": "OK", "Active": false, "Components": {"Unanswered": {}}}]})",
         "A/OK: Unanswered: nothing answers OnOK"},
        {"UI/A.json", R"({"Type": "AudioMixer", "Groups": [{"Name": "UI", "Parent": "None"}]})", "Groups"},
        {"UI/A.svg", "<svg", "rsvg-convert"},
        {"tables/A.json", "[{]", "line 1"},
        {"Sound/UI/A.json", R"({"Layers": [{"Wave": "Square"}]})", "Layers[0].Wave"},
    };
    for (const auto& [file, text, fault] : cases) {
        const auto source = content_.Write(file, text);
        EXPECT_THAT(Bake().Errors, ElementsAre(AllOf(StartsWith(file), HasSubstr(fault))));
        // Each case expects exactly one error, so a source left behind would add its own to the
        // next case.
        std::filesystem::remove(source);
    }
}

TEST_F(BakerTest, SurvivesJobsThatCrashCollideOrStray) {
    // SIGKILL cannot be caught, so the test survives only if jobs run in another process. a.txt
    // and A.txt differ by case alone and count as a collision. x/../../a.txt comes down to
    // ../a.txt, one level above the output.
    steps_ = {{.Name = "Crash", .Run = [](Job&) { std::raise(SIGKILL); }},
              {.Name = "First", .Run = [](Job& job) { job.Write("a.txt", "1"); }},
              {.Name = "Second", .Run = [](Job& job) { job.Write("A.txt", "2"); }},
              {.Name = "Stray", .Run = [](Job& job) { job.Write("x/../../a.txt", "3"); }}};
    EXPECT_THAT(Bake().Errors, ElementsAre(StartsWith("Crash: the job crashed"), HasSubstr("outside the output"),
                                           "Second: A.txt is also made from First"));
}

TEST_F(BakerTest, DrawingsFollowThePartsTheyReferTo) {
    const auto part = [&](const std::string& colour) {
        content_.Write("Icon/_Parts.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
            <rect id="box" width="8" height="4" fill=")" +
                                              colour + R"("/></svg>)");
    };
    // Box.svg stays the same for the whole test; the second bake must redo it because the file it
    // refers to changed.
    content_.Write("Icon/Box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">
        <use href="_Parts.svg#box"/></svg>)");
    part("red");
    JobsOfCleanRun();
    const std::string red = Baked("Icon/Box.png").value();
    EXPECT_EQ(Engine::Bitmap::Decode(red).value().Width, 16);
    EXPECT_FALSE(Baked("Icon/_Parts.png"));
    part("blue");
    JobsOfCleanRun();
    EXPECT_NE(Baked("Icon/Box.png"), red);
}

TEST_F(BakerTest, SoundsAreTheSameEachTimeAndTheirTakesDiffer) {
    content_.Write("Audio/UISource.json", "{}");
    content_.Write("Sound/UI/Tap.json", R"({"Takes": 1, "Reverb": {"Mix": 0.2},
        "Layers": [{"Wave": "Noise", "Length": 0.1}], "Music": {"Tracks": [{"Program": 12, "Notes": ["C5"]}]}})");
    JobsOfCleanRun();
    const std::string first = Baked("Audio/UI/Tap.wav").value();
    EXPECT_TRUE(Baked("Audio/UI/Tap1.wav").value() != first);
    // Without this the second bake could leave the old file in place, and the comparison would
    // prove nothing.
    std::filesystem::remove_all(out_.Path());
    JobsOfCleanRun();
    EXPECT_TRUE(Baked("Audio/UI/Tap.wav") == first);
}

} // namespace
} // namespace Valdrenne::Bake

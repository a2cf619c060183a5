/*
 * Runs whole behaviour trees, written as JSON, in a test scene and compares the text that their
 * tasks leave behind. Plant puts a fresh Pet and a BehaviourTreeOwner with the parsed tree on one
 * object; while frames run, Say writes into the Pet's diary, and Watch marks the frames and hands
 * the text over. One string thus shows order, duration and interruption together.
 */
#include "base/Random.h"
#include "base/reflect/Factory.h"
#include "engine/behaviour/BehaviourTreeOwner.h"
#include "engine/behaviour/Task.h"
#include "support/LogCapture.h"
#include "support/ParseAsset.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Valdrenne::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Pet final : public Component {
public:
    static void Describe(TypeBuilder<Pet>& type) {
        type.Property("Hungry", &Pet::Hungry);
        type.Property("Mood", &Pet::Mood);
    }

    bool Hungry = false;
    // Below the 0.5 that IsHappy asks for, and equal to the 0.3 in the trees, so "Mood <= $Low" is
    // tested at its boundary.
    float Mood = 0.3f;
    std::string Diary;
    std::function<void()> OnStart;
};

/// Writes its word when it starts and '.' when it stops.
class Say final : public ActionTask {
public:
    static void Describe(TypeBuilder<Say>& type) {
        type.Field("Word", &Say::Word);
        type.Field("Frames", &Say::Frames);
        type.Field("Fails", &Say::Fails);
    }

    std::string Word;
    float Frames = 0;
    bool Fails = false;

    std::string Label() const override { return "Say"; }

private:
    void OnExecute() override {
        AgentAs<Pet>()->Diary += Word;
        // Takes the callback out before calling it, so it runs once even if it makes this task
        // start again.
        if (const auto reaction = std::exchange(AgentAs<Pet>()->OnStart, {})) {
            reaction();
        }
        OnUpdate();
    }
    void OnUpdate() override {
        // Half a frame of slack absorbs rounding in the elapsed time. With Frames = 2 the limit is
        // 1.5, passed after two frames but not after one; with 0 it is -0.5, passed at the call
        // from OnExecute.
        if (ElapsedTime() * 60 > Frames - 0.5f) {
            EndAction(!Fails);
        }
    }
    void OnStop() override { AgentAs<Pet>()->Diary += '.'; }
};

class IsHappy final : public ConditionTask {
public:
    std::string Label() const override { return "Is Happy"; }
    bool OnCheck() override { return AgentAs<Pet>()->Mood > 0.5f; }
};

class BehaviourTreeTest : public Testing::SceneTest {
protected:
    BehaviourTreeTest() {
        Factory<Component>::Add<Pet>();
        Factory<Task>::Add<Say>();
        Factory<Task>::Add<IsHappy>();
    }

    static std::shared_ptr<BehaviourTree> Tree(const std::string& root) {
        return Testing::ParseAsset<BehaviourTree>(
            R"({"Agent": "Pet", "Variables": {"Name": "n", "Low": 0.3}, "Root": )" + root + '}');
    }

    void Plant(const std::string& root) {
        // Removes the earlier pet at once, so that its tree does not run on beside the new one.
        if (Owner) {
            DestroyImmediate(Agent->Object());
        }
        SceneObject* object = CreateObject("Pet");
        Agent = object->AddComponent<Pet>();
        Owner = object->AddComponent<BehaviourTreeOwner>();
        Owner->Tree = Tree(root);
    }

    /// The diary of the next frames, each closed by '|'.
    std::string Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            Agent->Diary += '|';
        }
        return std::exchange(Agent->Diary, {});
    }

    Pet* Agent = nullptr;
    BehaviourTreeOwner* Owner = nullptr;
};

TEST_F(BehaviourTreeTest, CompositesAndConditionsChooseWhatRuns) {
    const std::string a = R"({"Task": "Say", "Word": "a"})";
    const std::string slow = R"({"Task": "Say", "Word": "s", "Frames": 2})";
    const std::string bad = R"({"Task": "Say", "Word": "x", "Fails": true})";
    // In the first case a ends at once and s starts in the same frame; two frames later s stops,
    // the last a follows, and the tree begins anew in the fourth frame. A Repeat makes one pass a
    // frame, so with Count 3 the x comes in the third. In the Random case weight 0 rules a out,
    // and when x fails the choice passes to s.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Sequence": [)" + a + ',' + slow + ',' + a + "]}", "a.s||.a.|a.s|"},
        {R"({"Sequence": [)" + bad + ',' + a + "]}", "x.|x.|x.|x.|"},
        {R"({"Selector": [)" + bad + ',' + slow + ',' + a + "]}", "x.s||.|x.s|"},
        {R"({"Sequence": [{"Count": 3, "Repeat": [)" + a + "]}," + bad + "]}", "a.|a.|a.x.|a.|"},
        {R"({"Selector": [{"Repeat": [)" + a + ',' + bad + "]}," + slow + "]}", "a.x.s||.|a.x.s|"},
        {R"({"Weights": [0, 1, 1e-9], "Random": [)" + a + ',' + bad + ',' + slow + "]}", "x.s||.|x.s|"},
        {R"({"If": ["!Hungry", "Mood <= $Low", "Mood > -1", "!IsHappy"], "Task": "Say", "Word": "$Name"})",
         "n.|n.|n.|n.|"},
        {R"({"Sequence": [{"If": ["Mood == 0.3", "IsHappy"]},)" + a + "]}", "||||"},
    };
    for (const auto& [root, diary] : cases) {
        Plant(root);
        EXPECT_EQ(Watch(4), diary) << root;
    }
}

TEST_F(BehaviourTreeTest, RandomChoiceFollowsItsWeightsAndItsSeed) {
    const auto run = [this] {
        Random::SetSeed(7);
        Plant(R"({"Weights": [1, 3], "Random": [{"Task": "Say", "Word": "a"}, {"Task": "Say", "Word": "b"}]})");
        return Watch(2000);
    };
    const std::string diary = run();
    // Both words end at once, so 2000 frames make 2000 choices, and a has one chance in four. The
    // standard deviation is about 19, so 60 allows three of them.
    EXPECT_NEAR(std::ranges::count(diary, 'a'), 500, 60);
    EXPECT_EQ(run(), diary);
}

TEST_F(BehaviourTreeTest, ConditionsInterruptAndTheTaskHearsOfIt) {
    Plant(R"({"Interrupts": true, "Selector": [
        {"While": "Hungry", "Task": "Say", "Word": "eat", "Frames": 99},
        {"Sequence": [{"Task": "Say", "Word": "a"}, {"If": "!IsHappy", "Task": "Say", "Word": "nap", "Frames": 99}]}]})");
    EXPECT_EQ(Watch(2), "a.nap||");
    Agent->Mood = 1;
    EXPECT_EQ(Watch(1), "|") << "\"If\" is tested only at the start";
    Agent->Hungry = true;
    EXPECT_EQ(Watch(2), ".eat||");
    // The While ends "eat" and the second branch starts over, but after a the nap is refused,
    // because Mood is still 1.
    Agent->Hungry = false;
    EXPECT_EQ(Watch(1), ".a.|");
}

TEST_F(BehaviourTreeTest, DisablingTheOwnerStopsTheTaskEvenFromInsideIt) {
    Plant(R"({"Sequence": [{"Task": "Say", "Word": "$Name"}, {"Task": "Say", "Word": "b", "Frames": 99}]})");
    Owner->Variables["Name"] = "a";
    EXPECT_EQ(Watch(1), "a.b|");
    Owner->SetEnabled(false);
    EXPECT_EQ(Watch(2), ".||");

    Owner->SetEnabled(true);
    // Restarts the tree while a is still starting. The stop writes the dot, the EndAction that
    // follows must not write a second one, and the new run begins in the next frame.
    Agent->OnStart = [this] {
        Owner->SetEnabled(false);
        Owner->SetEnabled(true);
    };
    EXPECT_EQ(Watch(2), "a.|a.b|");
}

TEST_F(BehaviourTreeTest, MistakesFailTheLoadAndNameTheirPlace) {
    // Places count from zero, so [1] is the second child; the empty node before it is accepted.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Sequence": [{}, {"Task": "Fly"}]})", "Root.Sequence[1]: unknown task \"Fly\""},
        {R"({"Task": "Say", "Volume": 11})", "\"Volume\""},
        {R"({"Task": "Say", "Word": "$Surname"})", "no variable \"Surname\""},
        {R"({"Task": "IsHappy"})", "is a condition"},
        {R"({"If": "Say"})", "not a condition"},
        {R"({"If": "Thirsty"})", "\"Thirsty\""},
        {R"({"If": "Mood ~ 1"})", "comparison"},
        {R"({"Weights": [1], "Random": [{}, {}]})", "weight"},
        {R"({"Count": 2, "Selector": []})", "\"Count\""},
        {R"({"Parallel": []})", "expected a node"},
    };
    for (const auto& [root, complaint] : cases) {
        EXPECT_THAT([&] { Tree(root); }, testing::ThrowsMessage<JsonError>(HasSubstr(complaint))) << root;
    }
}

TEST_F(BehaviourTreeTest, AnOwnerThatCannotRunSaysSoOnce) {
    const Testing::LogCapture logged;
    CreateObject("Stone")->AddComponent<BehaviourTreeOwner>()->Tree = Tree("{}");
    Plant(R"({"Task": "Say", "Word": "a"})");
    // The tree declares no such variable, so this owner reports it and runs nothing. Two frames
    // still log one error per owner.
    Owner->Variables["Nmae"] = "b";
    EXPECT_EQ(Watch(2), "||");
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("has no Pet"), HasSubstr("\"Nmae\"")));
}

} // namespace
} // namespace Valdrenne::Engine

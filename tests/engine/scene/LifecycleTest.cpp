/*
 * Pins down when components get their calls, how placements follow parents, how messages and moves
 * spread, and how game time runs. The fixture hooks the static Probe::Heard and joins the reports
 * into one string, which Calls hands over and empties, so each check sees what came since the last
 * one. The stress test puts its own listener in that hook to change the scene from within the
 * calls. The authoring test stands apart from the fixture and expects no calls.
 */
#include "Probe.h"
#include "base/Random.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace Valdrenne::Engine {
namespace {

class LifecycleTest : public Testing::SceneTest {
protected:
    LifecycleTest() {
        RegisterComponent<Probe>();
        // The hook is static and captures this fixture, so it must be cleared before the fixture
        // goes.
        Probe::Heard = [this](Probe& probe, std::string_view call) {
            calls_.append(calls_.empty() ? "" : " ").append(probe.Object()->Name).append(".").append(call);
        };
    }
    // The string and the base class are torn down after this body, so a late report would
    // otherwise write to a dead string.
    ~LifecycleTest() override { Probe::Heard = nullptr; }

    std::string Calls() { return std::exchange(calls_, {}); }

    static SceneObject* SpawnPair() {
        return Spawn(R"({"Name": "A", "Components": {"Probe": {}},
                         "Children": [{"Name": "B", "Components": {"Probe": {}}}]})");
    }

private:
    std::string calls_;
};

TEST_F(LifecycleTest, CallsComeInOrderFromCreationToDestruction) {
    const Ref<SceneObject> a = SpawnPair();
    // The whole tree is created before anything in it is enabled, parents first.
    EXPECT_EQ(Calls(), "A.create B.create A.enable B.enable");
    RunFrames(1, 0.015);
    EXPECT_EQ(Calls(), "A.first B.first A.frame B.frame A.after B.after");

    a->FindChild("B")->SetActive(false);
    RunFrames(1, 0.03);
    // With 0.015 s left from the frame before, the total is 0.045 s, which fits two physics steps
    // of 0.02 s. Steps come before the frame call, and B, now inactive, gets neither.
    EXPECT_EQ(Calls(), "B.disable A.step A.step A.frame A.after");

    Destroy(a);
    // Destroy only marks the object. It still gets the calls of the next frame, and the reference
    // empties after them.
    EXPECT_TRUE(a);
    RunFrames(1, 0.001);
    // B was disabled earlier, so it goes straight to destroyed without a second disable.
    EXPECT_EQ(Calls(), "A.frame A.after A.disable A.destroyed B.destroyed");
    EXPECT_FALSE(a);

    // The slot is used again; the old reference must not see its new tenant.
    CreateObject("Next");
    EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, InactiveObjectsWaitAndDisabledComponentsAreStillCreated) {
    SceneObject* object = Spawn(R"({"Name": "A", "Active": false, "Components": {"Probe": {"Enabled": false}}})");
    RunFrames();
    EXPECT_EQ(Calls(), "");
    // An inactive object's components are not even created until it wakes. A disabled component is
    // created then, but gets no enable or frame calls until it is switched on, and that enable
    // comes at once.
    object->SetActive(true);
    RunFrames();
    EXPECT_EQ(Calls(), "A.create");
    object->GetComponent<Probe>()->SetEnabled(true);
    EXPECT_EQ(Calls(), "A.enable");
}

TEST_F(LifecycleTest, ReparentingKeepsThePlacementAskedFor) {
    SceneObject* parent = Spawn(R"({"Position": [10, 0, 0], "Rotation": [0, 90, 0], "Scale": 2})");
    SceneObject* child = Spawn(R"({"Position": [0, 0, 1]})");
    child->SetParent(parent, Keep::World);
    EXPECT_LT(Distance(child->Position(), Vector3{0, 0, 1}), 1e-5);
    EXPECT_LT(Distance(child->Forward(), Vector3::Forward), 1e-5);
    // The parent's scale is 2, so keeping the world placement means a local scale of 0.5.
    EXPECT_EQ(child->LossyScale(), Vector3::One);

    child->SetParent(nullptr);
    child->SetParent(parent, Keep::Local);
    parent->SetPosition({20, 0, 0});
    // With Keep::Local the offset (0, 0, 1) now counts in the parent's space: scaled by 2 and
    // turned by 90 degrees it becomes (2, 0, 0), and 20 + 2 = 22.
    EXPECT_LT(Distance(child->Position(), Vector3{22, 0, 0}), 1e-4);

    const Testing::LogCapture log;
    // Hanging a parent under its own child would close a loop, so the call is refused and the
    // parent stays at the root.
    parent->SetParent(child);
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST_F(LifecycleTest, EveryChildFollowsItsParentAfterTheChildrenAreReorderedOrLeave) {
    SceneObject* parent = Spawn("{}");
    std::vector<SceneObject*> children;
    for (int i = 0; i < 5; ++i) {
        children.push_back(CreateObject("Child", parent));
        children.back()->SetLocalPosition({0, static_cast<float>(i), 0});
    }
    // Moves the parent and checks that the children left under it went along, each at its own
    // height.
    const auto followed = [&](float x) {
        parent->SetPosition({x, 0, 0});
        for (const SceneObject* child : parent->Children()) {
            EXPECT_EQ(child->Position(), Vector3(x, child->LocalPosition().y, 0));
        }
    };
    followed(1);
    // The order goes from 0 1 2 3 4 to 4 0 1 2 3, then to 4 0 2 1 3.
    children[4]->SetSiblingIndex(0);
    children[1]->SetSiblingIndex(3);
    followed(2);
    children[4]->SetParent(nullptr, Keep::Local);
    followed(3);
    children[0]->SetParent(nullptr, Keep::Local);
    children[2]->SetParent(nullptr, Keep::Local);
    followed(4);
    children[0]->SetParent(parent, Keep::Local);
    DestroyImmediate(children[3]);
    followed(5);
    // After 4, 0 and 2 left, 1 and 3 remained. Child 0 came back at the end and 3 was destroyed,
    // which leaves 1 and 0.
    EXPECT_EQ(parent->Children(), (std::vector{children[1], children[0]}));
    EXPECT_EQ(children[4]->Position(), Vector3(0, 4, 0));
}

TEST_F(LifecycleTest, MessagesReachEveryComponentThatAnswers) {
    SceneObject* object = Spawn(R"({"Components": {"Probe": [{}, {"Enabled": false}]}})");
    object->Send("OnPair", std::pair(6, 7));
    object->Send("OnPlain", true);
    object->Send("OnObject", object);
    object->Send("OnNobody");
    for (const Probe* probe : object->GetComponents<Probe>()) {
        // OnPair sets 6 * 7 = 42 and OnPlain adds one, ignoring the argument it does not take. The
        // disabled probe answers as well, and a message that nobody knows does nothing.
        EXPECT_EQ(probe->Number, 43);
        EXPECT_EQ(probe->Target, object);
    }
}

TEST_F(LifecycleTest, GameTimeFollowsTheScaleAndSurvivesAStall) {
    GameTime::SetScale(0.5f);
    RunFrames(10, 0.1);
    EXPECT_FLOAT_EQ(GameTime::Now(), 0.5f);
    EXPECT_FLOAT_EQ(GameTime::RealNow(), 1.0f);
    RunFrames(1, 60.0);
    // The long frame is cut to MaxDelta before the scale of 0.5 applies.
    EXPECT_FLOAT_EQ(GameTime::Delta(), GameTime::MaxDelta * 0.5f);
}

// Every call does something drastic to a random object. The sanitizers watch the memory; the test holds each
// component's calls to their grammar.
TEST_F(LifecycleTest, AnyCallMayDoAnything) {
    const Testing::LogCapture refusals;
    RandomGenerator random(7);
    std::vector<Ref<SceneObject>> objects(20);
    int depth = 0;
    int destroyed = 0;
    // May return null, since a slot's object can be gone already; meddle is called only with an
    // object that exists.
    const auto pick = [&] { return objects[random.Range(0, static_cast<int>(objects.size()))].Get(); };
    const auto meddle = [&](SceneObject* object) {
        // Eight of the twelve numbers do something and the rest leave the object alone.
        switch (random.Range(0, 12)) {
        case 0: DestroyImmediate(object); break;
        case 1: Destroy(object); break;
        case 2: DestroyImmediate(object->GetComponent<Probe>()); break;
        case 3: object->SetActive(!object->IsActiveSelf()); break;
        case 4: object->SetParent(pick()); break;
        case 5: object->AddComponent<Probe>(); break;
        case 6: CreateObject("New", object)->AddComponent<Probe>(); break;
        case 7:
            if (Probe* probe = object->GetComponent<Probe>()) {
                probe->SetEnabled(!probe->IsEnabled());
            }
            break;
        default: break;
        }
    };

    // A component goes from Fresh to Off by create, to On by enable, back to Off by disable and to
    // Gone by destroyed. The state sits in Probe::Other, whose default of 0 is Fresh, so new
    // probes need no setup.
    enum State { Fresh, Off, On, Gone };
    Probe::Heard = [&](Probe& probe, std::string_view call) {
        const int expected = call == "create" ? Fresh : call == "enable" || call == "destroyed" ? Off : On;
        ASSERT_EQ(probe.Other, expected) << call;
        probe.Other = call == "create" || call == "disable" ? Off : call == "destroyed" ? Gone : On;
        destroyed += probe.Other == Gone;
        // Half of the time the object under the call itself is hit, otherwise a random one.
        // Changes set off further calls through this same listener, and the depth limit ends that
        // recursion. The probe may be destroyed by then, so it is not touched afterwards.
        if (SceneObject* object = random.Range(0, 2) == 0 ? probe.Object() : pick(); object && depth < 4) {
            ++depth;
            meddle(object);
            --depth;
        }
    };
    for (std::size_t frame = 0; frame < 2000; ++frame) {
        Ref<SceneObject>& slot = objects[frame % objects.size()];
        // Each of the 20 slots is refilled every 20 frames, whether or not its object survived.
        DestroyImmediate(slot);
        slot = SpawnPair();
        RunFrames();
    }
    Probe::Heard = nullptr;
    // Guards against a run in which too little was destroyed to prove much.
    EXPECT_GT(destroyed, 1000);
}

/// Counts the moves it hears, which only a component that overrides the call does.
class MoveCounter final : public Component {
public:
    static void Describe(TypeBuilder<MoveCounter>& /*type*/) {}
    int Heard = 0;

private:
    void OnMoved() override { ++Heard; }
};

TEST_F(LifecycleTest, EveryEnabledListenerHearsEachMoveBesideComponentsThatDoNotListen) {
    RegisterComponent<MoveCounter>();
    SceneObject* a = Spawn(R"({"Name": "A", "Components": {"Probe": {}, "MoveCounter": {}},
                               "Children": [{"Name": "B", "Components": {"Probe": {}}}]})");
    SceneObject* b = a->FindChild("B");
    auto* counter = a->GetComponent<MoveCounter>();
    // Reading the placement makes it fresh, so that the next change is a move again.
    const auto move = [&](SceneObject& object) {
        object.SetLocalPosition(object.LocalPosition() + Vector3::Right);
        (void)b->Position();
    };

    (void)b->Position();
    for (int i = 0; i < 3; ++i) {
        move(*a);
    }
    EXPECT_EQ(counter->Heard, 3);

    // A move made while the listener is off is lost, not delivered later: three moves before and
    // one after make 4.
    counter->SetEnabled(false);
    move(*a);
    counter->SetEnabled(true);
    a->SetActive(false);
    a->SetActive(true);
    move(*a);
    EXPECT_EQ(counter->Heard, 4);

    auto* late = b->AddComponent<MoveCounter>();
    b->AddComponent<Probe>();
    move(*a);
    move(*b);
    // A change of layer is heard like a move: the move of A and this make 4 + 2 = 6. B's listener
    // hears its parent's move and its own, but not A's layer.
    a->SetLayer(Layer::Wall);
    EXPECT_EQ(counter->Heard, 6);
    EXPECT_EQ(late->Heard, 2);

    DestroyImmediate(late);
    move(*b);
    EXPECT_EQ(counter->Heard, 6);
}

TEST(Authoring, ObjectsAreClonedMovedAndSavedWithoutACall) {
    const Runtime runtime(Runtime::Mode::Authoring);
    RegisterComponent<Probe>();
    Probe::Heard = [](Probe&, std::string_view call) { ADD_FAILURE() << call; };
    SceneObject* object = CreateObject("A");
    Probe* probe = object->AddComponent<Probe>();
    probe->Target = Instantiate(object, {1, 2, 3}, {});
    // The target is written as a path from the probe's object: up to the root, then child 1, by
    // index because both objects are called A. Fields at their defaults are left out.
    EXPECT_EQ(Scene::Save().ToText(),
              R"({"Name":"","Children":[{"Name":"A","Components":{"Probe":{"Target":"../[1]"}}},)"
              R"({"Name":"A","Position":[1,2,3],"Components":{"Probe":{}}}]})");
    // Clearing comes before the hook is removed, so that destruction is also checked for calls.
    Scene::Clear();
    Probe::Heard = nullptr;
}

} // namespace
} // namespace Valdrenne::Engine

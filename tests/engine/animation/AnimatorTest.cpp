/*
 * Plays small controllers written as JSON on a Root, Arm and Hand hierarchy and checks the
 * resulting pose, fields and events. A test sets the controller, lets frames run, then reads
 * Hand's position or the counters in Lamp. Curves find their targets by path or by component and
 * field name, and events call methods by name. What the objects held before they were animated is
 * their rest pose, to which values return when no clip drives them.
 */
#include "engine/animation/Animator.h"

#include "support/LogCapture.h"
#include "support/ParseAsset.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Valdrenne::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A target for curves and events. Glow starts at 7, a value no curve here produces, so a return to
// rest is easy to recognise. Steps and Changes are plain counters for the tests and are not
// described to the type system.
class Lamp final : public Component {
public:
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Field("Glow", &Lamp::Glow);
        type.Field("Tint", &Lamp::Tint);
        type.Method("Step", &Lamp::Step);
        type.Method("Burst", &Lamp::Burst);
    }

    float Glow = 7;
    Color Tint;
    int Steps = 0;
    int Changes = 0;

    void Step() { ++Steps; }
    // Destroys the object that holds both this lamp and the Animator while the Animator is still
    // sending events.
    void Burst() { DestroyImmediate(Object()); }
    void OnFieldChanged() override { ++Changes; }
};

class AnimatorTest : public Testing::SceneTest {
protected:
    void Control(std::string_view controller) {
        Anim->Controller = Testing::ParseAsset<AnimatorController>(controller);
    }
    float X() const { return Hand->LocalPosition().x; }

    // Root has to come first, since the members below are built from it in order of declaration.
    // As a Ref it turns false once the object is destroyed, which the raw pointers cannot show.
    Ref<SceneObject> Root = CreateObject("Root");
    SceneObject* Hand = CreateObject("Hand", CreateObject("Arm", Root));
    Lamp* Light = Root->AddComponent<Lamp>();
    Animator* Anim = Root->AddComponent<Animator>();
    Testing::LogCapture Logged;
};

TEST(EasingTest, EveryEasingRunsFromZeroToOneWithoutAJump) {
    for (const Easing easing : {Easing::Linear, Easing::In, Easing::Out, Easing::InOut, Easing::Back, Easing::Bounce}) {
        EXPECT_NEAR(Ease(easing, 0), 0, 1e-6) << EnumName(easing);
        EXPECT_NEAR(Ease(easing, 1), 1, 1e-6) << EnumName(easing);
        // Neighbouring samples 0.001 apart may differ by 0.01 at most. An easing may therefore
        // swing past 0 or 1, but not jump.
        for (float t = 0.001f; t < 1; t += 0.001f) {
            ASSERT_NEAR(Ease(easing, t), Ease(easing, t - 0.001f), 0.01) << EnumName(easing) << " at " << t;
        }
    }
}

TEST_F(AnimatorTest, DrivesTransformsActivationAndFieldsThenReturnsThemToRest) {
    Control(R"({"Default": "open", "States": {"rest": {}, "open": {"Clip": {"Curves": {
        "Hand/Position": [[0, 0], [1, [4, 0, 0], "In"]],
        "Arm/Hand/Rotation": [[0, 0], [1, [0, 540, 0]]],
        "Arm/Active": [[0, true], [0.9, false]],
        "Lamp.Glow": [[0, 0], [1, 1]],
        "Lamp.Tint": [[0, "#000000"], [1, [1, 0, 0]]]}}}}})");
    RunSeconds(0.5);
    // Halfway through, the "In" easing has covered a quarter of the way, so 4 becomes 1. The turn
    // is at 270 of its 540 degrees, which faces -x; a turn by the shortest way would not have to
    // pass there.
    EXPECT_NEAR(X(), 1, 1e-4);
    EXPECT_NEAR(Hand->Forward().x, -1, 1e-4) << "three quarters of a turn, not the short way";
    EXPECT_NEAR(Light->Glow, 0.5, 1e-4);
    EXPECT_TRUE(Hand->IsActive());

    // After 1.5 seconds the clip is past its end and holds its last keys. Hand is inactive because
    // its parent Arm was switched off at 0.9.
    RunSeconds(1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(Light->Tint, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(Hand->IsActive());
    const int changes = Light->Changes;
    EXPECT_GT(changes, 0);
    // A held value is not written again, so OnFieldChanged stays quiet.
    RunSeconds(1);
    EXPECT_EQ(Light->Changes, changes);

    Anim->Play("rest");
    RunFrames(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Light->Glow, 7);
    EXPECT_TRUE(Hand->IsActive());
    EXPECT_TRUE(Logged.Errors().empty());
}

TEST_F(AnimatorTest, AFadeStartsFromThePoseOnShowEvenWhenItCutsAnotherShort) {
    Control(R"({"Default": "a", "States": {"a": {"Clip": {"Length": 2, "Curves": {"Hand/Position": [[0, 2]]}}},
                                           "b": {"Clip": {"Curves": {"Hand/Position": [[0, 10]]}}}, "rest": {}}})");
    RunFrames(1);
    Anim->CrossFadeNormalized("b", 0.5f, 0, 0.25f);
    RunSeconds(0.25);
    // Halfway from 2 to 10 is 6. The next fade starts from that 6, not from either state's own
    // value, and half of its one second leaves 3.
    EXPECT_NEAR(X(), 6, 1e-3);
    Anim->CrossFade("rest", 1);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 3, 1e-3);
}

TEST_F(AnimatorTest, BlendsOnAParameterAndSendsEachFootfallOnce) {
    Control(
        R"({"Default": "move", "Parameters": {"movespeed": 0}, "States": {"move": {"BlendBy": "movespeed", "Blend": [
        {"At": 0, "Clip": {"Length": 1, "Loop": true, "Curves": {"Lamp.Glow": [[0, 1]]}}},
        {"At": 1, "Clip": {"Length": 1, "Loop": true, "Curves": {"Hand/Position": [[0, 4]]},
                           "Events": [{"Time": 0, "Name": "Step"}, {"Time": 0.5, "Name": "Step"}]}}]}}})");
    RunSeconds(1.25);
    // At movespeed 0 the second clip has no weight, so its events are not sent although time
    // passes.
    EXPECT_EQ(Light->Steps, 0);

    Anim->SetFloat("movespeed", 0.25f);
    RunSeconds(2);
    // A quarter of 4 is 1, as the first clip has no position curve and counts as 0. Two loops with
    // two footfalls each make four steps.
    EXPECT_NEAR(X(), 1, 1e-4);
    EXPECT_NEAR(Light->Glow, 0.75 * 1 + 0.25 * 7, 1e-4) << "a clip without the curve counts as the rest value";
    EXPECT_EQ(Light->Steps, 4);

    Anim->SetFloat("movespeed", 2);
    Anim->Speed = 1.5f;
    RunSeconds(1);
    // Six footfalls are three loops in one second. Speed gives a factor of 1.5, and movespeed at
    // twice the last At gives the other factor of two.
    EXPECT_EQ(Light->Steps, 4 + 6);
}

TEST_F(AnimatorTest, StatesFollowEachOtherOrTakeTheirTimeFromAParameter) {
    Control(R"({"Default": "in", "Parameters": {"t": 0.25}, "States": {
        "in": {"Speed": 2, "Next": "dial", "Clip": {"Events": [{"Time": 1, "Name": "Step"}]}},
        "dial": {"TimeFrom": "t", "Clip": {"Curves": {"Hand/Position": [[0, 0], [3, 8]]}}}}})");
    // At double speed the first state's one second lasts half a second, and the event at its very
    // end is still sent. In "dial" the parameter is a fraction of the clip, not seconds: 0.25 of
    // the way to 8 is 2.
    RunSeconds(0.6);
    EXPECT_EQ(Light->Steps, 1);
    EXPECT_NEAR(X(), 2, 1e-4);

    Anim->SetEnabled(false);
    Anim->SetFloat("t", 1);
    RunFrames(1);
    EXPECT_NEAR(X(), 2, 1e-4);
    Anim->SetEnabled(true);
    RunFrames(1);
    EXPECT_NEAR(X(), 8, 1e-4);

    // Switching the object off and on starts again from the default state. Rebind also puts
    // parameters back to the controller's values.
    Root->SetActive(false);
    Root->SetActive(true);
    EXPECT_EQ(Anim->StateName(), "in");
    Anim->Rebind();
    EXPECT_EQ(Anim->GetFloat("t"), 0.25f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceOrGiveNothing) {
    Control(R"({"Default": "a", "States": {"a": {"Clip": {"Loop": true, "Curves": {
        "Tail/Position": [[0, 1]], "Lamp.Wick": [[0, 1]], "Hand/Position": [[0, 3], [1, 3]]}}}}})");
    Anim->Play("fly");
    Anim->CrossFade("fly", 1);
    Anim->SetFloat("height", 1);
    RunSeconds(2);
    // "fly" was asked for twice and "Tail" was missing over many frames, yet each is logged once.
    // The unknown field and the unknown parameter are ignored without an error.
    EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr("\"fly\""), HasSubstr("\"Tail\"")));
    EXPECT_EQ(X(), 3);
    EXPECT_FALSE(Anim->HasParameter("height"));

    Anim->Bones["RightHand"] = "Hand";
    // Bones give nothing until the Animator is marked as human, even when the name is mapped.
    EXPECT_EQ(Anim->GetBone(HumanBone::RightHand), nullptr);
    Anim->IsHuman = true;
    EXPECT_EQ(Anim->GetBone(HumanBone::RightHand), Hand);
    EXPECT_EQ(Anim->GetBone(HumanBone::Head), nullptr);
}

TEST_F(AnimatorTest, OutlivesItsTargetsAndMayBeDestroyedByItsOwnEvent) {
    Control(R"({"Default": "a", "States": {"a": {"Clip": {"Curves": {"Hand/Position": [[0, 0], [2, 1]]},
        "Events": [{"Time": 1, "Name": "Burst"}, {"Time": 1, "Name": "Step"}]}}}})");
    RunFrames(1);
    // The curve loses its target here. At one second Burst destroys Root, with a Step due at the
    // same moment, so sending events has to cope with the Animator's own end.
    Destroy(Hand);
    RunSeconds(2);
    EXPECT_FALSE(Root);
}

TEST(AnimationClipTest, RefusesBadCurvesAndStoresGoodOnesExactly) {
    // Refused in turn: no keys, keys that go back in time, an unknown transform property, a key
    // without a value and an unknown easing.
    for (const char* curves : {R"({"Scale": []})", R"({"Scale": [[1, 0], [0, 1]]})", R"({"Arm/Size": [[0, 1]]})",
                               R"({"Scale": [[0]]})", R"({"Scale": [[0, 1, "Wobble"]]})"}) {
        std::vector<AnimationCurve> read;
        EXPECT_THROW(ReadJson(read, Json::Parse(curves)), JsonError) << curves;
    }

    std::vector<AnimationCurve> first;
    std::vector<AnimationCurve> second;
    ReadJson(first,
             Json::Parse(R"({"A/Rotation": [[0, 0], [1, [0, 400, 0], "Out"]], "B.On": [[0, true], [1, false]]})"));
    ReadJson(second, WriteJson(first));
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second.at(i).Target + second.at(i).Field, first[i].Target + first[i].Field);
        // A time between the keys makes the easing count. The 400 degrees also have to be stored
        // in full, since 40 would end at the same rotation but pass through others.
        EXPECT_EQ(second.at(i).Sample(0.6f), first[i].Sample(0.6f));
    }
}

} // namespace
} // namespace Valdrenne::Engine

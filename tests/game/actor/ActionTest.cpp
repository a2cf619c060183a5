/*
 * Plays timelines built from JSON on a lone fighter and checks what they do to its position,
 * attached objects, stamina and stop callbacks. A test plays an action, steps the simulation by
 * frames or seconds, then reads the actor. Steps within a test build on one another, so a count or
 * a timing depends on what ran before it.
 */
#include "game/actor/Sparring.h"
#include "game/actor/action/ActorActionPlayableTrack.h"
#include "support/LogCapture.h"

namespace Valdrenne::Game {
namespace {

class ActionTest : public Sparring {
protected:
    ActionTest() { RunFrames(2); }

    Actor* Doer = Fighter(1, {}, 90);
};

TEST_F(ActionTest, AFlagHoldsForTwoUpdatesAfterItsLastReport) {
    Doer->SetMoveDir(Vector3::Right);
    RunSeconds(1);
    Doer->PlayActionOne(Action(1, "", R"({"Action": "HoldMove", "Time": 0.04})"));
    std::string walked;
    for (int frame = 0; frame < 7; ++frame) {
        const float before = Doer->Pos().x;
        RunFrames(1);
        walked += Doer->Pos().x > before ? 'w' : '-';
    }
    // One letter per frame: three frames of walking, two held, then walking again, so the hold has
    // to lapse by itself while the action still plays.
    EXPECT_EQ(walked, "www--ww");
}

TEST_F(ActionTest, AMoveCoversTheSameGroundAtAnySpeed) {
    for (const float speed : {1.0f, 0.2f}) {
        Doer->SetPos({});
        // A speed of 4 for half a second covers 2 units, and the yaw of 90 turns the clip's z into
        // world x. At speed 0.2 the clip needs 2.5 seconds, which the 3 second run still contains.
        Doer->SetActionSpeed(speed);
        Doer->PlayActionOne(Action(0.5f, R"({"Action": "Move", "Move": [0, 0, 4]})"));
        RunSeconds(3);
        EXPECT_THAT(Doer->Pos(), Testing::IsNear({2, 0, 0}, 0.1f));
    }
}

TEST_F(ActionTest, TheStopCallbackRunsOnceHoweverTheActionEnds) {
    int stops = 0;
    const auto count = [&] { ++stops; };
    Doer->PlayActionOne(Action(0.5f, R"({"Action": "Skip", "Start": 0.3})"), "Attack", count);
    RunSeconds(0.2);
    EXPECT_TRUE(Doer->IsPlayingAction("Attack", true));
    RunSeconds(0.2);
    EXPECT_TRUE(Doer->IsPlayingAction(false) && !Doer->IsPlayingAction(true));
    RunSeconds(1);
    EXPECT_EQ(stops, 1);

    // With no action to play, the callback still has to run, within one frame.
    Doer->PlayActionOne(nullptr, count);
    RunFrames(1);
    EXPECT_EQ(stops, 2);

    // The action lasts 0.1 seconds but the wait is 1, so nothing fires at 0.9. Both callbacks then
    // run: 2 + 1 + 10 = 13.
    Doer->PlayActionWait(Action(0.1f), 1, count)->OnEnd = [&] { stops += 10; };
    RunSeconds(0.9);
    EXPECT_EQ(stops, 2);
    RunSeconds(0.2);
    EXPECT_EQ(stops, 13);

    Doer->PlayActionOne(Action(5), count);
    Actor::Stop(true);
    // The second call finds nothing left to stop, so the count rises by just one, to 14.
    Actor::Stop(true);
    EXPECT_EQ(stops, 14);
}

TEST_F(ActionTest, AttachedObjectsLastUntilTheActionOrTheActorEnds) {
    CreateObject("Body", Doer->Object());
    const auto action = Action(1, R"(
        {"Action": "Attach", "End": 0.1, "AttachObject": "Object/Arrow"},
        {"Action": "Attach", "End": 0.1, "AttachObject": "Object/Arrow", "AttachTarget": "Nowhere"},
        {"Action": "Attach", "End": 0.1, "AttachObject": "Object/Arrow", "AttachTarget": "Body"},
        {"Action": "Attach", "End": 0.1, "AttachObject": "Object/Arrow", "AttachTarget": "Body", "AttachOne": false})");
    Doer->PlayActionOne(action);
    // The clips end at 0.1 seconds, yet the arrows must still be there at 0.9, since their life is
    // tied to the action's one second.
    RunSeconds(0.9);
    EXPECT_EQ(CountObjects("Arrow"), 4);
    EXPECT_EQ(CountObjects("Arrow", *Doer->Object()), 2);
    RunSeconds(0.2);
    EXPECT_EQ(CountObjects("Arrow"), 0);

    Doer->PlayActionOne(action);
    RunFrames(2);
    Destroy(Doer->Object());
    RunFrames(2);
    EXPECT_EQ(CountObjects("Arrow"), 0);
}

TEST_F(ActionTest, AnUnknownTypeIsNoneWithAnErrorAndAnUnknownFieldFails) {
    const Testing::LogCapture logged;
    const auto action = Action(1, R"({"Action": "Fly"}, {})");
    for (const auto& clip : dynamic_cast<ActorActionPlayableTrack&>(*action->Tracks[0]).Clips) {
        EXPECT_EQ(clip.Action.ActionData.ActionType, ActorActionType::None);
    }
    // ElementsAre also fixes the number of errors: the unknown type gives one, the empty clip
    // none.
    EXPECT_THAT(logged.Errors(), testing::ElementsAre(testing::HasSubstr("\"Fly\"")));
    EXPECT_THROW(Action(1, R"({"Action": "Attack", "Power": 2})"), JsonError);
}

TEST_F(ActionTest, EachSpendPausesRegenerationAndFractionsSurviveAZeroMaximum) {
    Doer->Dodge();
    RunSeconds(1.5);
    Doer->Dodge();
    RunSeconds(1.9);
    // The first dodge is 3.4 seconds old here and the second 1.9. An exact 80 means that the
    // second spend restarted the pause.
    EXPECT_EQ(Doer->Stamina, 80);
    RunSeconds(0.6);
    EXPECT_NEAR(Doer->Stamina, 90, 0.5);

    Doer->Stamina = 9;
    Doer->Dodge();
    EXPECT_EQ(Doer->Stamina, 9);
    EXPECT_FALSE(Doer->IsPlayingAction(false));

    Doer->MaxHP = Doer->MaxStamina = 0;
    EXPECT_EQ(Doer->HPPercent() + Doer->StaminaPercent(), 0);
}

} // namespace
} // namespace Valdrenne::Game

/*
 * Moves a character through small collision scenes by calling Move directly, without running
 * frames, and checks where it ends and what it touched. Walk turns a velocity into a series of
 * moves, adds a constant fall and remembers the last contact normal, which the slope and step
 * tests read. The character is a capsule whose position is at its feet. The last test drives it at
 * random through a furnished room and compares it with the scenery after each move.
 */
#include "engine/physics/CollisionScene.h"
#include "engine/physics/Dice.h"
#include "engine/physics/Separation.h"
#include "support/LogCapture.h"

#include <cmath>

namespace Valdrenne::Engine {
namespace {

constexpr float Frame = 1.0f / 60;
// Used as a velocity, not an acceleration: at 60 frames a second it presses down by a sixth of a
// unit per move.
constexpr Vector3 Gravity{0, -10, 0};

class CharacterControllerTest : public CollisionScene {
protected:
    Vector3 Position() const { return hero_->Object()->Position(); }
    void Place(Vector3 position) { hero_->Object()->SetPosition(position); }

    void Walk(Vector3 velocity, float seconds, float step = Frame) {
        // Rounded, because seconds / step may come out just below a whole number and would lose a
        // move if cut off.
        for (int i = 0; i < std::lround(seconds / step); ++i) {
            for (const CharacterContact& contact : hero_->Move((velocity + Gravity) * step)) {
                // Later contacts overwrite earlier ones. As the ground is reported after walls,
                // its normal is what usually remains; a move without contacts keeps the old value.
                lastNormal_ = contact.Normal;
            }
        }
    }

    /// Rises along x from the origin.
    BoxCollider* AddSlope(float degrees) {
        // The centre is turned together with the box, which puts the lower edge of its top face at
        // the origin for any angle.
        return AddBox(Quaternion::Euler({0, 0, degrees}) * Vector3{10, -0.5f, 0}, {20, 1, 10}, {0, 0, degrees});
    }

    CharacterController* hero_ = Add<CharacterController>({});
    Vector3 lastNormal_;
};

TEST_F(CharacterControllerTest, LandsOnTheFloorAndRestsThereWithoutTrembling) {
    AddFloor();
    Place({1, 3, 1});
    Walk({}, 1);
    const Vector3 rest = Position();
    EXPECT_LT(Distance(rest, {1, 0, 1}), 1e-3f);
    EXPECT_TRUE(hero_->IsGrounded());

    Walk({}, 10);
    // Compared exactly: 600 further moves must not shift it by even one rounding step.
    EXPECT_EQ(Position(), rest);
    EXPECT_EQ(lastNormal_, Vector3::Up);
}

TEST_F(CharacterControllerTest, KeepsItsSpeedOverTheSeamsOfATiledFloorAndWall) {
    // Lies far from the origin, where floats are coarser. The wall's face is at z = 200.5, so the
    // character touches it from the start, and pushing against it must not cost any speed along x:
    // 5 for 4 seconds gives 220.
    for (float x = 200; x < 224; x += 2) {
        AddBox({x, -0.5f, 200}, {2, 1, 8});
        AddBox({x, 1.5f, 201}, {2, 3, 1});
    }
    Place({200, 0, 200});
    Walk({5, 0, 3}, 4);
    EXPECT_LT(Distance(Position(), {220, 0, 200}), 0.05f);
}

TEST_F(CharacterControllerTest, ReportsTheWallItSlidesAlongAndThenTheGround) {
    Collider* floor = AddFloor();
    Collider* wall = AddBox({1.5f, 1, 0}, {1, 2, 20});
    const auto contacts = hero_->Move({0.3f, -0.1f, 0.2f});
    EXPECT_EQ(contacts.size(), 1u);

    // Would reach x = 0.6, but the wall's face at 1 less the radius of 0.5 stops it at 0.5, while
    // z goes on to 0.4.
    const auto atWall = hero_->Move({0.3f, -0.1f, 0.2f});
    EXPECT_LT(Distance(Position(), {0.5f, 0, 0.4f}), 1e-3f);
    ASSERT_EQ(atWall.size(), 2u);
    EXPECT_EQ(atWall[0].Other, wall);
    EXPECT_LT(Distance(atWall[0].Normal, {-1, 0, 0}), 1e-4f);
    EXPECT_EQ(atWall[1].Other, floor);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToItsOffsetAtAnySpeed) {
    AddFloor();
    BoxCollider* step = AddBox({}, {10, 1, 10});
    for (const float radius : {0.25f, 0.5f, 0.9f}) {
        for (const float speed : {0.2f, 5.0f, 40.0f}) {
            for (const float height : {0.05f, 0.2f, 0.3f, 0.35f, 0.6f}) {
                SCOPED_TRACE(testing::Message() << "radius " << radius << " speed " << speed << " height " << height);
                hero_->Radius = radius;
                // Puts the front of the step at x = 2 and its top at the height under test.
                step->Object()->SetPosition({7, height - 0.5f, 0});
                Place({});
                for (float walked = 0; walked < 4; walked += speed * Frame) {
                    // One move at a time, so that the normal can be checked after each of them.
                    Walk({speed, 0, 0}, Frame);
                    ASSERT_GT(lastNormal_.y, 0.99f) << "an edge must not feel like a steep slope";
                }
                const bool climbs = height <= hero_->StepOffset;
                EXPECT_NEAR(Position().y, climbs ? height : 0, 1e-3f);
                EXPECT_EQ(Position().x > 3.5f, climbs);
            }
        }
    }
}

TEST_F(CharacterControllerTest, WalksUpAndStandsOnAGentleSlopeButSlidesOffASteepOne) {
    AddFloor();
    BoxCollider* gentle = AddSlope(30);
    Place({-1, 0, 0});
    Walk({5, 0, 1}, 1);
    EXPECT_NEAR(Position().x, 4, 0.02f);
    EXPECT_NEAR(Position().z, 1, 0.02f);
    const Vector3 rest = Position();
    Walk({}, 2);
    EXPECT_EQ(Position(), rest);
    EXPECT_NEAR(lastNormal_.y, std::cos(30 * Math::DegToRad), 1e-3f);

    // Both slopes start at the origin, so the first has to go before the second is tried.
    gentle->SetEnabled(false);
    AddSlope(55);
    Place({3, 6, 0});
    Walk({}, 0.3f);
    EXPECT_NEAR(lastNormal_.y, std::cos(55 * Math::DegToRad), 1e-3f);
    Walk({}, 2);
    // Walking against the steep slope must gain no height either.
    Walk({5, 0, 0}, 2);
    EXPECT_NEAR(Position().y, 0, 1e-3f);
}

TEST_F(CharacterControllerTest, ComesToRestInASharpCornerAndWalksOutAgain) {
    AddFloor();
    AddQuad({10, 0, 0}, {10, 3, 0}, {0, 3, 2}, {0, 0, 2});
    AddQuad({10, 0, 0}, {10, 3, 0}, {0, 3, -2}, {0, 0, -2});
    Walk({5, 0, 0.5f}, 3);
    const Vector3 wedged = Position();
    // The walls meet at x = 10 with a half angle of atan(0.2). A circle of radius 0.5 touches both
    // when its centre is 0.5 / sin(11.3 degrees), or 2.55, from the tip: x is about 7.45.
    EXPECT_NEAR(wedged.x, 10 - 0.5f / std::sin(std::atan(0.2f)), 0.01f);
    Walk({5, 0, 0.5f}, 1);
    EXPECT_EQ(Position(), wedged);
    Walk({-5, 0, 0}, 1);
    EXPECT_NEAR(Position().x, wedged.x - 5, 0.01f);
}

TEST_F(CharacterControllerTest, ADoorStopsItEvenInALongFrameAndPushesItOutWhenItCloses) {
    AddFloor();
    BoxCollider* door = AddBox({5, 1.5f, 0}, {0.02f, 3, 10});
    // Time and step are both 5, so this is a single move of 250 towards a door 0.02 thick.
    Walk({50, 0, 0}, 5, 5);
    EXPECT_LT(Distance(Position(), {4.49f, 0, 0}), 2e-3f);

    door->Object()->SetActive(false);
    // Ends near x = 5.19, already past the middle of the door, so the shorter way out is the far
    // side: 5.01 plus the radius.
    Walk({0.7f, 0, 0}, 1);
    door->Object()->SetActive(true);
    Walk({}, Frame);
    EXPECT_LT(Distance(Position(), {5.51f, 0, 0}), 2e-3f);
}

TEST_F(CharacterControllerTest, OtherCharactersStopItButHitBoxesTriggersAndItsOwnPartsDoNot) {
    AddFloor();
    AddBox({2, 1, 0}, {1, 2, 5}, {}, Layer::Hit);
    AddBox({3, 1, 0}, {1, 2, 5})->IsTrigger = true;
    AddBox({0.6f, 1, 0}, {1, 1, 1})->Object()->SetParent(hero_->Object());
    auto* other = Add<CharacterController>({6, 0, 0});
    Walk({5, 0, 0}, 2);
    EXPECT_LT(Distance(Position(), {5, 0, 0}), 1e-3f);

    other->SetEnabled(false);
    Walk({5, 0, 0}, 1);
    EXPECT_NEAR(Position().x, 10, 0.01f);
}

TEST_F(CharacterControllerTest, ABoxThatStoppedItNoLongerDoesOnceItIsMadeOneOfItsParts) {
    hero_->Object()->SetParent(nullptr); // As an actor is.
    AddFloor();
    BoxCollider* box = AddBox({2, 1, 0}, {1, 2, 5});
    Walk({5, 0, 0}, 1);
    EXPECT_LT(Position().x, 1.01f);

    SceneObject* holder = CreateObject("Holder");
    box->Object()->SetParent(holder);
    Walk({5, 0, 0}, 1);
    EXPECT_LT(Position().x, 1.01f);

    // The box keeps its direct parent; what changes is further up, and that must be noticed too.
    holder->SetParent(hero_->Object());
    box->Object()->SetPosition(Position() + Vector3{0.3f, 1, 0});
    Walk({5, 0, 0}, 1);
    EXPECT_NEAR(Position().x, 6, 0.05f);
}

TEST_F(CharacterControllerTest, ACrowdDroppedOnOneSpotSpreadsOutOverTheFloor) {
    AddFloor();
    AddQuad({0.6f, 0, -20}, {0.6f, 9, -20}, {0.6f, 9, 20}, {0.6f, 0, 20});
    std::vector<CharacterController*> crowd{hero_};
    for (int i = 0; i < 8; ++i) {
        // Six join the hero on the same spot and two fall on them from above.
        crowd.push_back(Add<CharacterController>({0, i < 6 ? 0.0f : 3.0f, 0}));
    }
    for (int frame = 0; frame < 180; ++frame) {
        for (CharacterController* character : crowd) {
            character->Move(Gravity * Frame);
        }
    }
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const Vector3 position = crowd[i]->Object()->Position();
        EXPECT_NEAR(position.y, 0, 1e-3f);
        // The wall at 0.6 less the radius leaves 0.1, plus a small tolerance.
        EXPECT_LT(position.x, 0.102f);
        for (std::size_t j = 0; j < i; ++j) {
            ASSERT_GT(Distance(position, crowd[j]->Object()->Position()), 0.98f);
        }
    }
}

TEST_F(CharacterControllerTest, StaysPutWhenSwitchedOffOrGivenANaN) {
    const Testing::LogCapture log;
    hero_->Move({std::nanf(""), 0, 0});
    hero_->Move({INFINITY, 0, 0});
    hero_->SetEnabled(false);
    hero_->Move({1, 0, 0});
    EXPECT_EQ(Position(), Vector3::Zero);
    // Two bad moves, but one message.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(CharacterControllerTest, AMillionRandomMovesNeverEndOutsideTheRoomOrInAWall) {
    AddFloor(20);
    AddBox({0, 5.5f, 0}, {20, 1, 20});
    AddBox({8.05f, 2.5f, 0}, {0.1f, 5, 20});
    AddBox({0, 2.5f, 8.05f}, {20, 5, 0.1f});
    AddQuad({-8, 0, -9}, {-8, 5, -9}, {-8, 5, 9}, {-8, 0, 9});
    AddQuad({-9, 0, -8}, {-9, 5, -8}, {9, 5, -8}, {9, 0, -8});
    AddBox({3, 2.5f, 3}, {1, 5, 1}, {0, 30, 0});
    AddBox({4.2f, 2.5f, 1.5f}, {1, 5, 1});
    AddBox({-2, 2, 0}, {3, 0.3f, 2}, {0, 20, 25}); // A sloping beam to get wedged under.
    Add<CapsuleCollider>({-4, 1, 4})->Height = 8;
    Add<SphereCollider>({0, 0, 6})->Radius = 1.2f;
    // Stairs that rise by 0.25 and recede by 1 per step: the left edge is at 2 + step, while the
    // right one stays at 8, against the wall.
    for (float step = 0; step < 5; ++step) {
        AddBox({5 + step / 2, 0.125f + step / 4, -5}, {6 - step, 0.25f, 6});
    }
    AddQuad({-2, 0, -8}, {-8, 3.5f, -8}, {-8, 3.5f, -4}, {-2, 0, -4});
    std::vector<ConvexShape> scenery;
    // Gathered once, as nothing but the character moves. It sits under the map too and has to be
    // left out.
    for (const Collider* collider : map_->GetComponentsInChildren<Collider>()) {
        if (collider != hero_) {
            collider->AppendShapes(collider->Pose(), scenery);
        }
    }

    Dice dice;
    Place({1, 0, 0});
    Vector3 velocity;
    Bounds visited;
    for (int move = 0; move < 1'000'000; ++move) {
        if (move % 25 == 0) {
            // A new direction every 25 moves; one in eight rises instead of falling, to bring the
            // ceiling into play.
            velocity = Scale(dice.Within(12), {1, 0, 1}) + (move % 200 == 0 ? Vector3::Up * 5 : Gravity);
        }
        // Now and then a move covers up to 2 seconds, which at full speed is longer than the room
        // is wide. The others cover up to two frames.
        hero_->Move(velocity * (move % 500 == 0 ? dice.Between(0, 2) : dice.Between(0, 2 * Frame)));

        const Vector3 feet = Position();
        ASSERT_TRUE(std::abs(feet.x) < 8 && std::abs(feet.z) < 8 && feet.y > -0.003f && feet.y < 4) << move;
        for (const ConvexShape& shape : scenery) {
            const CapsuleShape body{feet + Vector3::Up * 0.5f, feet + Vector3::Up * 1.5f, 0.5f};
            ASSERT_GT(Separate(body, shape).Distance, -0.003f) << move;
        }
        visited.Encapsulate(feet);
    }
    // The walls at 8 less the radius allow 7.5 to either side, so a character that got stuck on
    // the way would fail here.
    EXPECT_GT(std::min(visited.Extents().x, visited.Extents().z), 7.49f) << "it must have met every wall";
}

} // namespace
} // namespace Valdrenne::Engine

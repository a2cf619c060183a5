/*
 * Checks the scene-level physics queries: casts, overlap at given poses, and the messages that
 * triggers send. Each test fills a scene through the helpers of CollisionScene, changes colliders
 * in place and asks again, so that stale copies inside the physics code would show up as wrong
 * distances or counts. Since the colliders hang below `map_`, moving or switching off that one
 * object reaches them all. Trigger messages come while frames run, whereas the queries answer at
 * once.
 */
#include "engine/physics/CollisionScene.h"
#include "engine/physics/Dice.h"
#include "engine/physics/Sweep.h"
#include "support/LogCapture.h"

#include <cmath>

namespace Valdrenne::Engine {
namespace {

using PhysicsTest = CollisionScene;

/// How far along x from the origin the first collider is, or -1.
float FreeAlongX(LayerMask layers = LayerMask::All()) {
    // Rounded to hundredths, so that the tests can compare distances with EXPECT_EQ.
    const std::optional<CastHit> hit = Physics::Raycast({}, Vector3::Right, INFINITY, layers);
    return hit ? std::round(hit->Distance * 100) / 100 : -1;
}

// The box is 2 wide at x = 5, so its near side is at 4. Moving the map by 5 puts that side at 9.
// The quarter turn lays the 6 long side along x, and 10 - 3 is 7. A scale of -2 doubles that side
// whatever its sign, and 10 - 6 is 4.
TEST_F(PhysicsTest, ACastSeesEachChangeToAColliderAtOnce) {
    BoxCollider* box = AddBox({5, 0, 0}, {2, 2, 6}, {}, Layer::Wall);
    EXPECT_EQ(FreeAlongX(), 4);
    map_->SetPosition({5, 0, 0});
    EXPECT_EQ(FreeAlongX(), 9);
    box->Object()->SetRotation(Quaternion::Euler({0, 90, 0}));
    EXPECT_EQ(FreeAlongX(), 7);
    box->Object()->SetLocalScale({1, 1, -2});
    EXPECT_EQ(FreeAlongX(), 4);

    EXPECT_EQ(FreeAlongX({Layer::Floor, Layer::Hit}), -1);
    box->Object()->SetLayer(Layer::Floor);
    EXPECT_EQ(FreeAlongX({Layer::Floor, Layer::Hit}), 4);
    box->Object()->SetLayer(Layer::Wall);
    EXPECT_EQ(FreeAlongX({Layer::Floor, Layer::Hit}), -1);
    box->Object()->SetLayer(Layer::Hit);
    EXPECT_EQ(FreeAlongX({Layer::Floor, Layer::Hit}), 4);

    // The move happens while the map is off and must still count once it is back on: 11 - 6 is 5.
    map_->SetActive(false);
    map_->SetPosition({6, 0, 0});
    EXPECT_EQ(FreeAlongX(), -1);
    map_->SetActive(true);
    EXPECT_EQ(FreeAlongX(), 5);

    box->IsTrigger = true;
    box->MarkChanged();
    EXPECT_EQ(FreeAlongX(), -1);
    // Made solid again first, so that the last miss can only come from the destruction.
    box->IsTrigger = false;
    box->MarkChanged();
    DestroyImmediate(box->Object());
    EXPECT_EQ(FreeAlongX(), -1);
}

TEST_F(PhysicsTest, AllHitsComeNearestFirstAndOncePerCollider) {
    Collider* far = AddQuad({9, -1, -1}, {9, 1, -1}, {9, 1, 1}, {9, -1, 1});
    Collider* near = Add<SphereCollider>({4, 0, 0});
    Collider* around = Add<CapsuleCollider>({0.2f, 0, 0});
    Collider* aroundToo = AddBox({}, {3, 3, 3});

    // The direction has length 2, yet distances are in world units: the quad at 9 is met after 8.5
    // by a sphere of radius 0.5. The path crosses the quad on the diagonal that its two triangles
    // share, so both are hit and must be merged into one entry. Colliders that overlap the start
    // have distance 0.
    const std::vector<CastHit> hits = Physics::SphereCastAll({}, 0.5f, {2, 0, 0}, 20, LayerMask::All());
    const std::pair<Collider*, float> expected[] = {{around, 0}, {aroundToo, 0}, {near, 3}, {far, 8.5f}};
    ASSERT_EQ(hits.size(), std::size(expected));
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].Collider.Get(), expected[i].first) << i;
        EXPECT_NEAR(hits[i].Distance, expected[i].second, 1e-3f) << i;
    }
    EXPECT_EQ(Physics::RaycastAll({}, Vector3::Right, 20, LayerMask::All()).size(), 4u);
    EXPECT_EQ(Physics::RaycastAll({}, Vector3::Left, 20, LayerMask::All()).size(), 2u);

    // A blade that stands still.
    EXPECT_EQ(Physics::CapsuleCastAll({}, {3.5f, 0, 0}, 0.1f, Vector3::Zero, 0, LayerMask::All()).size(), 3u);
    // Without a direction the length of 20 means nothing, and what the capsule overlaps where it
    // stands is still found.
    EXPECT_EQ(Physics::CapsuleCast({}, {0, 1, 0}, 0.1f, Vector3::Zero, 20, LayerMask::All())->Collider.Get(), around);
}

// Compares the casts with a plain loop over all enabled colliders while these keep changing.
TEST_F(PhysicsTest, TheTreesLoseNothingAsCollidersComeGoAndMove) {
    Dice dice;
    std::vector<Collider*> colliders;
    for (int i = 0; i < 300; ++i) {
        colliders.push_back(AddBox(dice.Within(20), dice.Size(0.5f, 4), dice.Within(180)));
    }
    for (int i = 0; i < 3000; ++i) {
        // 7 and 300 share no factor, so each run of 300 steps changes every collider once. One
        // that is switched off comes back on at its next turn, because 300 is not a multiple of
        // 11.
        Collider* changed = colliders[i * 7 % colliders.size()];
        changed->SetEnabled(i % 11 != 0);
        // Mixes long jumps with small shifts.
        changed->Object()->SetPosition(changed->Object()->Position() + dice.Within(i % 3 == 0 ? 5 : 0.2f));

        const Vector3 origin = dice.Within(20);
        const Vector3 direction = i % 5 == 0 ? Vector3::Down : dice.Direction();
        // A radius of 0 makes the sphere cast a ray.
        const float radius = i % 2 == 0 ? 0 : 1;
        std::vector<ConvexShape> shapes;
        for (const Collider* collider : colliders) {
            if (collider->IsEnabled()) {
                collider->AppendShapes(collider->Pose(), shapes);
            }
        }
        // Counts shapes where the cast counts colliders, which agrees as long as a box gives a
        // single shape.
        const auto touched = std::ranges::count_if(shapes, [&](const ConvexShape& shape) {
            return Sweep({origin, origin, radius}, direction.Normalized(), 15, shape).has_value();
        });
        ASSERT_EQ(std::ssize(Physics::SphereCastAll(origin, radius, direction, 15, LayerMask::All())), touched) << i;
    }
}

// The three errors are for a collider without a mesh, a quad whose corners lie on one line, and a
// box at a position that is not a number. Moving the map touches all of them again without logging
// more.
TEST_F(PhysicsTest, BadCollidersAreLoggedOnceAndBadCastsHitNothing) {
    const Testing::LogCapture log;
    const float nan = std::nanf("");
    Add<MeshCollider>({});
    AddQuad({1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 0});
    BoxCollider* lost = AddBox({nan, 0, 0}, Vector3::One);
    AddBox({9, 0, 0}, {2, 2, 2});
    EXPECT_EQ(FreeAlongX(), 8);
    map_->SetPosition({1, 0, 0});
    EXPECT_EQ(FreeAlongX(), 9);
    EXPECT_EQ(log.Errors().size(), 3u);
    // A finite position brings the box back: 3 - 0.5 is 2.5. The casts below mostly start inside
    // it, where valid arguments would give a hit.
    lost->Object()->SetPosition({3, 0, 0});
    EXPECT_EQ(FreeAlongX(), 2.5f);

    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, Vector3::Right, 20, LayerMask::All()));
    EXPECT_FALSE(Physics::Raycast({3, 0, 0}, {nan, 0, 0}, 20, LayerMask::All()));
    EXPECT_FALSE(Physics::Raycast({3, 0, 0}, Vector3::Right, nan, LayerMask::All()));
    EXPECT_FALSE(Physics::Raycast({3, 0, 0}, Vector3::Right, -1, LayerMask::All()));
    EXPECT_FALSE(Physics::SphereCast({3, 0, 0}, nan, Vector3::Right, 20, LayerMask::All()));
}

TEST_F(PhysicsTest, PenetrationIsTestedAtTheGivenPosesEvenWhenSwitchedOff) {
    BoxCollider* room = AddBox({50, 0, 0}, {8, 4, 16});
    room->Center = {0, 2, 8};
    room->SetEnabled(false);
    const Collider* ball = Add<SphereCollider>({});
    const Quaternion east = Quaternion::Euler({0, 90, 0});

    // At the zero pose the room spans x from -4 to 4. Turned east and placed at x = 4, its 16 long
    // side runs from 4 to 20, so the two only touch, which does not count. At 3.9 they share 0.1,
    // and the result moves the first collider out along +x.
    EXPECT_FALSE(Physics::ComputePenetration(*room, {4, 0, 4}, east, *room, {}, {}));
    const auto pushed = Physics::ComputePenetration(*room, {3.9f, 0, 4}, east, *room, {}, {});
    ASSERT_TRUE(pushed);
    EXPECT_LT(Distance(pushed->Direction * pushed->Depth, {0.1f, 0, 0}), 1e-3f);
    EXPECT_FALSE(Physics::ComputePenetration(*ball, {4.5f, 2, 8}, {}, *room, {}, {}));
    EXPECT_TRUE(Physics::ComputePenetration(*ball, {4.45f, 2, 8}, {}, *room, {}, {}));
    EXPECT_FALSE(Physics::ComputePenetration(*room, {std::nanf(""), 0, 0}, {}, *room, {}, {}));
}

class Doorman final : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider* character) override {
        Heard += "+" + character->Object()->Name;
        // The entry is written before this, and no member is used after it, because the doorman
        // goes down with its object.
        if (DestroysVolume) {
            DestroyImmediate(Object());
        }
    }
    void OnTriggerLeave(Collider* character) override { Heard += "-" + character->Object()->Name; }

    // Static, so that it can still be read after a doorman has destroyed itself.
    static inline std::string Heard;
    bool DestroysVolume = false;
};

TEST_F(PhysicsTest, ATriggerHearsOfCharactersThatComeAppearLeaveOrAreSwitchedOff) {
    AddFloor();
    BoxCollider* volume = AddBox({0, 1, 0}, {4, 4, 4});
    volume->IsTrigger = true;
    auto* doorman = volume->Object()->AddComponent<Doorman>();
    const auto addCharacter = [&](const char* name, Vector3 position) {
        auto* character = Add<CharacterController>(position);
        character->Object()->Name = name;
        return character;
    };
    // Returns only what was heard since the last call, as the exchange empties the record.
    const auto step = [&] {
        RunFrames(3);
        return std::exchange(Doorman::Heard, "");
    };

    CharacterController* hero = addCharacter("Hero", {-2.6f, 0, 0});
    EXPECT_EQ(step(), "");
    // The side of the volume is at -2. At -2.6 the hero stays clear of it; at -2.4 his body
    // reaches in, though his centre is still outside.
    hero->Move({0.2f, 0, 0});
    CharacterController* imp = addCharacter("Imp", {1, 0, 1});
    EXPECT_EQ(step(), "+Hero+Imp");

    // Off and on again between two frames, so neither a leave nor an enter may be heard.
    hero->SetEnabled(false);
    hero->Object()->SetPosition({});
    hero->SetEnabled(true);
    EXPECT_EQ(step(), "") << "placed from inside to inside";

    imp->SetEnabled(false);
    EXPECT_EQ(step(), "-Imp");
    volume->Object()->SetPosition({9, 1, 0});
    EXPECT_EQ(step(), "-Hero");

    // Both characters stand inside, but the volume is gone after the first message, so the imp is
    // not announced and nobody is reported as leaving.
    doorman->DestroysVolume = true;
    imp->SetEnabled(true);
    volume->Object()->SetPosition({0, 1, 0});
    EXPECT_EQ(step(), "+Hero");
    EXPECT_EQ(step(), "");
}

} // namespace
} // namespace Valdrenne::Engine

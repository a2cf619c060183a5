/*
 * Steps particle systems by hand and checks how many particles live, how one looks on its way, and
 * where they are born on a skin. Simulate takes the time as an argument, so the results don't hang
 * on the frame rate.
 */
#include "engine/render/ParticleSystem.h"

#include "support/Studio.h"

namespace Valdrenne::Engine {
namespace {

using ParticleSystemTest = Testing::Studio;

TEST_F(ParticleSystemTest, KeepsItsSchedule) {
    struct Case {
        bool Loop;
        float Delay;
        float Rate;
        int Expected; ///< After 2.5 s, with a burst of 3 at the start of each second.
    };
    // A cycle lasts one second. With a loop, a delay of 1 and a rate of 8, 1.5 seconds remain: two
    // bursts of 3 and 12 more make 18. The last case runs into the limit of 200.
    for (const Case& test : {Case{false, 0, 0, 3}, Case{true, 0, 0, 9}, Case{false, 0, 8, 11}, Case{true, 1, 8, 18},
                             Case{true, 3, 8, 0}, Case{true, 0, 1000, 200}}) {
        // One long step must give the same count as twenty short ones.
        for (const int steps : {1, 20}) {
            auto* system = Add<ParticleSystem>();
            system->Loop = test.Loop;
            system->Delay = test.Delay;
            system->Rate = test.Rate;
            system->Bursts = {{0.0f, 3}};
            // Longer than the test runs, so no particle dies before the count.
            system->Lifetime = {10, 10};
            system->Play();
            for (int step = 0; step < steps; ++step) {
                system->Simulate(2.5f / float(steps));
            }
            EXPECT_EQ(system->ParticleCount(), test.Expected) << steps << " steps";
        }
    }
}

TEST_F(ParticleSystemTest, AParticleFliesChangesColourAndDies) {
    auto* system = Add<ParticleSystem>();
    system->Materials = {Load("Additive")};
    system->Emitter = {.Shape = ParticleEmitter::Form::Cone, .Direction = Vector3::Right};
    system->Speed = {6, 6};
    system->Size = {3, 3};
    system->Colors = {Color::Red, Color::Green, Color::Blue};
    system->Emit(1);
    system->Simulate(0.5f);
    Shoot();
    // After half a second at speed 6 it is at x = 3, halfway through its life and so at the middle
    // colour.
    EXPECT_GT(At({3, 0, 0}).g, 0.8f);
    EXPECT_EQ(At({3, 0, 0}).r, 0.0f);
    // Inside the square of side 3 but 1.84 from its centre, beyond the radius of 1.5, so the
    // sprite's corner must be empty.
    EXPECT_EQ(At({4.3f, 0, 1.3f}), Color::Black);
    system->Simulate(0.5f);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, IsBornOnThePosedSkinWithoutTouchingTheGamesRandomNumbers) {
    auto* skin = Add<SkinnedMeshRenderer>();
    skin->Mesh = Testing::BoxMesh({2, 2, 2});
    skin->Mesh->BindPoses.resize(1);
    skin->Mesh->BoneWeights.resize(24);
    skin->Bones = {CreateObject("Bone")};
    skin->Bones[0]->SetPosition({5, 0, 0});

    // A copy, to compare the generator's state with afterwards.
    const RandomGenerator before = Random::Generator();
    auto* system = Add<ParticleSystem>();
    system->Skin = skin;
    // Without a size the bounds enclose just the birth points. They reach 4 and 6 on x because the
    // bone, not the skin's own object, was moved to 5.
    system->Size = {};
    system->Emit(100);
    EXPECT_LT(Distance(system->WorldBounds().Min, {4, -1, -1}), 0.01f);
    EXPECT_LT(Distance(system->WorldBounds().Max, {6, 1, 1}), 0.01f);
    EXPECT_EQ(Random::Generator(), before);
}

} // namespace
} // namespace Valdrenne::Engine

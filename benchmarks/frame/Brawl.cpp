#include "Figure.h"
#include "base/Log.h"
#include "support/Arena.h"

#include <ctime>

namespace Valdrenne::Bench {
namespace {

using Game::Arena;

/// Processor seconds for one second of a fight between a hero who cannot fall and a crowd that cannot either.
double CostOfBrawl(int monsters) {
    constexpr int Seconds = 10;
    constexpr float GoldenAngle = 137.5f;
    constexpr float Endless = 1e6f;
    constexpr std::array Kinds{Arena::Swordsman, Arena::ShieldBearer, Arena::Archer, Arena::Beast, Arena::Caster};

    Arena arena;
    Game::Actor* hero = Arena::AddHero();
    hero->HP = Endless;
    for (int i = 0; i < monsters; ++i) {
        // A sunflower's spiral spaces them evenly, and keeps even 400 within sight of the hero.
        const float bearing = GoldenAngle * static_cast<float>(i);
        const float distance = 0.62f * std::sqrt(static_cast<float>(i + 10));
        const Vector3 place = Quaternion::Euler(0, bearing, 0) * Vector3::Forward * distance;
        Arena::AddMonster(Kinds[i % Kinds.size()], place, bearing + 180)->HP = Endless;
    }
    arena.RunSeconds(2);

    const std::clock_t start = std::clock();
    for (int frame = 0; frame < Seconds * arena.FrameRate; ++frame) {
        hero->Attack1();
        arena.RunFrames(1);
    }
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / Seconds;
}

const Measurement Brawl("frame", [](Report& report) {
    Log::SetConsoleLevel(Log::Level::Error);
    // The best of several turns each, since other work on the machine only ever adds to a time.
    double hundred = Math::Infinity;
    double fourHundred = Math::Infinity;
    for (int turn = 0; turn < 4; ++turn) {
        hundred = std::min(hundred, CostOfBrawl(100));
        fourHundred = std::min(fourHundred, CostOfBrawl(400));
    }
    report.AtLeast("fight of 100 monsters, times faster than real time", 1 / hundred, 8);
    report.AtMost("fight of 400 monsters / fight of 100", fourHundred / hundred, 5);
});

} // namespace
} // namespace Valdrenne::Bench

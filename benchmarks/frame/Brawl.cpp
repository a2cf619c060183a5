#include "Figure.h"
#include "base/Log.h"
#include "support/Arena.h"

#include <algorithm>
#include <ctime>

namespace Valdrenne::Bench {
namespace {

using Game::Arena;

struct Fight {
    double Seconds = 0;  ///< Processor seconds for one second of game time.
    int FewestBlows = 0; ///< The fewest blows that either side landed in any one game second.
};

/// A fight between a hero and a crowd, of which the frames alone are timed. Nobody can fall, and the hero neither
/// tires nor flinches, so that both sides strike throughout; a blow is a frame in which one actor's HP went down.
Fight Brawl(int monsters) {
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

    const std::vector<Game::Actor*> actors(Game::Actor::Actors.begin(), Game::Actor::Actors.end());
    std::vector<float> hp(actors.size());
    std::ranges::transform(actors, hp.begin(), &Game::Actor::HP);
    Fight fight{.FewestBlows = std::numeric_limits<int>::max()};
    int byHero = 0;
    int byMonsters = 0;
    const int framesPerSecond = static_cast<int>(arena.FrameRate);
    std::clock_t spent = 0;
    for (int frame = 0; frame < Seconds * framesPerSecond; ++frame) {
        hero->Stamina = hero->MaxStamina;
        hero->StateNoHitMotion.SetValue(true); // As a clip of unbroken attacks would, frame by frame.
        hero->Attack1();
        const std::clock_t start = std::clock();
        arena.RunFrames(1);
        spent += std::clock() - start;

        for (std::size_t i = 0; i < actors.size(); ++i) {
            if (std::exchange(hp[i], actors[i]->HP) > actors[i]->HP) {
                ++(actors[i] == hero ? byMonsters : byHero);
            }
        }
        if ((frame + 1) % framesPerSecond == 0) {
            fight.FewestBlows = std::min({fight.FewestBlows, byHero, byMonsters});
            byHero = byMonsters = 0;
        }
    }
    fight.Seconds = static_cast<double>(spent) / CLOCKS_PER_SEC / Seconds;
    return fight;
}

const Measurement Brawls("frame", [](Report& report) {
    Log::SetConsoleLevel(Log::Level::Error);
    // The best of several turns each, since other work on the machine only ever adds to a time. Both sizes do the
    // same work per monster and are checked alike, so their ratio is the cost of the crowd alone.
    Fight hundred{.Seconds = Math::Infinity, .FewestBlows = std::numeric_limits<int>::max()};
    Fight fourHundred = hundred;
    for (int turn = 0; turn < 4; ++turn) {
        for (auto [fight, monsters] : {std::pair{&hundred, 100}, std::pair{&fourHundred, 400}}) {
            const Fight measured = Brawl(monsters);
            fight->Seconds = std::min(fight->Seconds, measured.Seconds);
            fight->FewestBlows = std::min(fight->FewestBlows, measured.FewestBlows);
        }
    }
    report.AtLeast("fight of 100 monsters: game time / processor time", 1 / hundred.Seconds, 8);
    report.AtMost("fight of 400 monsters / of 100: processor time per game second",
                  fourHundred.Seconds / hundred.Seconds, 5);
    report.AtLeast("fight of 100 monsters: fewest blows a side landed in a second", hundred.FewestBlows, 1);
    report.AtLeast("fight of 400 monsters: fewest blows a side landed in a second", fourHundred.FewestBlows, 1);
});

} // namespace
} // namespace Valdrenne::Bench

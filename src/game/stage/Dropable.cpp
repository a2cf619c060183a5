/*
 * Moves a new pickup along an arc to a reachable point on the floor and, if asked, on to the hero.
 * OnCreate switches its interaction off, DropProc switches it on at landing, and with AutoFollow
 * the same routine continues into FollowProc.
 */
#include "game/stage/Dropable.h"

#include "base/Random.h"
#include "base/math/Extentions.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/GameTime.h"
#include "game/rules/GameUtil.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

namespace {

constexpr float FollowDelay = 5;
constexpr float FollowStartSpeed = 10; ///< It gains 1 each second.

} // namespace

void Dropable::Describe(TypeBuilder<Dropable>& type) {
    type.Field("Range", &Dropable::Range);
    type.Field("Height", &Dropable::Height);
    type.Field("Speed", &Dropable::Speed);
    type.Field("AutoFollow", &Dropable::AutoFollow);
}

void Dropable::OnCreate() {
    Interactive = Object()->GetComponent<Game::Interactive>();
    SetTakeable(false);
}

void Dropable::OnFirstFrame() {
    // Waiting for the first frame leaves the maker time to set the range.
    StartRoutine(DropProc());
}

void Dropable::SetTakeable(bool takeable) {
    if (Interactive) {
        Interactive->Interact = takeable;
    }
}

Vector3 Dropable::PickLandingPoint() const {
    const Vector3 start = Object()->Position();
    const Vector3 direction = XZN(Random::OnUnitSphere());
    Vector3 point = start + direction * Random::Range(1.0f, Range);
    const NavPath path = Navigation::FindPath(start, point);
    // If the path stops short, its last corner is as far as the hero could walk, so the pickup
    // lands there. With no corners at all, the chosen point stands.
    if (path.Status != NavPathStatus::Complete && !path.Corners.empty()) {
        point = path.Corners.back();
    }
    return GameUtil::GetFloorPos(point);
}

Routine Dropable::DropProc() {
    const Vector3 start = Object()->Position();
    const Vector3 landing = PickLandingPoint();
    float progress = 0;
    // Speed has to be above 0, or the pickup would never land and never become takeable.
    while (progress < 1) {
        // Past 1 the arc would rise again.
        progress = std::min(progress + GameTime::Delta() * Speed, 1.0f);
        // PingPong runs from 0 up to 0.5 and back. With a Height of 5, the rise is 2.5 at progress
        // 0.25, about 3.5 at 0.5 and 0 at 1.
        const float rise = Height * std::sqrt(Math::PingPong(progress, 0.5f));
        Object()->SetPosition(Lerp(start, landing, progress) + Vector3::Up * rise);
        co_await NextFrame();
    }
    Object()->SetPosition(landing);
    SetTakeable(true);
    if (AutoFollow) {
        co_await FollowProc();
    }
}

Routine Dropable::FollowProc() {
    co_await WaitSeconds(FollowDelay);
    float speed = FollowStartSpeed;
    while (true) {
        speed += GameTime::Delta();
        // Without a hero the pickup stays put but still gains speed. The loop has no end of its
        // own.
        if (const GamePlay* play = GamePlay::Instance; play && play->Hero) {
            Object()->SetPosition(MoveTowards(Object()->Position(), play->HeroBodyPos(), speed * GameTime::Delta()));
        }
        co_await NextFrame();
    }
}

} // namespace Valdrenne::Game

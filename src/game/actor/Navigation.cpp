/*
 * Finds paths and follows them by feeding SetMoveDir one corner at a time. MoveTo plans a path,
 * UpdateWays walks it, and UpdateChase plans anew while a target moves. The AI methods are thin
 * entries that act only while the actor is free. StopMove ends both path and chase, so it is the
 * common exit.
 */
#include "engine/navigation/Navigation.h"
#include "base/Random.h"
#include "base/math/Extentions.h"
#include "game/actor/Actor.h"

namespace Valdrenne::Game {

void Actor::MoveTo(Vector3 pos, float spd, Callback end) {
    NavPath path = Navigation::FindPath(Pos(), pos);
    // An incomplete path may mean that the actor stands off the mesh, so the search is repeated
    // from the nearest point found on it.
    if (Vector3 near; path.Status != NavPathStatus::Complete && GetNavNearPos(Pos(), near, 0.5f, 10)) {
        path = Navigation::FindPath(near, pos);
    }
    // A path needs a start and a next corner. With less, the call leaves the current movement as
    // it was and never calls end.
    if (path.Corners.size() < 2) {
        return;
    }
    DoMoveToWays = true;
    MoveToWays = std::move(path.Corners);
    OnEndMoveToWays = std::move(end);
    MoveToWaysSpeed = spd;
    SetMoveDir(XZN(MoveToWays[1] - Pos()) * spd);
}

void Actor::MoveToTarget(float dist) {
    if (IsAlive() && HasTarget()) {
        DoMoveToTarget = true;
        MoveToTargetDist = dist;
    }
}

// Widens the search in steps: 0.5 and 10 try radii 0, 0.5 and so on up to 4.5. On failure ret is
// pos itself.
bool Actor::GetNavNearPos(Vector3 pos, Vector3& ret, float step, int count) {
    ret = pos;
    for (int i = 0; i < count; ++i) {
        if (const std::optional<Vector3> found = Navigation::Nearest(pos, static_cast<float>(i) * step)) {
            ret = *found;
            return true;
        }
    }
    return false;
}

void Actor::UpdateChase() {
    constexpr float ReplanPeriod = 0.2f;
    if (IsDead() || !DoMoveToTarget) {
        return;
    }
    if (!HasTarget()) {
        DoMoveToTarget = false;
        return;
    }
    UpdateTimeMoveToTarget.Update(ReplanPeriod, [this] {
        // Plans again only when the target has moved more than 0.1 since the last plan, which
        // spares searches for a target standing still.
        if (Distance(TargetPos(), CheckMoveTargetPos) > 0.1f) {
            CheckMoveTargetPos = TargetPos();
            MoveTo(CheckMoveTargetPos, 1, {});
        }
        if (TargetDist() < MoveToTargetDist) {
            StopMove();
        }
    });
}

void Actor::UpdateWays() {
    if (IsDead() || !DoMoveToWays || IsStun()) {
        return;
    }
    if (!MoveToWays.empty()) {
        const Vector3 corner = MoveToWays.front();
        const Vector3 toCorner = XZ(corner - Pos());
        // A corner counts as reached when it is close or no longer lies ahead. The second test
        // catches a fast step that overshoots it, which would otherwise leave the actor walking
        // on.
        if (toCorner.Length() >= 0.1f && Dot(toCorner, MoveDir) >= 0.1f) {
            return;
        }
        MoveToWays.erase(MoveToWays.begin());
        if (!MoveToWays.empty()) {
            SetMoveDir(XZN(MoveToWays.front() - corner) * MoveToWaysSpeed);
            return;
        }
        // Called through a copy, because the callback may itself replace or clear OnEndMoveToWays.
        // StopMove follows, so a path begun in the callback is cancelled.
        if (const Callback end = OnEndMoveToWays) {
            end();
        }
    }
    StopMove();
}

void Actor::AIMoveTo(Vector3 mov, float speed) {
    if (IsFree()) {
        MoveTo(Object()->TransformPoint(mov), speed, {});
    }
}

void Actor::AIFindPatrolPos(float dist) {
    const float away = Distance(Pos(), PatrolPos);
    // Picks a new point on arrival or when too far off; in between, the actor keeps heading for
    // the old one.
    if (IsFree() && (away <= PatrolPosMinDist || away >= PatrolPosMaxDist)) {
        PatrolPos = Pos() + XZN(Random::OnUnitSphere()) * dist;
    }
}

void Actor::AIMoveToPatrolPos() {
    if (IsFree()) {
        MoveTo(PatrolPos, 1, {});
    }
}

void Actor::AIMoveToTarget(float dist) {
    if (IsFree() && TargetDist() >= dist) {
        // Remembering the target's place makes patrol resume from where it was last pursued.
        PatrolPos = TargetPos();
        MoveToTarget(dist);
    }
}

void Actor::AIMoveToFallback(float dist) {
    if (IsFree() && HasTarget()) {
        const Vector3 away = XZN(Pos() - TargetPos());
        // Backs off by dist and, on arrival, turns to face the way it came from.
        MoveTo(Pos() + away * dist, 1, [this, away] { RotateTo(-away); });
    }
}

} // namespace Valdrenne::Game

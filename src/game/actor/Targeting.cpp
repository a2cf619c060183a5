/*
 * Chooses an actor's enemy, answers questions about it and steers the actor's behaviour tree and
 * boss phases. UpdateTarget searches at most once per delay: an actor with IsMy set takes the best
 * score, others the nearest enemy they see, and the choice is then shared with the group. Both
 * searches use FindEnemies, which reads one Roster kept for all actors, so the team lists are
 * built once per frame unless the actor list changes. UpdateGroup must have filled Group before a
 * target can be passed on.
 */
#include "base/math/Extentions.h"
#include "engine/behaviour/BehaviourTreeOwner.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameTime.h"
#include "game/actor/Actor.h"
#include "game/actor/RefList.h"
#include "game/actor/buff/MonsterBuffs.h"

namespace Valdrenne::Game {

Vector3 Actor::TargetPos() const {
    return HasTarget() ? Target->Pos() : Vector3::Zero;
}

Vector3 Actor::TargetBodyPos() const {
    return HasTarget() ? Target->BodyPos() : Vector3::Zero;
}

float Actor::TargetDist() const {
    return HasTarget() ? Distance(BodyPos(), Target->BodyPos()) : std::numeric_limits<float>::max();
}

Vector3 Actor::TargetDir() const {
    return HasTarget() ? XZN(Target->BodyPos() - BodyPos()) : Vector3::Forward;
}

bool Actor::TargetIsFront() const {
    // TargetDir answers Forward without a target, which could pass the angle test, so HasTarget is
    // asked first.
    return HasTarget() && Angle(Object()->Forward(), TargetDir()) < SeekAngle;
}

void Actor::RotateToTarget() {
    if (HasTarget()) {
        RotateTo(TargetDir());
    }
}

void Actor::UpdateTarget() {
    if (!SeekTarget || DelayTimeTarget.Delaying()) {
        return;
    }
    DelayTimeTarget.Delay(TimeTarget);
    UpdateSeekTargetHero();
    UpdateSeekTargetMonster();
    // Comes last, so that mates get the target chosen just now; of the two searches before it,
    // IsMy lets one run.
    UpdateGroupTarget();
}

namespace {

/// The enabled actors of each team, in the order of `Actor::Actors`, so that each of a crowd's searches for enemies
/// reads the few actors of the other teams rather than every actor. It is taken again in each frame and whenever the
/// list has changed; a team that changes later in a frame is seen from the next one on.
class Roster {
public:
    /// The actors of every team but `team` and the neutral one, in the order of `Actor::Actors`. `revision` counts the
    /// changes of that list.
    const std::vector<Ref<Actor>>& Enemies(int team, std::uint64_t revision) {
        Refresh(revision);
        enemies_.clear();
        int teams = 0;
        for (const auto& [other, members] : teams_) {
            if (other != team && other != Hitable::TeamNeutral && !members.empty()) {
                ++teams;
                enemies_.insert(enemies_.end(), members.begin(), members.end());
            }
        }
        // One team's members already stand in list order. Joining teams at 0, 3 and 1, 2 gives 0,
        // 3, 1, 2, which needs the sort.
        if (teams > 1) {
            std::ranges::sort(enemies_, {}, &Member::Index);
        }
        // The result is a list that the next call overwrites, so a caller must be done with it
        // before asking again.
        found_.clear();
        std::ranges::transform(enemies_, std::back_inserter(found_), &Member::Enemy);
        return found_;
    }

private:
    struct Member {
        std::size_t Index = 0; ///< In `Actor::Actors`.
        Ref<Actor> Enemy;
    };

    void Refresh(std::uint64_t revision) {
        if (frame_ == GameTime::FrameCount() && revision_ == revision) {
            return;
        }
        frame_ = GameTime::FrameCount();
        revision_ = revision;
        for (auto& [team, members] : teams_) {
            members.clear();
        }
        for (std::size_t i = 0; i < Actor::Actors.size(); ++i) {
            if (Actor* actor = Actor::Actors[i]) {
                teams_[actor->Team].push_back({i, actor});
            }
        }
    }

    std::int64_t frame_ = -1;
    std::uint64_t revision_ = 0;
    std::map<int, std::vector<Member>> teams_;
    std::vector<Member> enemies_;
    std::vector<Ref<Actor>> found_;
};

} // namespace

std::vector<Actor*> Actor::FindEnemies() const {
    static Roster roster;
    const Vector3 eye = BodyPos();
    std::vector<Actor*> enemies;
    for (Actor* other : roster.Enemies(Team, actorsRevision_)) {
        // The roster may be older than this call, so the team is checked again along with life and
        // range.
        if (other && other->Team != Team && other->Team != TeamNeutral && other->IsAlive() &&
            Distance(eye, other->BodyPos()) <= SeekDistMax) {
            enemies.push_back(other);
        }
    }
    return enemies;
}

void Actor::UpdateSeekTargetHero() {
    if (!IsMy) {
        return;
    }
    // Ten units of distance weigh as much as a quarter turn.
    const auto score = [this, eye = BodyPos()](const Actor* enemy) {
        const Vector3 offset = enemy->BodyPos() - eye;
        // An enemy 10 units straight along MoveDir scores 1; one 5 units away directly behind
        // scores 0.5 + 2 = 2.5 and loses.
        return offset.Length() / 10 + Angle(MoveDir, XZN(offset)) / 180 * 2;
    };
    const std::vector<Actor*> enemies = FindEnemies();
    Target = enemies.empty() ? nullptr : *std::ranges::min_element(enemies, {}, score);
}

void Actor::UpdateSeekTargetMonster() {
    if (IsMy) {
        return;
    }
    const auto distanceTo = [eye = BodyPos()](const Actor* other) { return Distance(eye, other->BodyPos()); };
    std::vector<Actor*> enemies = FindEnemies();
    // Nearest first, so that the search below stops at the nearest visible enemy with the fewest
    // ray casts, and the front one is the nearest of all.
    std::ranges::sort(enemies, {}, distanceTo);

    const auto seen = std::ranges::find_if(enemies, [this](const Actor* enemy) { return CanSee(*enemy); });
    if (seen != enemies.end()) {
        Target = *seen;
    } else if (!enemies.empty() && distanceTo(enemies.front()) < SeekDistMin) {
        Target = enemies.front();
    } else if (Target && distanceTo(Target) >= SeekDistTarget) {
        // An unseen target is held until it is this far off, so losing sight of it for a moment
        // does not end the chase.
        Target = nullptr;
    }
}

bool Actor::CanSee(const Actor& other) const {
    const Vector3 eye = BodyPos();
    const Vector3 offset = other.BodyPos() - eye;
    if (Angle(Object()->Forward(), XZN(offset.Normalized())) >= SeekAngle) {
        return false;
    }
    const LayerMask layers{Layer::Default, Layer::Floor, Layer::Wall};
    // The ray ends at the other's body, so what stands behind it does not count. No hits at all
    // mean a clear view, and colliders that belong to an actor do not block it.
    return std::ranges::all_of(
        Physics::RaycastAll(eye, offset.Normalized(), offset.Length(), layers),
        [](const CastHit& hit) { return hit.Collider->Object()->GetComponentInParent<Actor>() != nullptr; });
}

void Actor::UpdateGroupTarget() {
    if (!Target) {
        return;
    }
    for (Actor* mate : Group) {
        if (mate && !mate->Target && mate->IsAlive()) {
            mate->Target = Target;
        }
    }
}

void Actor::UpdateGroup() {
    if (Team == TeamNeutral) {
        return;
    }
    for (Actor* other : Actors) {
        if (other && other != this && other->Team == Team && Distance(Pos(), other->Pos()) <= GroupDist) {
            // Written on both sides, so one actor's call is enough for the pair, and repeated
            // calls add nothing.
            AddOnce(Group, other);
            AddOnce(other->Group, this);
        }
    }
}

void Actor::StartAI() {
    if (AITree) {
        AITree->SetEnabled(false);
        AITree->SetEnabled(true);
    }
}

void Actor::StopAI() {
    if (AITree) {
        AITree->SetEnabled(false);
    }
}

void Actor::AIPlayAction(const TimelinePtr& action, std::string_view buff, float time) {
    if (!action || !IsFree()) {
        return;
    }
    StopMove();
    RotateToTarget();
    // Any other name adds no buff, and the action plays all the same.
    if (buff == BuffNoGuard::AIName) {
        BuffNoGuard::Add(this, time);
    } else if (buff == BuffNoParry::AIName) {
        BuffNoParry::Add(this, time);
    }
    PlayActionOne(action, "Attack", {});
}

void Actor::SetPhase(int phase, std::string_view buff, const TimelinePtr& action) {
    // Unlike AIPlayAction, this does not ask whether the actor is free; only death holds a phase
    // change back.
    if (IsDead()) {
        return;
    }
    StopMove();
    BossPhase = phase;
    SetBossBuff(buff);
    PlayActionOne(action);
}

void Actor::SetBossBuff(std::string_view buff) {
    if (buff == "type1") {
        BuffBossPhaseType1::Add(this);
    } else if (buff == "type2") {
        BuffBossPhaseType2::Add(this);
    }
}

} // namespace Valdrenne::Game

#include "engine/physics/CharacterMotor.h"

#include "base/math/Extentions.h"
#include "engine/physics/Separation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Valdrenne::Engine {
namespace {

constexpr float MinMove = 1e-6f;
/// Overlaps up to this depth are left alone, or a resting body would tremble with rounding.
constexpr float Slop = 1e-3f;
/// The most that overlapping characters part by in one move.
constexpr float MaxCrowdPush = 0.1f;
/// They part a little askew, or those that overlap in a row could never leave it.
constexpr float CrowdSwirl = 0.3f;
/// How far in from an edge its top is felt for.
constexpr float LedgeProbe = 0.02f;
constexpr int MaxSlides = 6;
constexpr int MaxEscapes = 8;

/// The surfaces that a sliding move has met so far.
class Barriers {
public:
    void Add(Vector3 normal) { normals_[count_++] = normal; }

    /// The part of `motion` that enters none of them: along one surface, along the crease of two, or nothing.
    Vector3 Allow(Vector3 motion) const {
        if (Admits(motion)) {
            return motion;
        }
        for (const Vector3& normal : Normals()) {
            const float into = Dot(motion, normal);
            if (const Vector3 along = motion - normal * into; into < 0 && Admits(along)) {
                return along;
            }
        }
        for (std::size_t i = 0; i < count_; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                const Vector3 crease = Cross(normals_[i], normals_[j]).Normalized();
                if (const Vector3 along = crease * Dot(motion, crease); along != Vector3::Zero && Admits(along)) {
                    return along;
                }
            }
        }
        return Vector3::Zero;
    }

private:
    std::span<const Vector3> Normals() const { return {normals_.data(), count_}; }

    bool Admits(Vector3 motion) const {
        const float rounding = 1e-4f * motion.Length();
        return std::ranges::all_of(Normals(), [&](Vector3 normal) { return Dot(motion, normal) >= -rounding; });
    }

    std::array<Vector3, MaxSlides> normals_;
    std::size_t count_ = 0;
};

/// Another character as the body meets it: a pillar with neither top nor bottom, so that every push is level. This
/// gives the body's section and the pillar's, side by side; nothing when one is wholly above the other.
std::optional<std::pair<CapsuleShape, CapsuleShape>> Sections(const CapsuleShape& body,
                                                              const CharacterObstacle& character) {
    const auto& other = std::get<CapsuleShape>(character.Shape);
    if (std::max(other.A.y - body.B.y, body.A.y - other.B.y) >= other.Radius + body.Radius) {
        return std::nullopt;
    }
    const Vector3 center{other.A.x, body.A.y, other.A.z};
    return std::pair{CapsuleShape{body.A, body.A, body.Radius}, CapsuleShape{center, center, other.Radius}};
}

std::optional<Impact> SweepPastCharacter(const CapsuleShape& body, Vector3 direction, float distance,
                                         const CharacterObstacle& character) {
    const auto sections = Sections(body, character);
    if (!sections) {
        return std::nullopt;
    }
    const auto& [own, other] = *sections;
    if (Dot(own.A - other.A, direction) >= 0) {
        return std::nullopt;
    }
    const float level = XZ(direction).Length();
    auto impact = Sweep(own, XZ(direction) / level, distance * level, other, StartContact::WhenClosingIn);
    if (impact) {
        impact->Distance /= level;
    }
    return impact;
}

} // namespace

Bounds CharacterMotor::Reach(const Body& body, Vector3 motion) {
    // Sliding can turn a move in any direction, but never lengthens it. Only the slopes it climbs add to its height.
    const float across = XZ(motion).Length() + MaxCrowdPush;
    const float steepest = std::sqrt(1 - body.MinGroundUp * body.MinGroundUp) / body.MinGroundUp;
    const float sideways = across + std::abs(motion.y) / 2;
    const float upwards = across * steepest + std::abs(motion.y) + body.StepOffset;
    const Vector3 margin{sideways, upwards, sideways};
    const Bounds start = BoundsOf(body.Capsule);
    return {start.Min - margin, start.Max + margin};
}

CharacterMotor::CharacterMotor(const Body& body, std::span<const CharacterObstacle> obstacles,
                               std::vector<CharacterContact>& contacts)
    : body_(body), obstacles_(obstacles), contacts_(contacts) {}

Vector3 CharacterMotor::Escape() {
    for (int i = 0; i < MaxEscapes; ++i) {
        Separation deepest;
        for (const CharacterObstacle& obstacle : obstacles_) {
            if (!obstacle.IsCharacter) {
                deepest = std::ranges::min(deepest, Separate(Capsule(), obstacle.Shape), {}, &Separation::Distance);
            }
        }
        if (deepest.Distance >= -Slop) {
            break;
        }
        offset_ -= deepest.Normal * deepest.Distance;
    }
    return offset_;
}

Vector3 CharacterMotor::Move(Vector3 motion) {
    if (motion.y > 0) {
        Rise(motion.y);
    }
    // Walls stop the push, but bystanders do not: they are pushed in their turn, and so a jam loosens.
    Slide(CrowdPush(), StoppedBy::Scenery);
    Walk(XZ(motion));
    if (motion.y < 0) {
        Fall(-motion.y);
    }
    return offset_;
}

std::optional<CharacterMotor::Block> CharacterMotor::Travel(Vector3& motion, StoppedBy stoppedBy) {
    const float length = motion.Length();
    if (length < MinMove) {
        return std::nullopt;
    }
    const Vector3 direction = motion / length;
    const CapsuleShape capsule = Capsule();
    std::optional<Block> first;
    float free = length;
    for (const CharacterObstacle& obstacle : obstacles_) {
        if (obstacle.IsCharacter && stoppedBy == StoppedBy::Scenery) {
            continue;
        }
        const std::optional<Impact> impact =
            obstacle.IsCharacter ? SweepPastCharacter(capsule, direction, free, obstacle)
                                 : Sweep(capsule, direction, free, obstacle.Shape, StartContact::WhenClosingIn);
        if (impact && (!first || impact->Distance < free)) {
            first = Block{*impact, &obstacle};
            free = impact->Distance;
        }
    }
    offset_ += direction * free;
    motion = direction * (length - free);
    return first;
}

Vector3 CharacterMotor::CrowdPush() const {
    const CapsuleShape capsule = Capsule();
    Vector3 push;
    for (const CharacterObstacle& obstacle : obstacles_) {
        if (const auto sections = obstacle.IsCharacter ? Sections(capsule, obstacle) : std::nullopt) {
            if (const Separation gap = Separate(sections->first, sections->second); gap.Distance < -Slop) {
                push -= (XZ(gap.Normal) + Cross(Vector3::Up, gap.Normal) * CrowdSwirl) * gap.Distance;
            }
        }
    }
    return ClampLength(push, MaxCrowdPush);
}

void CharacterMotor::Rise(float height) {
    Vector3 motion = Vector3::Up * height;
    if (const std::optional<Block> ceiling = Travel(motion)) {
        Report(*ceiling, ceiling->Normal);
    }
}

void CharacterMotor::Walk(Vector3 motion) {
    const Vector3 start = offset_;
    const std::size_t contactsBefore = contacts_.size();
    if (!Slide(motion)) {
        return;
    }

    const Vector3 slid = offset_;
    const std::size_t contactsSlid = contacts_.size();
    offset_ = start;
    if (Step(motion, Dot(slid - start, motion.Normalized()))) {
        contacts_.erase(contacts_.begin() + contactsBefore, contacts_.begin() + contactsSlid);
    } else {
        offset_ = slid;
        contacts_.resize(contactsSlid);
    }
}

bool CharacterMotor::Slide(Vector3 motion, StoppedBy stoppedBy) {
    const float startHeight = offset_.y;
    Barriers walls;
    Vector3 slope; // The ground's rise per unit along x and z.
    bool metStep = false;
    for (int i = 0; i < MaxSlides; ++i) {
        Vector3 leg = walls.Allow(motion);
        leg.y = Dot(leg, slope);
        const float length = leg.Length();
        const std::optional<Block> block = Travel(leg, stoppedBy);
        if (!block) {
            break;
        }
        motion *= leg.Length() / length;
        Report(*block, block->Normal);
        if (block->Normal.y >= body_.MinGroundUp) {
            slope = XZ(block->Normal) / -block->Normal.y;
        } else {
            // The surface as seen from above by something that follows the ground.
            walls.Add((XZ(block->Normal) + slope * block->Normal.y).Normalized());
            metStep |= !block->Obstacle->IsCharacter && block->Point.y - Feet() <= body_.StepOffset + Slop;
        }
    }

    // A slope that ended before the move did has left the body in the air.
    Vector3 settle = Vector3::Up * std::min(startHeight - offset_.y, 0.0f);
    Travel(settle);
    return metStep;
}

bool CharacterMotor::Step(Vector3 motion, float distanceToBeat) {
    const Vector3 start = offset_;
    const float highestTread = Feet() + body_.StepOffset + Slop;
    Vector3 lift = Vector3::Up * (body_.StepOffset + Slop);
    Travel(lift);
    Slide(motion);
    if (Dot(offset_ - start, motion.Normalized()) <= distanceToBeat + MinMove) {
        return false;
    }

    Vector3 drop = Vector3::Up * (start.y - offset_.y);
    const std::optional<Block> landing = Travel(drop);
    if (!landing) {
        return true;
    }
    const std::optional<Vector3> footing = Footing(*landing);
    if (!footing || landing->Point.y > highestTread) {
        return false;
    }
    Report(*landing, *footing);
    return true;
}

void CharacterMotor::Fall(float height) {
    Vector3 motion = Vector3::Up * -height;
    Barriers slopes;
    for (int i = 0; i < MaxSlides; ++i) {
        Vector3 leg = slopes.Allow(motion);
        const float length = leg.Length();
        const std::optional<Block> block = Travel(leg);
        if (!block) {
            return;
        }
        const std::optional<Vector3> footing = Footing(*block);
        Report(*block, footing.value_or(block->Normal));
        if (footing) {
            grounded_ = true;
            return;
        }
        motion *= leg.Length() / length;
        slopes.Add(block->Normal);
    }
}

std::optional<Vector3> CharacterMotor::Footing(const Block& block) const {
    if (block.Normal.y >= 1 - MinMove) {
        return block.Normal;
    }
    if (block.Obstacle->IsCharacter || block.Normal.y <= 0) {
        return std::nullopt;
    }

    // On an edge, the contact's normal only tells where the round foot touches. Feel for the surface just behind it.
    if (block.Point.y - Feet() <= body_.StepOffset + 2 * Slop) {
        const Vector3 above = block.Point - XZ(block.Normal).Normalized() * LedgeProbe + Vector3::Up * 2 * LedgeProbe;
        std::optional<Impact> top;
        for (const CharacterObstacle& obstacle : obstacles_) {
            const float depth = top ? top->Distance : 4 * LedgeProbe;
            if (const auto hit = Sweep({above, above}, Vector3::Down, depth, obstacle.Shape)) {
                top = hit;
            }
        }
        if (top && top->Distance > 0 && top->Normal.y >= body_.MinGroundUp) {
            return top->Normal;
        }
    }
    return block.Normal.y >= body_.MinGroundUp ? std::optional(block.Normal) : std::nullopt;
}

void CharacterMotor::Report(const Block& block, Vector3 normal) {
    contacts_.push_back({block.Obstacle->Owner, block.Point, normal});
}

} // namespace Valdrenne::Engine

/*
 * Looks for faults that would make a map unplayable and gathers them as sentences. Doorways are
 * compared with one another by position, while routes are tested by asking the navigation mesh for
 * a path from the hero's start. CheckRoutes has to find that start before anything can call
 * CanReach. Rooms that lock their doors get a stricter test, on samples of the places where
 * monsters may appear. The checks go on after a fault, so one run can report several.
 */
#include "bake/map/MapCheck.h"

#include "base/Format.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Colliders.h"
#include "game/stage/DoorEnd.h"
#include "game/stage/DungeonGenTile.h"
#include "game/stage/SpawnPoint.h"
#include "game/stage/SpawnPointRandom.h"
#include "game/stage/StartPoint.h"
#include "game/stage/TriggerRoom.h"
#include "world/DungeonGenDoor.h"

namespace Valdrenne::Bake {

using namespace Game;

namespace {

constexpr float DoorwayTolerance = 0.01f;
/// How far from walkable ground a spot may be: a monster that appears against a pillar is pushed clear of it.
constexpr float SpotReach = 1.0f;
/// The same for what has something standing on it.
constexpr float FurnitureReach = 2.5f;
// Directions sampled around a random spawner, here 45 degrees apart.
constexpr int SpotsPerRing = 8;

class MapChecker {
public:
    explicit MapChecker(const SceneObject& map) : map_(map) {}

    std::vector<std::string> Faults;

    void CheckDoorways() {
        auto open = map_.GetComponentsInChildren<World::DungeonGenDoor>();
        // A doorway whose wall is switched on is closed and needs no partner. One without any wall
        // counts as open.
        std::erase_if(open, [](const auto* door) { return door->Wall && door->Wall->IsActiveSelf(); });
        for (const World::DungeonGenDoor* door : open) {
            const auto meets = [door](const World::DungeonGenDoor* other) {
                // The door itself has to be left out, as its distance to itself is zero and would
                // satisfy the test.
                return other != door &&
                       Distance(other->Object()->Position(), door->Object()->Position()) < DoorwayTolerance;
            };
            if (std::ranges::none_of(open, meets)) {
                Report(*door, "the doorway opens onto nothing");
            }
        }
    }

    void CheckRoutes() {
        const std::vector<StartPoint*> starts = map_.GetComponentsInChildren<StartPoint>();
        // The reachability tests below start from one place. With no start or several, start_
        // would have no meaning, so they are skipped, and so is the search for an exit.
        if (starts.size() != 1) {
            Faults.push_back(Format("there are {0} start points, not one", starts.size()));
            return;
        }
        start_ = starts.front()->Object()->Position();
        // Needs a test of its own, because RequireReachable finds nothing to complain of when
        // there is no component of the type.
        if (!map_.GetComponentInChildren<DoorEnd>()) {
            Faults.emplace_back("there is no exit");
        }
        RequireReachable<DoorEnd>("the exit", FurnitureReach);
        RequireReachable<DungeonGenTile>("the room", FurnitureReach);
        RequireReachable<Spawner>("the spawn point", SpotReach);
        for (const TriggerRoom* room : map_.GetComponentsInChildren<TriggerRoom>()) {
            if (room->Door) {
                CheckLockingRoom(*room);
            }
        }
    }

    void CheckBoss() {
        if (std::ranges::none_of(map_.GetComponentsInChildren<SpawnPoint>(), &SpawnPoint::Boss)) {
            Faults.emplace_back("a boss floor has no boss");
        }
    }

private:
    void Report(const Component& where, std::string_view fault) {
        const Vector3 place = where.Object()->Position();
        Faults.push_back(Format("{0} at {1:N0}, {2:N0}: {3}", where.Object()->Path(), place.x, place.z, fault));
    }

    // First snaps the place to walkable ground within reach, then asks for a path there. A path
    // with any status but Complete counts as not reached, and so does a place with no ground near
    // it.
    bool CanReach(Vector3 place, float reach) const {
        const std::optional<Vector3> ground = Navigation::Nearest(place, reach);
        return ground && Navigation::FindPath(start_, *ground).Status == NavPathStatus::Complete;
    }

    template <class T>
    void RequireReachable(std::string_view what, float reach) {
        for (const T* component : map_.GetComponentsInChildren<T>()) {
            if (!CanReach(component->Object()->Position(), reach)) {
                Report(*component, Format("{0} cannot be reached", what));
            }
        }
    }

    /// A monster inside the volume keeps the doors shut, so wherever one can appear there must be on the hero's side
    /// of them.
    void CheckLockingRoom(const TriggerRoom& room) {
        const BoxCollider* volume = room.Object()->GetComponent<BoxCollider>();
        if (!volume) {
            Report(room, "a locking room needs a box for its volume");
            return;
        }
        // The box is in the room's own space, so spots are brought there with
        // InverseTransformPoint before the test. That keeps it right for a room that the layout
        // has turned.
        const Bounds box = Bounds::FromCenterAndSize(volume->Center, volume->Size);
        const DungeonGenTile* tile = room.Object()->GetComponentInParent<DungeonGenTile>();
        for (const Spawner* spawner : map_.GetComponentsInChildren<Spawner>()) {
            // Compares the tiles that the two objects belong to, because a monster may appear
            // inside the volume from a spawner in a neighbouring tile.
            const bool sameTile = spawner->Object()->GetComponentInParent<DungeonGenTile>() == tile;
            const auto traps = [&](Vector3 spot) {
                // A spot outside the volume does no harm. One inside is accepted if its spawner
                // shares the room's tile and the hero can walk to the spot; failing either makes
                // it a trap.
                return box.Contains(room.Object()->InverseTransformPoint(spot)) &&
                       !(sameTile && CanReach(spot, SpotReach));
            };
            if (std::ranges::any_of(Spots(*spawner), traps)) {
                Report(*spawner, "a monster from here could lock its room out of the hero's reach");
            }
        }
    }

    /// Samples of where the spawner puts its monsters.
    static std::vector<Vector3> Spots(const Spawner& spawner) {
        // A plain spawner gives this one spot. A random one adds two for each of 8 directions, 17
        // in all.
        std::vector<Vector3> spots = {spawner.Object()->Position()};
        if (const auto* scatter = dynamic_cast<const SpawnPointRandom*>(&spawner)) {
            for (int i = 0; i < SpotsPerRing; ++i) {
                // With a SpawnRange of 4, i = 2 turns forward by 90 degrees and gives one spot 4
                // away and one 2 away, so both the rim and the inside of the circle are sampled.
                const Vector3 rim = Quaternion::Euler(0, 360.0f * static_cast<float>(i) / SpotsPerRing, 0) *
                                    Vector3::Forward * scatter->SpawnRange;
                spots.insert(spots.end(), {spots[0] + rim / 2, spots[0] + rim});
            }
        }
        return spots;
    }

    const SceneObject& map_;
    Vector3 start_;
};

} // namespace

std::vector<std::string> CheckMap(const SceneObject& map, bool needsBoss) {
    MapChecker checker(map);
    checker.CheckDoorways();
    checker.CheckRoutes();
    if (needsBoss) {
        checker.CheckBoss();
    }
    // A member of a local is not moved by a plain return, so the move has to be written out to
    // spare a copy.
    return std::move(checker.Faults);
}

} // namespace Valdrenne::Bake

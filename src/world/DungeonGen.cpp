/*
 * Grows a dungeon by depth-first search. `Generate` runs the stages in turn and hands each the
 * doorway where the last one ended. `GenTile` places a tile, then calls itself for the tile's
 * other doorways, with rooms and corridors alternating; `ConnectDoor` turns and moves a new tile
 * onto a doorway and refuses it if it overlaps another. A null doorway coming back means that
 * nothing could be placed there, and a corridor that leads to no room is removed again.
 */
#include "world/DungeonGen.h"

#include "base/Etc.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/physics/Physics.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::World {
namespace {

constexpr float BranchChance = 0.5f;

std::vector<DungeonGenDoor*> ShuffledDoors(const DungeonGenTile& tile) {
    return Util::Etc::GetRandomList(tile.Object()->GetComponentsInChildren<DungeonGenDoor>(Inactive::Include));
}

void OpenDoor(const DungeonGenDoor* door, bool open) {
    if (door && door->Door) {
        door->Door->SetActive(open);
    }
    if (door && door->Wall) {
        door->Wall->SetActive(!open);
    }
}

void DestroyTile(const DungeonGenTile* tile) {
    // It must be gone before the next try, whose `CheckBound` looks at every tile under "Gen".
    DestroyImmediate(tile->Object());
}

} // namespace

void DungeonGenPreset::Describe(TypeBuilder<DungeonGenPreset>& type) {
    type.Field("Room", &DungeonGenPreset::Room);
    type.Field("Corridor", &DungeonGenPreset::Corridor);
}

void DungeonGen::Stage::Describe(TypeBuilder<Stage>& type) {
    type.Field("Preset", &Stage::Preset);
    type.Field("Depth", &Stage::Depth);
}

void DungeonGen::Describe(TypeBuilder<DungeonGen>& type) {
    type.Field("Lock", &DungeonGen::Lock);
    type.Field("Seed", &DungeonGen::Seed);
    type.Field("Stages", &DungeonGen::Stages);
}

bool DungeonGen::Generate() {
    if (Lock) {
        return false;
    }
    Clear();
    SeedGenerators(Seed);

    DungeonGenDoor* door = nullptr;
    for (const Stage& stage : Stages) {
        door = GenTile(stage.Preset.get(), door == nullptr, stage.Depth, door, true);
        if (!door) {
            Log::Error("Failed");
            return false;
        }
    }
    if (door) {
        Log::Info("OK");
    }
    return door != nullptr;
}

void DungeonGen::Clear() {
    if (!Lock) {
        Util::ObjectFunc::DestroyImmediateAllChild(GetChild(Object(), "Gen"));
    }
}

// Gives the doorway at which the main path ends, or null when this branch could not be placed.
DungeonGenDoor* DungeonGen::GenTile(const DungeonGenPreset* preset, bool room, int depth, DungeonGenDoor* door,
                                    bool main) {
    // Only rooms use up depth. A first stage of depth 2 gives room, corridor, room, and the last
    // room's first exit arrives here with 0 as the end of the main path.
    if (depth <= 0) {
        return main ? door : nullptr;
    }
    DungeonGenTile* tile = preset ? GenRandomTile(room ? preset->Room : preset->Corridor) : nullptr;
    if (!tile) {
        return nullptr;
    }
    const DungeonGenDoor* attached = ConnectDoor(tile, door);
    // The very first tile has no doorway to join, so null is a failure only when there was one.
    if (door && !attached) {
        DestroyTile(tile);
        return nullptr;
    }

    std::vector<DungeonGenDoor*> exits = ShuffledDoors(*tile);
    // Exits start closed and open once a corridor beyond them has stayed.
    for (const DungeonGenDoor* doorway : exits) {
        OpenDoor(doorway, doorway == attached);
    }
    std::erase(exits, attached);

    if (room) {
        DungeonGenDoor* found = nullptr;
        bool first = true;
        for (DungeonGenDoor* exit : exits) {
            // The first exit is always tried and carries the main path; each other one is tried
            // about half the time.
            if (!first && Random::Value() > BranchChance) {
                continue;
            }
            DungeonGenDoor* end = GenTile(preset, false, depth - 1, exit, main && first);
            found = found ? found : end;
            first = false;
        }
        // On a side branch the last room finds no end, since depth 0 gives null there. Its entry
        // doorway then tells the corridor before it that the room was placed.
        return found ? found : door;
    }

    for (DungeonGenDoor* exit : exits) {
        if (DungeonGenDoor* end = GenTile(preset, true, depth, exit, main)) {
            OpenDoor(door, true);
            return end;
        }
    }
    DestroyTile(tile);
    return nullptr;
}

DungeonGenTile* DungeonGen::GenRandomTile(const TemplateList& templates) {
    const std::shared_ptr<Template> picked = GetRandom(templates);
    if (!picked || !picked->Root()->GetComponent<DungeonGenTile>()) {
        return nullptr;
    }
    SceneObject* copy = Instantiate(picked, Vector3::Zero, Quaternion::Identity, GetChild(Object(), "Gen"));
    return copy->GetComponent<DungeonGenTile>();
}

DungeonGenDoor* DungeonGen::ConnectDoor(DungeonGenTile* tile, const DungeonGenDoor* door) {
    if (!door) {
        return nullptr;
    }
    const std::vector<DungeonGenDoor*> doorways = ShuffledDoors(*tile);
    const auto fitting = std::ranges::find_if(doorways, [door](const DungeonGenDoor* doorway) {
        return doorway->Type == door->Type && doorway->InOut != DungeonGenDoor::DoorInOut::Out;
    });
    if (fitting == doorways.end()) {
        return nullptr;
    }

    SceneObject& root = *tile->Object();
    const SceneObject& mine = *(*fitting)->Object();
    const SceneObject& theirs = *door->Object();
    // Angles about the up axis add up: with this doorway at 90 degrees and the other at 0, the
    // target is 180, so the root turns to 0 - 90 + 180 = 90, which brings the doorway to 180,
    // facing the other.
    root.SetRotation(root.Rotation() * mine.Rotation().Inverse() * Quaternion::LookRotation(-theirs.Forward()));
    // After the turn, which has moved the doorway along with the root.
    root.SetPosition(root.Position() + (theirs.Position() - mine.Position()));
    return CheckBound(tile) ? nullptr : *fitting;
}

bool DungeonGen::CheckBound(const DungeonGenTile* tile) {
    // The tile being joined is tested too, so footprints must not reach into each other at a
    // shared doorway.
    return std::ranges::any_of(
        GetChild(Object(), "Gen")->GetComponentsInChildren<DungeonGenTile>(Inactive::Include),
        [tile](const DungeonGenTile* other) { return other != tile && World::CheckBound(other, tile); });
}

bool CheckBound(const DungeonGenTile* a, const DungeonGenTile* b) {
    if (!a || !b || !a->Check || !b->Check) {
        return true;
    }
    return Physics::ComputePenetration(*a->Check, a->Object()->Position(), a->Object()->Rotation(), *b->Check,
                                       b->Object()->Position(), b->Object()->Rotation())
        .has_value();
}

} // namespace Valdrenne::World

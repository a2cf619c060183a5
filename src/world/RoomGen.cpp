/*
 * Fills a grid of cells with randomly picked pieces: a floor, up to four sides and a roof.
 * `Generate` clears the old room, seeds the generators and then visits the parts in a fixed order,
 * because they draw from the same random streams and another order could give another room for the
 * same seed. Floor and roof go through `GenGrid`, everything on a side through `GenRun`, which
 * walks the cells along that side.
 */
#include "world/RoomGen.h"

#include "base/Random.h"
#include "game/camera/CameraObstacle.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::World {
namespace {

using DirType = RoomGen::DirType;

constexpr DirType Sides[] = {DirType::NegX, DirType::PosX, DirType::NegZ, DirType::PosZ};
// More than half a cell, so a pin midway between two cells of a side takes both: with cells of 2,
// it is 1 from each and the reach is 1.2.
constexpr float PinReachInCells = 0.6f;

SceneObject* GenRandomTile(const TemplateList& pieces, SceneObject* parent) {
    return Instantiate(GetRandom(pieces), parent);
}

void SetTileStart(const SceneObject& piece, bool start) {
    if (RoomGenTile* tile = piece.GetComponent<RoomGenTile>()) {
        tile->ShowStart(start);
    }
}

} // namespace

void RoomGenPreset::Describe(TypeBuilder<RoomGenPreset>& type) {
    type.Field("Size", &RoomGenPreset::Size);
    type.Field("Height", &RoomGenPreset::Height);
    type.Field("Floor", &RoomGenPreset::Floor);
    type.Field("Wall", &RoomGenPreset::Wall);
    type.Field("Door", &RoomGenPreset::Door);
    type.Field("Window", &RoomGenPreset::Window);
    type.Field("Top", &RoomGenPreset::Top);
    type.Field("Bottom", &RoomGenPreset::Bottom);
    type.Field("Roof", &RoomGenPreset::Roof);
    type.Field("FloorRotate", &RoomGenPreset::FloorRotate);
    type.Field("RoofRotate", &RoomGenPreset::RoofRotate);
}

void RoomGenTile::ShowStart(bool show) {
    for (SceneObject* object : Start) {
        if (object) {
            object->SetActive(show);
        }
    }
}

void RoomGen::Describe(TypeBuilder<RoomGen>& type) {
    type.Field("Preset", &RoomGen::Preset);
    type.Field("Lock", &RoomGen::Lock);
    type.Field("Seed", &RoomGen::Seed);
    type.Field("Expansion", &RoomGen::Expansion);
    type.Field("X", &RoomGen::X);
    type.Field("Z", &RoomGen::Z);
    type.Field("Step", &RoomGen::Step);
    type.Field("NegX", &RoomGen::NegX);
    type.Field("PosX", &RoomGen::PosX);
    type.Field("NegZ", &RoomGen::NegZ);
    type.Field("PosZ", &RoomGen::PosZ);
}

void RoomGen::Generate() {
    if (!Preset || Lock) {
        return;
    }
    Clear();
    SeedGenerators(Seed);

    SceneObject* tiles = GetChild(Object(), "Tiles");
    GenFloor(GetChild(tiles, "Floor"));
    for (const DirType dir : Sides) {
        if (!CheckDir(dir)) {
            continue;
        }
        SceneObject* group = GetSideGroup("Wall", dir);
        GenWall(group, dir);
        GenDoor(group, dir);
        GenWindow(group, dir);
        GenTop(group, dir);
    }
    for (const DirType dir : Sides) {
        // The test keeps an empty list from leaving empty groups behind.
        if (CheckDir(dir) && !Preset->Bottom.empty()) {
            GenBottom(GetSideGroup("Bottom", dir), dir);
        }
    }
    GenRoof(GetChild(tiles, "Roof"), Preset.get());
}

void RoomGen::Clear() {
    if (!Lock) {
        Util::ObjectFunc::DestroyImmediateAllChild(GetChild(Object(), "Tiles"));
    }
}

void RoomGen::GenRoof(SceneObject* parent, const RoomGenPreset* preset) {
    if (parent && preset) {
        // Sits on top of the last storey: 2 storeys of height 3 put it at 6. Cell size and height
        // come from this room's own `Preset`, whichever one supplies the pieces.
        GenGrid(parent, preset->Roof, Height() * static_cast<float>(Step), preset->RoofRotate);
    }
}

void RoomGen::GenFloor(SceneObject* parent) {
    GenGrid(parent, Preset->Floor, 0.0f, Preset->FloorRotate);
}

void RoomGen::GenWall(SceneObject* parent, DirType dir) {
    // Walls and doors share the ground storey: the pin test gives each cell to one or the other.
    GenRun(parent, Preset->Wall, dir, 0.0f, Cells::Unpinned);
}

void RoomGen::GenDoor(SceneObject* parent, DirType dir) {
    GenRun(parent, Preset->Door, dir, 0.0f, Cells::Pinned);
}

void RoomGen::GenWindow(SceneObject* parent, DirType dir) {
    // Starts at 1, as walls and doors fill storey 0. With 3 storeys of height 2, windows go at 2
    // and 4; with one storey there are none.
    for (int storey = 1; storey < Step; ++storey) {
        GenRun(parent, Preset->Window, dir, Height() * static_cast<float>(storey));
    }
}

void RoomGen::GenTop(SceneObject* parent, DirType dir) {
    GenRun(parent, Preset->Top, dir, Height() * static_cast<float>(Step));
}

void RoomGen::GenBottom(SceneObject* parent, DirType dir) {
    GenRun(parent, Preset->Bottom, dir, 0.0f);
}

void RoomGen::GenGrid(SceneObject* parent, const TemplateList& pieces, float height, bool rotate) {
    for (int row = 0; row < Z; ++row) {
        for (int column = 0; column < X; ++column) {
            SceneObject* piece = GenRandomTile(pieces, parent);
            if (!piece) {
                continue;
            }
            const Vector3 cell{static_cast<float>(column) + 0.5f, 0.0f, static_cast<float>(row) + 0.5f};
            // The half puts a piece at its cell's centre: 4 cells of 2, centred, start at -4, so
            // the columns lie at -3, -1, 1 and 3.
            piece->SetLocalPosition(GetGroundStart() + cell * Size() + Vector3::Up * height);
            if (rotate) {
                // Uses the engine's generator, not the one that picks pieces, so turning this on
                // leaves the choice of pieces as it was.
                piece->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f * static_cast<float>(Random::Range(0, 4)), 0.0f));
            }
        }
    }
}

void RoomGen::GenRun(SceneObject* parent, const TemplateList& pieces, DirType dir, float height, Cells cells) {
    for (int cell = 0; cell < GetWallCount(dir); ++cell) {
        const Vector3 place = GetWallStart(dir) + GetWallDir(dir) * ((static_cast<float>(cell) + 0.5f) * Size());
        // Tested before a piece is picked, so a skipped cell costs no draw. `Unpinned` skips cells
        // where the pin test is true, `Pinned` those where it is false.
        if (cells != Cells::All && CheckDoorPin(place) != (cells == Cells::Pinned)) {
            continue;
        }
        if (SceneObject* piece = GenRandomTile(pieces, parent)) {
            piece->SetLocalPosition(place + Vector3::Up * height);
            piece->SetLocalRotation(Quaternion::LookRotation(GetWallDir(dir)));
            // Goes by cell, not by piece: if a pin takes cell 0, the door there shows the start
            // and no wall of that side does.
            SetTileStart(*piece, cell == 0);
        }
    }
}

SceneObject* RoomGen::GetSideGroup(std::string_view kind, DirType dir) {
    SceneObject* group = GetChild(GetChild(Object(), "Tiles"), std::string(kind).append(EnumName(dir)));
    Util::ObjectFunc::GetAddComponent<Game::CameraObstacle>(group);
    return group;
}

bool RoomGen::CheckDoorPin(Vector3 pos) const {
    // Turns the place within the room into a world position, to compare with the pins'.
    const Vector3 cell = pos + Object()->Position();
    const float reach = PinReachInCells * Size();
    return std::ranges::any_of(Object()->GetComponentsInChildren<RoomGenDoorPin>(Inactive::Include),
                               [&](const RoomGenDoorPin* pin) {
                                   const Vector3 gap = Abs(cell - pin->Object()->Position());
                                   return gap.x < reach && gap.y < reach && gap.z < reach;
                               });
}

bool RoomGen::CheckDir(DirType dir) const {
    switch (dir) {
    case DirType::NegX: return NegX;
    case DirType::PosX: return PosX;
    case DirType::NegZ: return NegZ;
    case DirType::PosZ: return PosZ;
    }
    return true;
}

Vector3 RoomGen::GetGroundStart() const {
    const Vector3 extent = Vector3{static_cast<float>(X), 0.0f, static_cast<float>(Z)} * Size();
    return Expansion == ExpansionType::Center ? extent * -0.5f : Vector3::Zero;
}

int RoomGen::GetWallCount(DirType dir) const {
    return dir == DirType::NegX || dir == DirType::PosX ? Z : X;
}

// The four runs go clockwise round the grid, seen from above.
Vector3 RoomGen::GetWallStart(DirType dir) const {
    // Each run starts where another ends. Counted in cells, NegX goes from (0, 0) to (0, Z), PosZ
    // on to (X, Z), PosX back to (X, 0) and NegZ to (0, 0).
    const bool east = dir == DirType::PosX || dir == DirType::NegZ;
    const bool north = dir == DirType::PosX || dir == DirType::PosZ;
    return GetGroundStart() +
           Vector3{static_cast<float>(east ? X : 0), 0.0f, static_cast<float>(north ? Z : 0)} * Size();
}

Vector3 RoomGen::GetWallDir(DirType dir) {
    // The room must lie to the right of the run, as the pieces expect: along NegX the run heads
    // for +z, so +x, the inside, is on its right.
    switch (dir) {
    case DirType::NegX: return Vector3::Forward;
    case DirType::PosX: return Vector3::Back;
    case DirType::NegZ: return Vector3::Left;
    case DirType::PosZ: return Vector3::Right;
    }
    return Vector3::Zero;
}

} // namespace Valdrenne::World

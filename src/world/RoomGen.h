#pragma once

#include "world/GenRate.h"

namespace Valdrenne::World {

/// The pieces of a room. Those of a side run along their forward axis, with the room on their right.
class RoomGenPreset final : public Asset {
public:
    static void Describe(TypeBuilder<RoomGenPreset>& type);

    float Size = 1.0f;   ///< The edge of a cell.
    float Height = 1.0f; ///< Of one storey.
    TemplateList Floor;
    TemplateList Wall;
    TemplateList Door;
    TemplateList Window; ///< Every storey above the first.
    TemplateList Top;
    TemplateList Bottom;
    TemplateList Roof;
    bool FloorRotate = false; ///< Gives each piece a random quarter turn.
    bool RoofRotate = false;
};

/// On the root of a piece that looks different at the start of a side.
class RoomGenTile final : public Component {
public:
    static void Describe(TypeBuilder<RoomGenTile>& type) { type.Field("Start", &RoomGenTile::Start); }

    std::vector<Ref<SceneObject>> Start; ///< Shown only on the first piece of a side.

    void ShowStart(bool show);
};

/// Anywhere below a `RoomGen`: turns the wall cells within 0.6 cells of it into doors.
class RoomGenDoorPin final : public Component {};

/// Builds a rectangular room from pieces on a square grid, under its child "Tiles". The pin test ignores the
/// object's rotation and scale, so build a room before it is turned.
class RoomGen final : public Component {
public:
    /// The grid is centred on the object, or extends from it towards +x and +z.
    enum class ExpansionType { Center, Corner };
    enum class DirType { NegX, PosX, NegZ, PosZ };

    static void Describe(TypeBuilder<RoomGen>& type);

    std::shared_ptr<RoomGenPreset> Preset;
    bool Lock = false; ///< Keeps the room: `Generate` and `Clear` do nothing.
    int Seed = 1;
    ExpansionType Expansion = ExpansionType::Center;
    int X = 1; ///< Cells.
    int Z = 1;
    int Step = 1;     ///< Storeys.
    bool NegX = true; ///< Whether the side gets walls.
    bool PosX = true;
    bool NegZ = true;
    bool PosZ = true;

    float Size() const { return Preset ? Preset->Size : 1.0f; }
    float Height() const { return Preset ? Preset->Height : 1.0f; }

    void Generate();
    void Clear();
    void GenRoof(SceneObject* parent, const RoomGenPreset* preset);

private:
    /// Which cells of a side a kind of piece takes.
    enum class Cells { All, Pinned, Unpinned };

    void GenFloor(SceneObject* parent);
    void GenWall(SceneObject* parent, DirType dir);
    void GenDoor(SceneObject* parent, DirType dir);
    void GenWindow(SceneObject* parent, DirType dir);
    void GenTop(SceneObject* parent, DirType dir);
    void GenBottom(SceneObject* parent, DirType dir);
    void GenGrid(SceneObject* parent, const TemplateList& pieces, float height, bool rotate);
    void GenRun(SceneObject* parent, const TemplateList& pieces, DirType dir, float height, Cells cells = Cells::All);
    /// The group for one side, such as "WallNegX", which fades as a whole when it hides the hero.
    SceneObject* GetSideGroup(std::string_view kind, DirType dir);

    bool CheckDoorPin(Vector3 pos) const;
    bool CheckDir(DirType dir) const;
    Vector3 GetGroundStart() const;
    int GetWallCount(DirType dir) const;
    Vector3 GetWallStart(DirType dir) const;
    static Vector3 GetWallDir(DirType dir);
};

} // namespace Valdrenne::World

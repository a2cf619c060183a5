/*
 * Generates dungeons and rooms from small templates built in code, then reads the scene tree back
 * to check where pieces lie, how doorways meet and what is logged. The fixture registers the
 * component types and keeps a runtime alive; its helpers build the tiles, set up a dungeon with
 * one stage per depth and list the pieces in a named group. Generating again replaces the earlier
 * pieces, which the tests use to compare repeated runs.
 */
#include "base/Files.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Runtime.h"
#include "game/Types.h"
#include "game/camera/CameraObstacle.h"
#include "support/LogCapture.h"
#include "world/DungeonGen.h"
#include "world/RoomGen.h"
#include "world/Types.h"

#include <gmock/gmock.h>

#include <set>

namespace Valdrenne::World {
namespace {

using testing::ElementsAre;

class GeneratorTest : public testing::Test {
protected:
    GeneratorTest() {
        // Templates name their components in JSON, so the types have to be registered before a
        // test parses one.
        Game::RegisterTypes();
        RegisterTypes();
        Assets::MountFolder(Files::AssetsFolder());
        // Limits the console only; LogCapture still receives the info messages that a test below
        // compares.
        Log::SetConsoleLevel(Log::Level::Error);
    }

    static std::shared_ptr<Template> Parse(std::string_view json, std::string name = "Piece") {
        return std::make_shared<Template>(Json::Parse(json), std::move(name));
    }

    /// A square room with a doorway in each wall, or a corridor with one at each end.
    static std::shared_ptr<Template> Tile(bool room) {
        const auto tile = Parse(R"({"Components": {"BoxCollider": {}, "DungeonGenTile": {"Check": "."}}})",
                                room ? "Room" : "Corridor");
        const float half = room ? 6.0f : 2.5f;
        tile->Root()->GetComponent<BoxCollider>()->Size = {room ? 12.0f : 3.0f, 3.0f, 2 * half};
        // A room gets doorways at 0, 90, 180 and 270 degrees, a corridor at 0 and 180. The
        // rotation is set first because Forward depends on it; moving by half then puts the
        // doorway on the face of the box, 6 from the centre of a room and 2.5 from that of a
        // corridor, facing outwards.
        for (int yaw = 0; yaw < 360; yaw += room ? 90 : 180) {
            SceneObject* doorway = tile->AddChild(nullptr, "Doorway");
            doorway->SetLocalRotation(Quaternion::Euler(0, static_cast<float>(yaw), 0));
            doorway->SetLocalPosition(doorway->Forward() * half);
            // An active wall marks a closed doorway. Corridor doorways have none, so they always
            // count as open.
            doorway->AddComponent<DungeonGenDoor>()->Wall = room ? tile->AddChild(doorway, "Wall") : nullptr;
        }
        return tile;
    }

    // All stages share one preset, so a change to its templates through one stage affects the
    // others too.
    static DungeonGen& Dungeon(std::initializer_list<int> depths) {
        const auto preset = std::make_shared<DungeonGenPreset>();
        preset->Room = {Tile(true)};
        preset->Corridor = {Tile(false)};
        DungeonGen& dungeon = *CreateObject("Dungeon")->AddComponent<DungeonGen>();
        for (const int depth : depths) {
            dungeon.Stages.push_back({preset, depth});
        }
        return dungeon;
    }

    static std::vector<SceneObject*> Pieces(const Component& generator, std::string_view group) {
        const SceneObject* found = generator.Object()->FindInTree(group);
        // A missing group reads as no pieces, so callers need not tell it from an empty one.
        return found ? found->Children() : std::vector<SceneObject*>();
    }

    Runtime runtime_{Runtime::Mode::Authoring};
};

TEST_F(GeneratorTest, OverAThousandSeedsTilesNeverPenetrateDoorwaysMeetAndLayoutsRepeat) {
    const Testing::LogCapture failures;
    DungeonGen& dungeon = Dungeon({3, 2, 1});
    std::set<std::string> layouts;
    int whole = 0;
    for (dungeon.Seed = 0; dungeon.Seed < 1000; ++dungeon.Seed) {
        // Adds 1 for a seed whose stages were all completed, and 0 for one that failed.
        whole += dungeon.Generate();
        const std::string layout = SaveTemplate(*dungeon.Object()->FindChild("Gen")).ToText();
        dungeon.Generate();
        ASSERT_EQ(SaveTemplate(*dungeon.Object()->FindChild("Gen")).ToText(), layout);
        layouts.insert(layout);

        // Judged by plain boxes, not by the test that the generator uses.
        std::vector<Bounds> boxes;
        for (const SceneObject* tile : Pieces(dungeon, "Gen")) {
            const Bounds own = Bounds::FromCenterAndSize({}, tile->GetComponent<BoxCollider>()->Size);
            // Shrinks the box a little, because joined tiles share a face and would otherwise
            // count as overlapping.
            const Bounds box = own.Transformed(tile->LocalToWorld()).Expanded(-0.01f);
            ASSERT_TRUE(std::ranges::none_of(boxes, [&](const Bounds& other) { return other.Intersects(box); }));
            boxes.push_back(box);
        }

        auto open = dungeon.Object()->GetComponentsInChildren<DungeonGenDoor>();
        std::erase_if(open, [](const DungeonGenDoor* door) { return door->Wall && door->Wall->IsActiveSelf(); });
        // Tiles joined without loops have one joint fewer than tiles, and a joint opens two
        // doorways: 5 tiles give 4 joints and 8 open doorways. A corridor left hanging would break
        // the count.
        ASSERT_EQ(open.size(), 2 * (boxes.size() - 1));
        for (const DungeonGenDoor* door : open) {
            // A partner lies at the same place and faces the opposite way. The door does not match
            // itself, as its direction's dot product with itself is 1.
            const auto facesIt = [door](const DungeonGenDoor* other) {
                return Distance(other->Object()->Position(), door->Object()->Position()) < 1e-3f &&
                       Dot(other->Object()->Forward(), door->Object()->Forward()) < -0.999f;
            };
            ASSERT_EQ(std::ranges::count_if(open, facesIt), 1) << "seed " << dungeon.Seed;
        }
        runtime_.RunFrame();
    }
    EXPECT_GT(whole, 500);
    // Generate runs twice per seed, so a failing seed logs two errors: with 600 whole layouts, 800
    // errors.
    EXPECT_EQ(failures.Errors().size(), 2u * (1000 - whole));
    EXPECT_GT(layouts.size(), 900u);
}

TEST_F(GeneratorTest, DepthsCountTheRoomsAndAStageThatEndsNowhereFails) {
    struct Case {
        std::initializer_list<int> Depths;
        std::size_t Tiles;
        std::vector<std::string> Infos;
        std::vector<std::string> Errors;
    };
    // Depths count rooms, and corridors come on top: {1, 0, 1} gives two rooms and the corridor
    // between them, 3 tiles. A depth of 0 is allowed after a first room but fails on its own,
    // while having no stages logs nothing.
    for (const Case& c :
         {Case{{}, 0, {}, {}}, {{0}, 0, {}, {"Failed"}}, {{1}, 1, {"OK"}, {}}, {{1, 0, 1}, 3, {"OK"}, {}}}) {
        const Testing::LogCapture log;
        DungeonGen& dungeon = Dungeon(c.Depths);
        dungeon.Generate();
        // The lock makes Clear keep the tiles, so the counts below still see them.
        dungeon.Lock = true;
        dungeon.Clear();
        EXPECT_EQ(Pieces(dungeon, "Gen").size(), c.Tiles);
        EXPECT_EQ(log.Infos(), c.Infos);
        EXPECT_EQ(log.Errors(), c.Errors);
    }

    DungeonGen& oneWay = Dungeon({1, 1});
    // The rooms of both stages come from this template, so no room can be entered. The first is
    // placed, but the corridor from it finds no room to lead to.
    for (auto* door : oneWay.Stages[0].Preset->Room[0]->Root()->GetComponentsInChildren<DungeonGenDoor>()) {
        door->InOut = DungeonGenDoor::DoorInOut::Out;
    }
    EXPECT_FALSE(oneWay.Generate());
    EXPECT_EQ(Pieces(oneWay, "Gen").size(), 1u) << "a corridor that gets no room is taken away";
}

TEST_F(GeneratorTest, ARoomHasItsFloorItsSidesAndDoorsAtThePins) {
    RoomGen& room = *CreateObject("Room")->AddComponent<RoomGen>();
    // The room stands away from the origin, so pieces placed by world position would not match the
    // local positions expected below.
    room.Object()->SetPosition({100, 0, 0});
    room.Preset = std::make_shared<RoomGenPreset>();
    room.Preset->Size = 2;
    room.Preset->Height = 3;
    // A rate of 0 means the piece is never picked, so all floor pieces must be the second one.
    room.Preset->Floor = {Parse(R"({"Components": {"GenRate": {"Rate": 0}}})", "Never"), Parse("{}", "Floor")};
    // Post is listed under Start, so it stays active only on the piece that begins a row of walls.
    room.Preset->Wall = {
        Parse(R"({"Components": {"RoomGenTile": {"Start": ["Post"]}}, "Children": [{"Name": "Post"}]})", "Wall")};
    room.Preset->Door = {Parse("{}", "Door")};
    room.Preset->Window = {Parse("{}", "Window")};
    room.Preset->Top = room.Preset->Roof = {Parse("{}", "Top")};
    // With Size 2 the floor measures 4 by 6 around the room's origin: centres at x -1 and 1 and at
    // z -2, 0 and 2. Height 3 and two steps put walls at y 0, windows at 3 and the top at 6.
    room.X = 2;
    room.Z = 3;
    room.Step = 2;
    room.PosZ = false;
    // The pin sits on the middle piece of the positive X side and turns that wall into a door.
    CreateObject("Pin", room.Object())->AddComponent<RoomGenDoorPin>()->Object()->SetLocalPosition({2, 0, 0});
    room.Generate();
    // The second run must replace the first, or the lists below would hold their pieces twice.
    room.Generate();

    // Writes a piece as its name and local position, with a star when its Post is active.
    const auto describe = [&](std::string_view group) {
        std::vector<std::string> pieces;
        for (const SceneObject* piece : Pieces(room, group)) {
            const bool post = piece->FindChild("Post") && piece->FindChild("Post")->IsActiveSelf();
            pieces.push_back(piece->Name + WriteJson(piece->LocalPosition()).ToText() + (post ? "*" : ""));
        }
        return pieces;
    };
    EXPECT_THAT(describe("Floor"), ElementsAre("Floor[-1,0,-2]", "Floor[1,0,-2]", "Floor[-1,0,0]", "Floor[1,0,0]",
                                               "Floor[-1,0,2]", "Floor[1,0,2]"));
    EXPECT_THAT(describe("WallPosX"),
                ElementsAre("Wall[2,0,2]*", "Wall[2,0,-2]", "Door[2,0,0]", "Window[2,3,2]", "Window[2,3,0]",
                            "Window[2,3,-2]", "Top[2,6,2]", "Top[2,6,0]", "Top[2,6,-2]"));
    EXPECT_EQ(describe("WallNegZ").at(0), "Wall[1,0,-3]*");
    EXPECT_EQ(describe("Roof").at(0), "Top[-1,6,-2]");
    // A wall piece faces along its row, not out of the room: this side runs from x 1 towards
    // negative x.
    EXPECT_LT(Distance(Pieces(room, "WallNegZ")[0]->Forward(), Vector3::Left), 1e-5f);
    // One obstacle for each of the three sides left once PosZ is off.
    EXPECT_EQ(room.Object()->GetComponentsInChildren<Game::CameraObstacle>().size(), 3u);

    // Moves the room's corner to its origin, which shifts pieces by half the floor, 2 in x and 3
    // in z: floor [-1,0,-2] becomes [1,0,1] and wall [2,0,2] becomes [4,0,5].
    room.Expansion = RoomGen::ExpansionType::Corner;
    room.Generate();
    EXPECT_EQ(describe("Floor").at(0), "Floor[1,0,1]");
    EXPECT_EQ(describe("WallPosX").at(0), "Wall[4,0,5]*");
}

TEST_F(GeneratorTest, AFloorOrRoofPieceTakesEveryTurnWhicheverWasPicked) {
    RoomGen& room = *CreateObject("Room")->AddComponent<RoomGen>();
    room.Preset = std::make_shared<RoomGenPreset>();
    room.Preset->Floor = room.Preset->Roof = {Parse("{}", "Plain"), Parse("{}", "Cracked")};
    room.Preset->FloorRotate = room.Preset->RoofRotate = true;
    // Gives 144 pieces per group for 2 names times 4 turns, about 18 for each of the 8 pairs. A
    // turn that depended on the picked piece would leave pairs out.
    room.X = room.Z = 12;
    for (const int seed : {1, 2300}) {
        room.Seed = seed;
        room.Generate();
        for (const std::string_view group : {"Floor", "Roof"}) {
            std::set<std::pair<std::string, int>> seen;
            for (const SceneObject* piece : Pieces(room, group)) {
                const float yaw = piece->LocalRotation().EulerAngles().y;
                // Rounding absorbs float error in the angle, and the remainder makes 360 degrees
                // the same turn as 0.
                seen.emplace(piece->Name, static_cast<int>(std::lround(yaw / 90)) % 4);
            }
            EXPECT_EQ(seen.size(), 8u) << group << ", seed " << seed;
        }
    }
}

} // namespace
} // namespace Valdrenne::World

/*
 * Sets up a playable stage for tests: it loads the start scene, points every floor of the map
 * table at one map, creates a new player and enters the first floor. The helpers then move the
 * hero, kill actors, look up objects by name and count what was taken. Play and Hero follow the
 * current GamePlay instance, so they work only after AwaitLevel has succeeded. Errors gather in
 * the log capture until TearDown checks that none are left.
 */
#pragma once

#include "base/Files.h"
#include "base/Format.h"
#include "base/Random.h"
#include "common/records/GameValue.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Application.h"
#include "game/Types.h"
#include "game/actor/Actor.h"
#include "game/client/Client.h"
#include "game/stage/GamePlay.h"
#include "server/Requests.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace Valdrenne::Game {

/// The real client, without a server, on the first floor of a stage whose every floor is the hand-laid map. An error in
/// the log fails the test.
class OnTestMap : public Testing::SceneTest {
protected:
    // Written into each floor's table row below, so tests can compare it with the number of
    // enemies in a room.
    static constexpr int RandomMonsters = 3;
    static constexpr Vector3 InRoom{0, 0, 11.5f};
    static constexpr Vector3 InLair{0, 0, 43.5f};
    static constexpr Vector3 AtExit{0, 0, 63};

    // The order matters: types, data folder and assets must be in place before the start scene
    // loads, and the tables and player data before a stage is entered.
    void SetUp() override {
        Game::RegisterTypes();
        Random::SetSeed(1);
        Application::SetDataFolder(data_.Path());
        Assets::MountFolder(Files::AssetsFolder());
        ASSERT_TRUE(Scene::LoadNow("Start"));
        RunFrames();

        Tables& tables = Tables::Instance();
        // Taken before the table is emptied, since the loop still reads each floor's ID and level.
        const TableMap::Rows floors = tables.TableMap.Values();
        tables.TableMap.Clear();
        for (const TableMap::Row& floor : floors) {
            // The outer braces are added outside Format, which would read them as a placeholder.
            // Floor 1, level 2 becomes a row with ID 1, Level 2, the map TestMap and a monster
            // count of 3.
            tables.TableMap.Load("[{" +
                                 Format(R"("ID": {0}, "Level": {1}, "Map": "TestMap", "MonsterLevel": 1,
                "RandomMonsterIDs": "1001", "RandomMonsterCount": {2})",
                                        floor->ID, floor->Level, RandomMonsters) +
                                 "}]");
        }
        Client::Instance->GameData = Server::NewPlayer(tables, Random::Generator()).Data;
        Enter(1, 1);
    }

    void TearDown() override { EXPECT_THAT(log_.Errors(), testing::IsEmpty()); }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors = log_.Errors();
        log_.Clear();
        return errors;
    }

    void Enter(int stage, int level) {
        Client::Instance->LoadStage(stage, level, false);
        AwaitLevel();
    }

    // Gives the load 2.5 seconds, then bakes the navigation mesh from the scene as it now stands.
    // This has to be repeated for each new floor, so a test that leaves through an exit calls it
    // directly.
    void AwaitLevel() {
        RunSeconds(2.5);
        ASSERT_TRUE(GamePlay::Instance && GamePlay::Instance->Hero);
        CreateObject("Paths")->AddComponent<NavMeshSurface>()->Mesh =
            std::make_shared<NavMesh>(Navigation::Bake(Scene::Root()));
    }

    // Looked up on each call, so a reference kept across a floor change refers to the old stage or
    // hero.
    static GamePlay& Play() { return *GamePlay::Instance; }
    static Actor& Hero() { return *Play().Hero; }

    template <class T>
    static T& Find(std::string_view name) {
        // Both lookups are dereferenced unchecked: the name must be in the scene and the component
        // on that object or below it.
        return *Scene::Find(name)->GetComponentInChildren<T>();
    }

    /// Puts the hero there, and lets the triggers notice.
    void GoTo(Vector3 place) {
        Hero().SetPos(place);
        RunFrames(4);
    }

    // Takes off exactly what is left, so it works for an actor at any HP.
    static void Kill(Actor& actor) { actor.SubHP(actor.HP); }

    // Returns the count of the first entry with this ID, or 0 if nothing of the kind was taken.
    static int Taken(int itemid) {
        const auto& items = Client::Instance->TakeItems;
        const auto found = std::ranges::find(items, itemid, &ItemData::ID);
        return found == items.end() ? 0 : found->Count;
    }

private:
    // Declared before the folder, so it is destroyed after it.
    Testing::LogCapture log_;
    Testing::TempFolder data_;
};

} // namespace Valdrenne::Game

/*
 * Connects the driver's hooks to the running game. The functions look up the client, the stage and
 * the actors anew at each call and accept that the client or the stage is absent, so they work
 * before a stage has begun. Only the autoplay hook keeps something between calls, its bot.
 */
#include "playtest/GameHooks.h"

#include "base/Crypto.h"
#include "game/actor/Actor.h"
#include "game/client/Client.h"
#include "game/stage/GamePlay.h"
#include "game/ui/UIPanel.h"
#include "net/tcp/SessionClientTCP.h"
#include "playtest/bot/Bot.h"

namespace Valdrenne::Playtest {
namespace {

using namespace Game;

bool PumpSession() {
    // The copied pointer keeps the session alive through `Update`, even if a callback in there
    // makes the client let go of it.
    const std::shared_ptr<Net::SessionClientTCP> session = Client::Instance ? Client::Instance->Session : nullptr;
    if (!session) {
        return false;
    }
    session->Update();
    return session->IsBusy();
}

bool IsPanelRoot(const SceneObject& object) {
    const UIPanel* panel = UIPanel::Holding(object);
    // An object inside a panel also leads to that panel, so the comparison lets only the panel's
    // own object pass.
    return panel && panel->Obj == &object;
}

bool IsPanelAtRest(const SceneObject& object) {
    const UIPanel* panel = UIPanel::Holding(object);
    // An object outside any panel has nothing to wait for and counts as at rest.
    return !panel || panel->IsAtRest();
}

/// Over the exact bits of every actor's position, HP and stamina.
std::string HashActors() {
    std::vector<float> values;
    for (const Actor* actor : Actor::Actors) {
        const Vector3 position = actor->Object()->Position();
        // Five floats an actor, so two actors hash 40 bytes. The order of `Actor::Actors` counts
        // too: the same actors in another order give another hash.
        values.insert(values.end(), {position.x, position.y, position.z, actor->HP, actor->Stamina});
    }
    return Util::Crypto::Sha256({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float)});
}

struct Snapshot {
    static void Describe(TypeBuilder<Snapshot>& type) {
        type.Field("State", &Snapshot::State);
        type.Field("StageID", &Snapshot::StageID);
        type.Field("StageLevel", &Snapshot::StageLevel);
        type.Field("HeroHP", &Snapshot::HeroHP);
        type.Field("GameData", &Snapshot::GameData);
        type.Field("Hash", &Snapshot::Hash);
    }

    std::string State;
    int StageID = 0;
    int StageLevel = 0;
    float HeroHP = 0;
    Common::GameData GameData;
    std::string Hash;
};

Json TakeSnapshot() {
    // What cannot be read keeps its default: without a client the state is empty and the stage is
    // 0, and without a hero `HeroHP` is 0.
    Snapshot snapshot{.Hash = HashActors()};
    if (const Client* client = Client::Instance) {
        snapshot.State = EnumName(client->State);
        snapshot.StageID = client->CurStageData ? client->CurStageData->ID : 0;
        snapshot.StageLevel = client->CurStageLevel;
        snapshot.GameData = client->GameData;
    }
    if (const GamePlay* play = GamePlay::Instance; play && play->Hero) {
        snapshot.HeroHP = play->Hero->HP;
    }
    return WriteJson(snapshot);
}

} // namespace

GameHooks GameHooks::ForGame() {
    // `std::function` needs a callable that can be copied; through the shared pointer, copies of
    // the hooks go on with the same bot.
    return {.PumpNetwork = PumpSession,
            .IsPanel = IsPanelRoot,
            .IsAtRest = IsPanelAtRest,
            .State = TakeSnapshot,
            .Autoplay = [bot = std::make_shared<Bot>()](InputState& input) { return bot->Step(input); }};
}

} // namespace Valdrenne::Playtest

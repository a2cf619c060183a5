/*
 * Locks a room for a fight and unlocks it afterwards. Entering colliders are sorted by team:
 * monsters are collected in Enemy, and the hero moves the state from Idle to Fighting. OnFrame
 * then waits until no listed enemy lives, opens the doors and leaves Fighting.
 */
#include "game/stage/TriggerRoom.h"

#include "game/actor/Actor.h"
#include "game/actor/RefList.h"
#include "game/sound/StageSound.h"
#include "game/stage/Door.h"
#include "game/stage/DungeonGenTile.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void TriggerRoom::Describe(TypeBuilder<TriggerRoom>& type) {
    type.Field("Repeat", &TriggerRoom::Repeat);
    type.Field("Door", &TriggerRoom::Door);
    type.Field("Boss", &TriggerRoom::Boss);
    type.Field("SoundOpen", &TriggerRoom::SoundOpen);
    type.Field("SoundClose", &TriggerRoom::SoundClose);
}

void TriggerRoom::OpenDoor(bool open) {
    const auto* tile = Object()->GetComponentInParent<DungeonGenTile>();
    if (!tile) {
        return;
    }
    // The doors are looked up from the tile above this object, inactive ones included. Outside a
    // tile neither doors nor sound react.
    for (Game::Door* door : tile->Object()->GetComponentsInChildren<Game::Door>(Inactive::Include)) {
        door->Open(open, false);
    }
    StageSound::Play(open ? SoundOpen : SoundClose, Object(), 1);
}

bool TriggerRoom::ExistEnemy() const {
    // Enemies that no longer exist count as dead, so a destroyed monster cannot keep the doors
    // shut.
    return std::ranges::any_of(Enemy, [](const Actor* enemy) { return enemy && !enemy->IsDead(); });
}

void TriggerRoom::OnFrame() {
    if (Door && State == RoomState::Fighting && !ExistEnemy()) {
        OpenDoor(true);
        // Back in Idle, the room locks again only if a living enemy is listed when the hero next
        // enters.
        State = Repeat ? RoomState::Idle : RoomState::Cleared;
    }
}

void TriggerRoom::OnTriggerEnter(Collider* character) {
    auto* actor = character->Object()->GetComponentInParent<Actor>();
    if (!GamePlay::Instance || !actor || actor->Team == Hitable::TeamNeutral) {
        return;
    }
    if (actor->Team == Hitable::TeamHero) {
        OnHeroEnter();
    } else {
        OnMonsterEnter(*actor);
    }
}

void TriggerRoom::OnHeroEnter() {
    // A room with no living enemy stays Idle, so the hero can walk in before the monsters appear
    // without using it up.
    if (State != RoomState::Idle || !ExistEnemy()) {
        return;
    }
    State = RoomState::Fighting;
    if (Door) {
        OpenDoor(false);
        for (Actor* enemy : Enemy) {
            if (enemy) {
                enemy->StartAI();
            }
        }
    }
    if (Boss) {
        GamePlay::Instance->PlayBoss();
    }
}

void TriggerRoom::OnMonsterEnter(Actor& monster) {
    // Listed in every state, since ExistEnemy looks only at this list.
    AddOnce(Enemy, &monster);
    if (Door && State == RoomState::Idle) {
        // A monster that enters during the fight, in the branch below, is started at once, because
        // OnHeroEnter has already woken the others.
        monster.StopAI();
    } else if (Door && State == RoomState::Fighting) {
        monster.StartAI();
    }
}

} // namespace Valdrenne::Game

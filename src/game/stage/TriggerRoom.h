#pragma once

#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

class Actor;

/// A room's trigger volume. Monsters that appear in it sleep until the hero enters; then the doors of the room's
/// tile stay shut until all of them are dead.
class TriggerRoom final : public Component, public TriggerListener {
public:
    enum class RoomState { Idle, Fighting, Cleared };

    static void Describe(TypeBuilder<TriggerRoom>& type);

    bool Repeat = false; ///< A cleared room can lock again.
    bool Door = true;    ///< False leaves the doors and the monsters' AI alone.
    bool Boss = false;   ///< Entering starts the boss's introduction.
    std::string SoundOpen = "DoorOpen";
    std::string SoundClose = "DoorClose";
    std::vector<Ref<Actor>> Enemy;
    RoomState State = RoomState::Idle;

    void OpenDoor(bool open);
    bool ExistEnemy() const;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider* character) override;
    void OnHeroEnter();
    void OnMonsterEnter(Actor& monster);
};

} // namespace Valdrenne::Game

/*
 * Opens and closes a door by animation and keeps its state in DoOpen. Open skips a door that is
 * already so, but OpenProc does not, which lets the first frame play "close" although DoOpen
 * starts out false.
 */
#include "game/stage/Door.h"

#include "game/rules/GameUtil.h"

namespace Valdrenne::Game {

void Door::Describe(TypeBuilder<Door>& type) {
    type.Inherits<Interactive>();
    type.Field("StartOpen", &Door::StartOpen);
    type.Field("KeyID", &Door::KeyID);
}

void Door::Open(bool open, bool sound) {
    if (open != DoOpen) {
        OpenProc(open, sound);
    }
}

void Door::OpenProc(bool open, bool /*sound*/) {
    DoOpen = open;
    GameUtil::PlayAnim(Object(), open ? "open" : "close");
}

void Door::OnInteract() {
    if (KeyID != 0) {
        Open(true, true);
    }
}

} // namespace Valdrenne::Game

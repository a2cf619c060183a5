#pragma once

#include "game/stage/Interactive.h"

namespace Valdrenne::Game {

/// A door whose animator has the states "open" and "close".
class Door final : public Interactive {
public:
    static void Describe(TypeBuilder<Door>& type);

    bool StartOpen = false;
    int KeyID = 0; ///< Other than 0, it opens as the hero comes near. With 0 only its room moves it.
    bool DoOpen = false;

    /// Leaves a door alone that is already so.
    void Open(bool open, bool sound);
    /// A door is silent either way: its room plays one sound for all of them.
    void OpenProc(bool open, bool sound);

private:
    void OnFirstFrame() override { OpenProc(StartOpen, false); }
    void OnInteract() override;
};

} // namespace Valdrenne::Game

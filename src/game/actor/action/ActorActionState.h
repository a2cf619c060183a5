#pragma once

namespace Valdrenne::Game {

/// A value that returns to its default at the second shift after it was last set. The actor shifts its flags at the
/// end of each update, so a flag stays up without a gap for as long as a clip raises it once a frame.
template <class T>
struct ActorActionState {
    ActorActionState() = default;
    ActorActionState(T value) : Cur(value), Delay(value) {}

    T Cur{};
    T Delay{}; ///< What becomes current at the next shift.

    T Value() const { return Cur; }
    void SetValue(T value) { *this = value; }
    operator T() const { return Cur; }

    /// The shift.
    void Update() {
        Cur = Delay;
        Delay = T{};
    }
};

} // namespace Valdrenne::Game

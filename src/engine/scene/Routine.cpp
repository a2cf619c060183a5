/*
 * Runs coroutines across frames on behalf of components. `Start` runs a routine to its first wait,
 * each wait records in the shared `RoutineState` which frame to resume and when, and `ResumeDue`
 * continues those that are due. Nested routines share the state of the outermost one and hand
 * control directly to each other. Stopping only marks the state; `Sweep` later frees the frames.
 */
#include "engine/scene/Routine.h"

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/RoutineScheduler.h"

namespace Valdrenne::Engine {

/// One started routine, with the routines nested in it.
struct RoutineState {
    // Owns the outermost frame, and through its locals and temporaries the nested ones. `Start`
    // fills the first four members by position, so their order matters.
    Routine Outermost;
    Routine::Frame Innermost;
    Ref<Component> Owner;
    // The owner's epoch at the start. Once the component's own count differs, all routines started
    // under the old one count as stopped.
    std::uint32_t OwnerEpoch = 0;
    bool Stopped = false;

    Wait Waiting{};
    double WaitEnd = 0.0;
    std::int64_t WaitFrame = 0;

    bool IsRunning() const { return !Stopped && Owner && Owner->routineEpoch_ == OwnerEpoch; }

    bool IsDue() const {
        const FrameClock& clock = FrameClock::Current();
        // Without this, a wait of 0 seconds could end in the frame in which it began.
        if (clock.FrameCount == WaitFrame) {
            return false;
        }
        switch (Waiting.For) {
        case Wait::Kind::GameSeconds: return clock.Now >= WaitEnd;
        case Wait::Kind::RealSeconds: return clock.RealNow >= WaitEnd;
        case Wait::Kind::Condition: return !Waiting.Condition || Waiting.Condition();
        }
        return true;
    }

    /// Where control goes when `frame` is to run next: nowhere, once the routine has been stopped.
    std::coroutine_handle<> Enter(Routine::Frame frame) const {
        return IsRunning() ? frame : std::coroutine_handle<>(std::noop_coroutine());
    }
};

Wait NextFrame() {
    return {};
}

Wait WaitSeconds(float gameSeconds) {
    return {.For = Wait::Kind::GameSeconds, .Seconds = gameSeconds};
}

Wait WaitRealSeconds(float seconds) {
    return {.For = Wait::Kind::RealSeconds, .Seconds = seconds};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {.For = Wait::Kind::Condition, .Condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto state = state_.lock()) {
        // The frame is not destroyed here, because a routine may be stopping itself and still be
        // running in it.
        state->Stopped = true;
    }
}

void Routine::promise_type::Suspension::await_suspend(Frame frame) {
    const FrameClock& clock = FrameClock::Current();
    RoutineState& state = *frame.promise().State;
    // May be a nested frame; the routines that await it stay suspended until it returns.
    state.Innermost = frame;
    // With the game clock at 10.0, a wait of 0.5 seconds ends at 10.5. `For` is read here before
    // it is moved from below.
    state.WaitEnd = (For.For == Wait::Kind::RealSeconds ? clock.RealNow : clock.Now) + For.Seconds;
    state.WaitFrame = clock.FrameCount;
    state.Waiting = std::move(For);
}

// The callee begins at once, within the same frame, unless the routine has been stopped.
std::coroutine_handle<> Routine::promise_type::Call::await_suspend(Frame caller) const {
    Callee.promise().State = caller.promise().State;
    Callee.promise().Caller = caller;
    return caller.promise().State->Enter(Callee);
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    if (!promise.Caller) {
        // The outermost routine has no caller. Marking it stopped first makes `Enter` return the
        // no-op handle instead of a null one.
        promise.State->Stopped = true;
    }
    return promise.State->Enter(promise.Caller);
}

void Routine::promise_type::unhandled_exception() const {
    // Ends the whole chain: `Enter` will not resume a caller, so an awaiting routine cannot catch
    // what a nested one threw.
    State->Stopped = true;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("A routine failed: ") + error.what());
    }
}

auto Routine::promise_type::await_transform(std::shared_ptr<const Operation> operation) const -> Suspension {
    return {WaitUntil(
        [this, awaited = std::move(operation)] { return State->IsRunning() && (!awaited || awaited->IsDone()); })};
}

auto Routine::promise_type::await_transform(RoutineHandle other) const -> Suspension {
    return {WaitUntil([this, awaited = std::move(other)] { return State->IsRunning() && !awaited.IsRunning(); })};
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // Taken before the move below, which empties `routine`.
    const Routine::Frame frame = routine.frame_;
    const auto state = std::make_shared<RoutineState>(std::move(routine), frame, &owner, owner.routineEpoch_);
    // Must be set before the first resume, since every wait reads it. A plain pointer, because the
    // state owns the frame and a shared one would form a cycle.
    frame.promise().State = state.get();
    routines_.push_back(state);
    frame.resume();
    return RoutineHandle(state);
}

void RoutineScheduler::ResumeDue() {
    // Routines started on the way are appended, and have just begun a wait.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineState& state = *routines_[i];
        // The order matters: the condition of a stopped routine, or of one whose owner is gone, is
        // not called.
        if (state.IsRunning() && state.IsDue()) {
            state.Innermost.resume();
        }
    }
}

void RoutineScheduler::Sweep() {
    // The frames' locals are destroyed only once the list is whole again, since they may start routines.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (std::shared_ptr<RoutineState>& state : routines_) {
        if (!state->IsRunning()) {
            ended.push_back(std::move(state));
        }
    }
    std::erase(routines_, nullptr);
}

} // namespace Valdrenne::Engine

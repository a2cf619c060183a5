#pragma once

#include "engine/scene/Operation.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Valdrenne::Engine {

struct RoutineState;

/// What a suspended routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { GameSeconds, RealSeconds, Condition };

    Kind For = Kind::GameSeconds;
    float Seconds = 0.0f;
    std::function<bool()> Condition;
};

/// A wait for time always lasts into a later frame, even for 0 seconds.
Wait NextFrame();
Wait WaitSeconds(float gameSeconds);
Wait WaitRealSeconds(float seconds);
/// Does not suspend when the condition already holds; otherwise it is tested once a frame.
Wait WaitUntil(std::function<bool()> condition);

/// Names a started routine. The default value names none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : state_(state) {}

    bool IsRunning() const;
    /// The routine never resumes. One that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state_;
};

/// A sequence that spans frames: a coroutine that does nothing until a component starts it or a routine awaits it.
/// Take its arguments by value, and hold a `Ref` to whatever must be touched after a wait.
///
///     Routine Door::OpenProc(float delay) {
///         co_await WaitSeconds(delay);
///         co_await SwingProc();                // a nested routine
///         co_await Scene::Load("Lobby");       // an operation; a RoutineHandle can be awaited too
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* State = nullptr;
        Frame Caller; ///< The routine that awaits this one.

        struct Suspension {
            Wait For;

            bool await_ready() const { return For.Condition && For.Condition(); }
            void await_suspend(Frame frame);
            void await_resume() const {}
        };

        struct Call {
            Frame Callee;

            bool await_ready() const { return !Callee; }
            std::coroutine_handle<> await_suspend(Frame caller) const;
            void await_resume() const {}
        };

        struct Return {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        Suspension await_transform(Wait wait) const { return {std::move(wait)}; }
        Suspension await_transform(std::shared_ptr<const Operation> operation) const;
        Suspension await_transform(RoutineHandle other) const;
        /// The awaited temporary owns the callee's frame for as long as the wait lasts.
        Call await_transform(Routine&& nested) const { return {nested.frame_}; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) {
            frame_.destroy();
        }
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

} // namespace Valdrenne::Engine

/*
 * Writes a line to the standard error stream if its level is high enough, then hands it to the
 * registered listeners, all under one process-wide mutex. A listener enters the address of its own
 * function in the shared list on construction and takes it out on destruction, so the list owns
 * nothing.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Valdrenne::Log {
namespace {

struct State {
    // Recursive, because listeners run with the lock held and may log from the same thread, which
    // would deadlock on a plain mutex.
    std::recursive_mutex Mutex;
    std::vector<const Listener::Function*> Listeners;
    Level ConsoleLevel = Level::Info;
    bool Notifying = false;
};

/// Never destroyed, so that destructors of static objects can still log.
State& GetState() {
    static State& state = *new State;
    return state;
}

} // namespace

void Write(Level level, std::string_view line) {
    State& state = GetState();
    const std::lock_guard lock(state.Mutex);
    if (level >= state.ConsoleLevel) {
        std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "", static_cast<int>(line.size()),
                     line.data());
    }
    // A line logged from inside a listener stops here; passing it on would call the listeners
    // again without end.
    if (state.Notifying) {
        return;
    }
    state.Notifying = true;
    for (const Listener::Function* listener : state.Listeners) {
        (*listener)(level, line);
    }
    state.Notifying = false;
}

void Info(std::string_view line) {
    Write(Level::Info, line);
}

void Error(std::string_view line) {
    Write(Level::Error, line);
}

void SetConsoleLevel(Level level) {
    State& state = GetState();
    const std::lock_guard lock(state.Mutex);
    state.ConsoleLevel = level;
}

Listener::Listener(Function function) : function_(std::move(function)) {
    State& state = GetState();
    const std::lock_guard lock(state.Mutex);
    state.Listeners.push_back(&function_);
}

Listener::~Listener() {
    State& state = GetState();
    const std::lock_guard lock(state.Mutex);
    std::erase(state.Listeners, &function_);
}

} // namespace Valdrenne::Log

#pragma once

#include "base/Clock.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Runtime.h"
#include "playtest/ClockHold.h"
#include "playtest/ErrorWatch.h"
#include "playtest/GameHooks.h"
#include "playtest/ObjectPath.h"
#include "playtest/Script.h"

#include <filesystem>
#include <iosfwd>
#include <set>

namespace Valdrenne::Playtest {

/// Plays the game from a script, on a virtual clock and through input events alone. docs/playtest.md lists the
/// commands. It takes over the clock and seeds the random sources, so create it before the game.
class Driver {
public:
    struct Options {
        int Seed = 1;
        std::filesystem::path OutDir; ///< Where `shot` saves.
    };

    /// `output` gets what `state` prints.
    Driver(Options options, GameHooks hooks, std::ostream& output);

    /// Gives one line for each thing that went wrong: the command that stopped the run, and the unexpected errors.
    std::vector<std::string> Run(Engine::Runtime& runtime, std::string_view scriptName, std::string_view script);

private:
    void Execute(std::string_view line);

    void Wait(Arguments& arguments);
    void Until(Arguments& arguments);
    void Tap(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Key(Arguments& arguments);
    void Type(Arguments& arguments);
    void Expect(Arguments& arguments);
    void Autoplay(Arguments& arguments);
    void Allow(Arguments& arguments);
    void Shot(Arguments& arguments);
    void State(Arguments& arguments);

    /// Runs one frame. Does nothing once the game has quit.
    void Step();
    /// Runs frames until the condition holds, or the time is over, or the game quits; tells whether it holds.
    bool StepUntil(float seconds, const std::function<bool()>& condition);
    /// Feeds the event and runs the frame that takes it in.
    void Send(Engine::InputEvent event);
    Engine::SceneObject& Require(const ObjectPath& path) const;
    void ReportMissingKeys();

    Options options_;
    GameHooks hooks_;
    std::ostream& output_;
    ManualClock clock_;
    ErrorWatch errors_;
    ClockHold downloads_;
    ClockHold network_;
    Engine::Runtime* runtime_ = nullptr;
    std::set<std::string> missingKeys_; ///< Each is reported once.
};

} // namespace Valdrenne::Playtest

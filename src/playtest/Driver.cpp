/*
 * Plays a script by running the game one fixed frame at a time. `Run` passes each command line to
 * `Execute`, whose commands reach the frames through `Step`, `StepUntil` or `Send`. Missing text
 * keys are logged as errors, so they reach the result of `Run` by way of `errors_`, like errors
 * that the game logs itself. `runtime_` is set at the start of `Run`, and `Step` relies on it.
 */
#include "playtest/Driver.h"

#include "base/Etc.h"
#include "base/Format.h"
#include "base/math/Calc.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Window.h"
#include "engine/scene/GameTime.h"
#include "playtest/Interface.h"

namespace Valdrenne::Playtest {
namespace {

using namespace Engine;

constexpr double FramesPerSecond = 60.0;

/// Often enough to catch any text that a player could read.
constexpr int FramesPerTextCheck = 15;

} // namespace

Driver::Driver(Options options, GameHooks hooks, std::ostream& output)
    : options_(std::move(options)), hooks_(std::move(hooks)), output_(output), downloads_(HttpRequest::AnyPending),
      network_([this] { return hooks_.PumpNetwork && hooks_.PumpNetwork(); }) {
    // Each source gets a sequence of its own, or their draws would move in step.
    RandomGenerator seeds(options_.Seed);
    // The order of these draws matters: swapping them would give each source another seed and
    // change what a given `Seed` plays.
    Random::SetSeed(seeds.NextBits());
    Util::Etc::SetRandomSeed(static_cast<int>(seeds.NextBits()));
    Util::Calc::Random() = RandomGenerator(seeds.NextBits());
    Application::SetLinkOpener([](std::string_view url) { Log::Info(Format("The game opened the link {0}", url)); });
}

std::vector<std::string> Driver::Run(Runtime& runtime, std::string_view scriptName, std::string_view script) {
    runtime_ = &runtime;
    if (Window* window = Window::Current()) {
        window->SetWatched(false);
    }
    // One frame runs ahead of the script, so that a first command that only looks finds a game
    // that has begun.
    Step();

    std::vector<std::string> faults;
    for (const ScriptLine& line : CommandLines(script)) {
        try {
            Execute(line.Text);
            // `Step` checks only on every 15th frame, so text that came up in a command's last
            // frames could be missed without this.
            ReportMissingKeys();
        } catch (const std::exception& failure) {
            faults.push_back(Format("{0}:{1}: {2}: {3}", scriptName, line.Number, line.Text, failure.what()));
            // Later commands would act on a state the script did not expect. Errors logged so far
            // are still added below.
            break;
        }
    }
    for (const std::string& error : errors_.Unexpected()) {
        faults.push_back(Format("{0}: unexpected error: {1}", scriptName, error));
    }
    return faults;
}

void Driver::Execute(std::string_view line) {
    using Command = std::pair<std::string_view, void (Driver::*)(Arguments&)>;
    static constexpr Command commands[] = {
        {"wait", &Driver::Wait},     {"until", &Driver::Until},       {"tap", &Driver::Tap},
        {"drag", &Driver::Drag},     {"key", &Driver::Key},           {"type", &Driver::Type},
        {"expect", &Driver::Expect}, {"autoplay", &Driver::Autoplay}, {"allow", &Driver::Allow},
        {"shot", &Driver::Shot},     {"state", &Driver::State},
    };
    Arguments arguments(line);
    const std::string name = arguments.Word("a command");
    const Command* command = std::ranges::find(commands, name, &Command::first);
    if (command == std::end(commands)) {
        throw Failure(Format("there is no command \"{0}\"", name));
    }
    (this->*command->second)(arguments);
}

void Driver::Step() {
    if (Application::IsQuitting()) {
        return;
    }
    // Both waits come before the clock moves, so that work done in real time can finish without
    // using up virtual time.
    network_.Wait();
    downloads_.Wait();
    clock_.Advance(1.0 / FramesPerSecond);
    runtime_->RunFrame();
    // At 60 frames per second this is a check every quarter of a virtual second.
    if (GameTime::FrameCount() % FramesPerTextCheck == 0) {
        ReportMissingKeys();
    }
}

bool Driver::StepUntil(float seconds, const std::function<bool()>& condition) {
    // The condition is tested before each frame and once after the last: 0.5 s allows 30 frames
    // and 31 tests, and 0 s tests once without running a frame.
    for (int left = Math::RoundToInt(seconds * FramesPerSecond); !condition(); --left) {
        if (left == 0 || Application::IsQuitting()) {
            return false;
        }
        Step();
    }
    return true;
}

void Driver::Send(InputEvent event) {
    GetService<Input>().Feed(std::move(event));
    Step();
}

SceneObject& Driver::Require(const ObjectPath& path) const {
    SceneObject* object = path.Find(hooks_.IsPanel);
    if (!object) {
        throw Failure(Format("{0} is not shown", path.Text()));
    }
    return *object;
}

void Driver::ReportMissingKeys() {
    for (const std::string& sentence : Interface::MissingKeys()) {
        if (missingKeys_.insert(sentence).second) {
            // An error in the log becomes a fault of the run, unless an `allow` command covers it.
            Log::Error(sentence);
        }
    }
}

} // namespace Valdrenne::Playtest

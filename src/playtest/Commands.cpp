/*
 * Implements the script commands that `Driver::Execute` looks up by name. A command reads its
 * arguments, then acts on the game through `Send`, `StepUntil` or a hook, or inspects what is
 * shown. Trouble is reported by throwing `Failure`, which `Run` catches and turns into the fault
 * that ends the script. Game time passes only in commands that step frames; the others look at the
 * state the last frame left.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TextInput.h"
#include "engine/render/Renderer.h"
#include "playtest/Driver.h"
#include "playtest/Interface.h"

#include <cstring>
#include <ostream>

namespace Valdrenne::Playtest {
namespace {

using namespace Engine;

constexpr float DefaultUntilSeconds = 30.0f;
constexpr float DefaultAutoplaySeconds = 1800.0f;
constexpr int Finger = 0;
constexpr int DragFrames = 12;

void RequireRunning() {
    if (Application::IsQuitting()) {
        throw Failure("the game has quit");
    }
}

} // namespace

void Driver::Wait(Arguments& arguments) {
    const float seconds = arguments.Seconds();
    arguments.End();
    // The condition never holds, so the full time runs: 0.5 s makes 30 frames. The false that
    // comes back is the normal outcome here and is ignored.
    StepUntil(seconds, [] { return false; });
}

void Driver::Until(Arguments& arguments) {
    const ObjectPath path(arguments.Word("a path"));
    const float limit = arguments.SecondsOr(DefaultUntilSeconds);
    arguments.End();

    // The path is looked up anew for each test, because the object may appear or vanish from frame
    // to frame. Without an `IsAtRest` hook, being found is enough.
    const auto isReady = [&] {
        const SceneObject* object = path.Find(hooks_.IsPanel);
        return object && (!hooks_.IsAtRest || hooks_.IsAtRest(*object));
    };
    if (!StepUntil(limit, isReady)) {
        // `StepUntil` also gives false when the game quits, and that must not be reported as a
        // time-out.
        RequireRunning();
        const char* fault = path.Find(hooks_.IsPanel) ? "has not come to rest" : "is not shown";
        throw Failure(Format("{0} {1} after {2} s", path.Text(), fault, limit));
    }
}

void Driver::Tap(Arguments& arguments) {
    const ObjectPath path(arguments.Word("a path"));
    arguments.End();
    RequireRunning();

    // The point is taken once, so the release lands where the press did even if the object moves
    // in the frame between them.
    const Vector2 point = Interface::TouchPoint(Require(path));
    Send(PointerEvent{Finger, PointerPhase::Down, point});
    Send(PointerEvent{Finger, PointerPhase::Up, point});
}

void Driver::Drag(Arguments& arguments) {
    const ObjectPath path(arguments.Word("a path"));
    // Braces evaluate their values from left to right, so the first number read is x. Constructor
    // parentheses would leave that order open.
    const Vector2 offset{arguments.Number("the pixels to the right"), arguments.Number("the pixels upward")};
    arguments.End();
    RequireRunning();

    const Vector2 start = Interface::TouchPoint(Require(path));
    Send(PointerEvent{Finger, PointerPhase::Down, start});
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // An offset of 120 pixels moves the finger 10 further in each of the 12 frames. The last
        // move is at the full offset, so the release adds no motion of its own.
        Send(PointerEvent{Finger, PointerPhase::Move, start + offset * frame / DragFrames});
    }
    Send(PointerEvent{Finger, PointerPhase::Up, start + offset});
}

void Driver::Key(Arguments& arguments) {
    // A key's name may have blanks in it, and may itself be "Up" or "Down".
    std::string name = arguments.Word("a key's name");
    std::string direction;
    // The comparison is case-sensitive and skips the first word: "Page Up down" gives the name
    // "Page Up" and the direction "down". Reading stops at the direction.
    while (!arguments.IsEmpty() && direction.empty()) {
        const std::string word = arguments.Word("");
        if (word == "down" || word == "up") {
            direction = word;
        } else {
            name += ' ' + word;
        }
    }
    arguments.End();
    RequireRunning();

    const std::optional<Engine::Key> key = KeyFromName(name);
    if (!key) {
        throw Failure(Format("there is no key \"{0}\"", name));
    }
    // With no direction, both events are sent, and since `Send` runs a frame for each, the key is
    // held for one frame.
    if (direction != "up") {
        Send(KeyEvent{.Key = *key, .Down = true, .Symbol = DefaultSymbol(*key)});
    }
    if (direction != "down") {
        Send(KeyEvent{.Key = *key, .Down = false, .Symbol = DefaultSymbol(*key)});
    }
}

void Driver::Type(Arguments& arguments) {
    RequireRunning();
    if (!TextInput::IsActive()) {
        throw Failure("no text field is being edited");
    }
    Send(TextEvent{arguments.Text()});
}

void Driver::Expect(Arguments& arguments) {
    const ObjectPath path(arguments.Word("a path"));
    const std::string expected = arguments.Text();
    // A script command is a single line, so a line break in the label is compared as a backslash
    // and an "n".
    const std::string shown = Text::ReplaceAll(Interface::LabelText(Require(path)), "\n", "\\n");
    if (shown != expected) {
        throw Failure(Format("{0} shows \"{1}\"", path.Text(), shown));
    }
}

void Driver::Autoplay(Arguments& arguments) {
    const float limit = arguments.SecondsOr(DefaultAutoplaySeconds);
    arguments.End();
    if (!hooks_.Autoplay) {
        throw Failure("there is no bot to play");
    }
    // The hook serves as the condition, so it is called before each frame and the input it feeds
    // is there when that frame runs.
    if (!StepUntil(limit, [this] { return hooks_.Autoplay(GetService<Input>()); })) {
        RequireRunning();
        throw Failure(Format("the result screen is not shown after {0} s", limit));
    }
}

void Driver::Allow(Arguments& arguments) {
    const std::string text = arguments.Text();
    // An empty text is found in every string and would excuse all errors.
    if (text.empty()) {
        throw Failure("expected a text");
    }
    errors_.Allow(text);
}

void Driver::Shot(Arguments& arguments) {
    const std::filesystem::path name = std::filesystem::path(arguments.Word("a file name")).lexically_normal();
    arguments.End();
    // Normalizing has folded inner ".." parts, so a path that climbs out begins with one:
    // "a/../../b" has become "../b".
    if (name.is_absolute() || *name.begin() == "..") {
        throw Failure("the file must lie inside the output folder");
    }
    if (!Screen::HasContext()) {
        throw Failure("there is nothing to draw with");
    }
    const std::filesystem::path file = options_.OutDir / name;
    if (!Files::WriteAtomically(file, GetService<Renderer>().CaptureFrame().EncodePng(false))) {
        throw Failure(Format("cannot write {1}: {0}", std::strerror(errno), file.native()));
    }
}

void Driver::State(Arguments& arguments) {
    arguments.End();
    if (!hooks_.State) {
        throw Failure("there is no game to report on");
    }
    output_ << hooks_.State().ToText() << std::endl;
}

} // namespace Valdrenne::Playtest

/*
 * Feeds raw device events to the Input service, runs one frame and checks which action methods
 * PlayerInput called on a recorder that sits on the same object. The fixture's map binds a press
 * action and a release action to the same three buttons, and a direction to two keys and the left
 * stick. The last test reads a binding by itself, without a scene.
 */
#include "engine/input/PlayerInput.h"

#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/platform/TextInput.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Valdrenne::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ActionRecorder final : Component {
    // The action "GuardOn" in the map arrives at the method registered as "OnGuardOn", so these
    // names must keep matching.
    static void Describe(TypeBuilder<ActionRecorder>& type) {
        type.Method("OnGuardOn", &ActionRecorder::OnGuardOn);
        type.Method("OnGuardOff", &ActionRecorder::OnGuardOff);
        type.Method("OnMove", &ActionRecorder::OnMove);
    }

    void OnGuardOn() { Heard.emplace_back("on"); }
    void OnGuardOff() { Heard.emplace_back("off"); }
    // Shows at most one decimal, so a diagonal of 0.7071 is heard as "0.7" and a full push as "1".
    void OnMove(Vector2 direction) { Heard.push_back(Format("{0:0.#} {1:0.#}", direction.x, direction.y)); }

    std::vector<std::string> Heard;
};

class PlayerInputTest : public Testing::SceneTest {
protected:
    PlayerInputTest() {
        SceneObject* player = CreateObject("Player");
        recorder_ = player->AddComponent<ActionRecorder>();
        player->AddComponent<PlayerInput>([](PlayerInput& input) {
            ReadJson(input.Map, Json::Parse(R"({"Actions": [
                {"Name": "GuardOn", "Buttons": ["Key/Left Shift", "Mouse/Right", "Pad/LeftShoulder"]},
                {"Name": "GuardOff", "On": "Release", "Buttons": ["Key/Left Shift", "Mouse/Right", "Pad/LeftShoulder"]},
                {"Name": "Move", "On": "Vector", "Up": ["Key/Up"], "Right": ["Key/Right"], "Stick": "Left"}]})"));
        });
    }

    /// The actions that one frame with these events sets off.
    std::vector<std::string> Frame(std::initializer_list<InputEvent> events) {
        // Feeds the whole list before the frame runs, so a press and its release can fall into the
        // same frame.
        for (const InputEvent& event : events) {
            GetService<Input>().Feed(event);
        }
        RunFrames();
        return std::exchange(recorder_->Heard, {});
    }

private:
    ActionRecorder* recorder_;
};

TEST_F(PlayerInputTest, ATapWithinOneFrameIsHeardAndARepeatIsNot) {
    EXPECT_THAT(Frame({KeyEvent{Key::LeftShift, true}, KeyEvent{Key::LeftShift, true, true}, KeyEvent{Key::LeftShift}}),
                ElementsAre("on", "off"));
}

TEST_F(PlayerInputTest, AnActionIsHeldUntilItsLastButtonComesUp) {
    EXPECT_THAT(Frame({KeyEvent{Key::LeftShift, true}, MouseButtonEvent{MouseButton::Right, true}}), ElementsAre("on"));
    EXPECT_THAT(Frame({KeyEvent{Key::LeftShift}}), IsEmpty());
    EXPECT_THAT(Frame({MouseButtonEvent{MouseButton::Right}}), ElementsAre("off"));
}

TEST_F(PlayerInputTest, LosingTheFocusLetsGoOfEverything) {
    // The two keys are heard one after the other: first (0, 1), then (1, 1) shortened to length 1.
    EXPECT_THAT(Frame({KeyEvent{Key::Up, true}, KeyEvent{Key::Right, true}, PointerEvent{3, PointerPhase::Down, {}}}),
                ElementsAre("0 1", "0.7 0.7"));
    // Looks at the last entry alone, because letting go of two keys may report a direction in
    // between.
    EXPECT_EQ(Frame({FocusLostEvent{}}).back(), "0 0");
    EXPECT_THAT(GetService<Input>().Pointers(), IsEmpty());
}

TEST_F(PlayerInputTest, APadPulledOutMidPressEndsItsActions) {
    std::vector<DeviceChange> changes;
    GetService<Input>().OnDeviceChange.Subscribe([&](DeviceChange change) { changes.push_back(change); });
    const PadConnectionEvent plugged{7, true, GamepadKind::DualShock};
    // Plugging in twice must count as one change, and a push of 0.1 is too slight to count as a
    // move.
    EXPECT_THAT(Frame({plugged, plugged, PadStickEvent{7, PadStick::Left, {0.1f, 0}}}), IsEmpty());
    EXPECT_EQ(GetService<Input>().CurrentGamepad(), GamepadKind::DualShock);

    EXPECT_THAT(Frame({PadStickEvent{7, PadStick::Left, {-1, 0}}, PadButtonEvent{7, PadButton::LeftShoulder, true}}),
                ElementsAre("-1 0", "on"));
    // No release was fed: the removal itself lets go of the button and centres the stick.
    EXPECT_THAT(Frame({PadConnectionEvent{7, false}}), ElementsAre("off", "0 0"));
    EXPECT_THAT(changes, ElementsAre(DeviceChange::Added, DeviceChange::Removed));
}

TEST_F(PlayerInputTest, TypingSetsOffNothing) {
    TextInput::Begin({});
    EXPECT_THAT(Frame({KeyEvent{Key::LeftShift, true}, KeyEvent{Key::LeftShift}}), IsEmpty());
    // Closes what Begin opened. The check above is an EXPECT, so this line is reached even when it
    // fails.
    TextInput::End();
}

TEST(ButtonBinding, AnUnknownButtonIsNamedInTheError) {
    // An unknown key, an unknown pad button and a name without a device; the message must quote
    // the whole name.
    for (const char* name : {"Key/Nope", "Pad/A", "South"}) {
        ButtonBinding binding;
        EXPECT_THAT([&] { ReadJson(binding, name); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(name)));
    }
}

} // namespace
} // namespace Valdrenne::Engine

/*
 * Opens real windows on a private X server and feeds them input from outside, with xdotool for
 * mouse, keyboard and resizing and with SDL's virtual joystick for the gamepad. Events arrive with
 * a delay, so the tests pump frames until the state they wait for appears. The display has to
 * exist before the window, and the last test takes it away to see how a window fails without one.
 */
#include "engine/platform/Window.h"

#include "support/Near.h"

#include <SDL.h>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace Valdrenne::Engine {
namespace {

/// An X server of the test's own, which becomes the process's display.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int channel[2] = {};
        EXPECT_EQ(pipe(channel), 0);
        // The spawned server inherits the pipe's writing end under the same number.
        const std::string descriptor = std::to_string(channel[1]);
        const char* arguments[] = {"Xvfb",      "-displayfd", descriptor.c_str(), "-screen", "0", "640x480x24",
                                   "-nolisten", "tcp",        "-noreset",         nullptr};
        EXPECT_EQ(posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        // With this copy closed, the read below ends if the server dies; otherwise it would block
        // forever.
        close(channel[1]);

        // The server writes its number and a line break once it takes connections.
        std::string name = ":";
        for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) {
            name += digit;
        }
        close(channel[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay() {
        // kill with 0 would signal the test's whole process group.
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

private:
    pid_t server_ = 0;
};

class WindowTest : public testing::Test {
protected:
    /// The window has set the screen's size to its own; later tests expect the default.
    ~WindowTest() override { Screen::SetSize(Screen::DefaultSize); }

    // Gives up after 2000 rounds of 5 ms, about ten seconds, and returns whether the condition
    // holds by then.
    bool PumpUntil(const std::function<bool()>& condition) {
        for (int attempt = 0; attempt < 2000 && !condition(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            window_.PumpEvents(Input);
            Input.BeginFrame();
            window_.Present();
        }
        return condition();
    }

    // A failed ASSERT leaves only this function, and the calling test goes on.
    static void Xdotool(const std::string& actions) { ASSERT_EQ(std::system(("xdotool " + actions).c_str()), 0); }

    InputState Input;

private:
    // Declared before the window, so that it starts first and stops last.
    VirtualDisplay display_;
    Window window_{{.Size = {320, 240}}};
};

TEST_F(WindowTest, TakesARealClickKeyAndResize) {
    // The window is centred, so its top left corner is at 160, 120.
    Xdotool("mousemove 200 150 mousedown 1");
    ASSERT_TRUE(PumpUntil([&] { return Input.Pointers().contains(MousePointer); }));
    // The click is 40 right of and 30 below the window's corner. Half a pixel leads to the pixel's
    // centre, and y counts from the bottom: 240 - 30.5 is 209.5.
    EXPECT_THAT(ToVector3(Input.Pointers().at(MousePointer)), Testing::IsNear({40.5f, 209.5f, 0}, 0.01f));

    Xdotool("mouseup 1 keydown w");
    EXPECT_TRUE(PumpUntil([&] { return Input.Pointers().empty() && Input.IsDown(*KeyFromName("W")); }));

    Xdotool("keyup w search --name Valdrenne windowsize 400 200");
    EXPECT_TRUE(PumpUntil([&] { return Screen::Size() == Vector2{400, 200}; }));
}

TEST_F(WindowTest, AGamepadPulledOutMidPressLetsGo) {
    // The window may lack the focus here, and SDL drops joystick events in that case by default.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, 15, 0);
    ASSERT_TRUE(PumpUntil([&] { return Input.CurrentGamepad().has_value(); }));

    // SDL finds a joystick by its instance only once it has been opened, hence the wait above.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's y axis points down, so its minimum is a stick pushed up.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    ASSERT_TRUE(PumpUntil([&] { return Input.IsDown(PadButton::South) && Input.IsDown(PadButton::RightTrigger); }));
    EXPECT_EQ(Input.Stick(PadStick::Left), Vector2::Up);

    // Nothing was released before, so the button and the stick must be reset by the removal
    // itself.
    SDL_JoystickDetachVirtual(device);
    ASSERT_TRUE(PumpUntil([&] { return !Input.CurrentGamepad(); }));
    EXPECT_FALSE(Input.IsDown(PadButton::South));
    EXPECT_EQ(Input.Stick(PadStick::Left), Vector2::Zero);
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    // The tests above leave DISPLAY pointing to a server that has stopped.
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    EXPECT_THAT([] { const Window window({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
    EXPECT_FALSE(Screen::HasContext());

    // An offscreen window must work even now, with the x11 driver still asked for.
    const Window offscreen({.Size = {64, 32}, .Offscreen = true});
    EXPECT_TRUE(Screen::ShouldDraw());
    EXPECT_EQ(Screen::Size(), (Vector2{64, 32}));
}

} // namespace
} // namespace Valdrenne::Engine

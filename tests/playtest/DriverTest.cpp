/*
 * Tries the script driver on a small hand-made canvas in an offscreen window instead of the whole
 * game. A script goes in through Run and failures come back as a list of messages, so an empty
 * list means success; the `state` command writes to a stream that the tests read. The hooks are
 * simple fakes: the state is the frame count, and fixture fields decide whether the network is
 * busy and the panels are at rest.
 */
#include "playtest/Driver.h"

#include "base/Files.h"
#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/platform/TextInput.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "support/TempFolder.h"
#include "support/WebServer.h"
#include "util/DeferredCalls.h"
#include "util/WebUtilClient.h"

#include <gmock/gmock.h>

namespace Valdrenne::Playtest {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes what was done to it on its own label.
struct TestButton final : Component, PressHandler, DragHandler {
    // The script expects "hit #1" of this, so the markup must not count as shown text and the #
    // must not start a comment there.
    void OnPointerClick(const Pointer&) override { Object()->GetComponent<Label>()->SetText("<size=30>hit</size> #1"); }
    void OnEndDrag(const Pointer& pointer) override {
        const Vector2 moved = pointer.Position - pointer.PressPosition;
        Object()->GetComponent<Label>()->SetText(Format("{0:0} {1:0}", moved.x, moved.y));
    }
};

/// A panel "Inven" with a list of three rows, of which the first is hidden, and an inactive cover over them.
class DriverTest : public testing::Test {
protected:
    DriverTest() {
        Assets::MountFolder((Files::AssetsFolder() / "../../../content").lexically_normal());
        SceneObject* canvas = CreateObject("UI");
        canvas->AddComponent<Canvas>();
        SceneObject* list = Add("List", Add("Inven", canvas));
        for (const float y : {100.0f, 0.0f, -100.0f}) {
            SceneObject* row = Add("Row", list);
            AnchoredRect::Of(*row).SetAnchor(Anchor::Center);
            AnchoredRect::Of(*row).SetSize({200, 80});
            AnchoredRect::Of(*row).SetPosition({0, y});
            row->AddComponent<Label>()->SetText("row");
            row->AddComponent<TestButton>();
        }
        // With the first row hidden, Row and [0] both mean the row at y 0, and Row[1] and [1] the
        // one at y -100. Counting hidden rows would shift them.
        list->Children().front()->SetActive(false);
        Cover = Add("Cover", canvas);
        Cover->AddComponent<Image>()->Color = Color::Red;
        Cover->SetActive(false);
    }

    static SceneObject* Add(const char* name, SceneObject* parent) {
        return AnchoredRect::Of(*CreateObject(name, parent)).Object();
    }

    std::vector<std::string> Run(std::string_view script) { return driver_.Run(runtime_, "test.play", script); }

    // Out and Output stay ahead of driver_, whose initialiser takes the folder's path and the
    // stream.
    Testing::TempFolder Out;
    std::ostringstream Output;
    SceneObject* Cover = nullptr;
    bool AtRest = true;
    // The network hook counts this down and reports more to do while some is left: 20 gives true
    // 19 times, then false on reaching 0, where it stays.
    int PumpsLeft = 0;

private:
    Driver driver_{{.OutDir = Out.Path()},
                   {.PumpNetwork = [this] { return PumpsLeft > 0 && --PumpsLeft > 0; },
                    .IsAtRest = [this](const SceneObject&) { return AtRest; },
                    .State = [] { return Json(GameTime::FrameCount()); }},
                   Output};
    Window window_{{.Size = {640, 360}, .Offscreen = true}};
    Runtime runtime_;
};

TEST_F(DriverTest, TapsAndDragsWhatAPathNames) {
    EXPECT_THAT(Run("# rows count from the first active one\n"
                    "tap Inven/List/[1]  # the last\n"
                    "expect Inven/Row[1] hit #1\n"
                    "expect Inven/Row row\n"
                    "drag Inven/Row 60 -30\n"
                    "expect Inven/List/[0] 60 -30\n"),
                IsEmpty());
}

TEST_F(DriverTest, AFailedCommandStopsTheRunAndNamesItsLine) {
    Cover->SetActive(true);
    const std::pair<const char*, const char*> cases[] = {
        {"tap Inven/Row", "hits UI/Cover"},
        {"tap Inven/Row[2]", "is not shown"},
        {"tap Inven//Row", "is not a path"},
        {"tap Inven/Row[x]", "is not a path"},
        {"expect Inven/Row ro", "shows \"row\""},
        {"until Lobby 0.1", "not shown after 0.1 s"},
        {"wait soon", "expected a number"},
        {"wait 1 2", "unexpected \"2\""},
        {"key Nope", "no key"},
        {"type x", "no text field"},
        {"shot ../a.png", "inside the output folder"},
        {"dance", "no command"},
    };
    for (const auto& [command, reason] : cases) {
        EXPECT_THAT(Run(Format("\n{0}\nstate", command)),
                    ElementsAre(AllOf(HasSubstr("test.play:2:"), HasSubstr(reason))));
    }
    EXPECT_EQ(Output.str(), "");
}

TEST_F(DriverTest, ErrorsAndMissingKeysFailTheRunButLetItFinish) {
    Log::Error("a known fault");
    Util::CallNextTime::Call(0.5f, [] { Log::Error("a new fault"); });
    Scene::FindComponent<Label>()->SetText("(item_sword)");
    // `allow` takes part of a message: "known fault" excuses the first error but not the second,
    // which comes 0.5 s into the wait.
    EXPECT_THAT(Run("allow known fault\nwait 1\nstate"),
                ElementsAre(HasSubstr("(item_sword)"), HasSubstr("a new fault")));
    // One second is 60 frames, and `state` alone reports 1, so 61 shows that the run went on to
    // its last line.
    EXPECT_EQ(Output.str(), "61\n");
}

TEST_F(DriverTest, UntilWaitsForThePanelToRest) {
    AtRest = false;
    Util::CallNextTime::Call(1, [this] { Cover->SetActive(true); });
    Util::CallNextTime::Call(2, [this] { AtRest = true; });
    EXPECT_THAT(Run("until Cover\nshot pictures/cover.png"), IsEmpty());
    // The panel shows after 1 s but rests only after 2, so a time near 1 would mean that `until`
    // looked at visibility alone.
    EXPECT_NEAR(GameTime::Now(), 2, 0.05);

    const std::optional<Bitmap> picture = Bitmap::Decode(Files::Read(Out.Path() / "pictures/cover.png").value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 640);
    EXPECT_EQ(picture->At(320, 180), Color32::From(Color::Red));
}

TEST_F(DriverTest, SendsKeysAndText) {
    std::string heard;
    GetService<Input>().OnEvent.Subscribe([&](const InputEvent& event) {
        const auto* key = std::get_if<KeyEvent>(&event);
        heard += key ? Format("{0}{1} ", key->Down ? '+' : '-', KeyName(key->Key)) : std::get<TextEvent>(event).Text;
    });
    TextInput::Begin({});
    // Case tells the key Up from the action `up`: `key Up` presses and releases that key, while
    // `key Left Shift up` only releases Shift. Typed text keeps its # and what follows.
    EXPECT_THAT(Run("key Left Shift down\nkey Up\nkey Left Shift up\ntype 안녕 # all"), IsEmpty());
    TextInput::End();
    EXPECT_EQ(heard, "+Left Shift +Up -Up -Left Shift 안녕 # all");
}

TEST_F(DriverTest, NoGameTimePassesWhileTheNetworkIsBusy) {
    Testing::WebServer server;
    server.Get("/", [](const httplib::Request&, httplib::Response&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    server.Start();
    bool answered = false;
    WebUtilClient::RequestWebText(server.Url("/"), [&](bool ok, const std::string&) { answered = ok; });
    PumpsLeft = 20;

    // The reply takes at least 50 ms of real time and the pumps run down to 0, yet the frame count
    // must still be 1.
    EXPECT_THAT(Run("state"), IsEmpty());
    EXPECT_EQ(Output.str(), "1\n");
    EXPECT_TRUE(answered);
    EXPECT_EQ(PumpsLeft, 0);
}

TEST_F(DriverTest, ARequestThatIsNeverAnsweredStillLetsTimePass) {
    // The network now claims to be busy for good, so the driver has to stop waiting for it at some
    // point. 60 s make 3600 frames, and the one for `state` gives 3601.
    PumpsLeft = std::numeric_limits<int>::max();
    EXPECT_THAT(Run("wait 60\nstate"), IsEmpty());
    EXPECT_EQ(Output.str(), "3601\n");
}

} // namespace
} // namespace Valdrenne::Playtest

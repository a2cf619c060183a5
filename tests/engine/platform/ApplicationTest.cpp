/*
 * Checks the language lookup, the filter on links and the scene's size, which all rest on state
 * shared by the whole process.
 */
#include "engine/platform/Application.h"

#include "engine/platform/Screen.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Valdrenne::Engine {
namespace {

TEST(Application, ReadsTheLanguageFromTheLocale) {
    // "kok" begins with "ko" but is another language, so comparing just two letters would give a
    // wrong 23.
    const std::pair<const char*, int> cases[] = {{"ko_KR.UTF-8", 23}, {"kok_IN", 42},      {"ja", 22},
                                                 {"zh_CN.UTF-8", 40}, {"zh_TW.UTF-8", 41}, {"C.UTF-8", 42}};
    for (const auto& [locale, number] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(static_cast<int>(Application::Language()), number) << locale;
    }
}

TEST(Application, OpensOnlyWebAndStoreLinks) {
    const Testing::LogCapture log;
    std::vector<std::string> opened;
    Application::SetLinkOpener([&](std::string_view url) { opened.emplace_back(url); });
    for (const char* url : {"https://example.com/a", "file:///etc/passwd", "--help", "/bin/sh"}) {
        Application::OpenURL(url);
    }
    // The opener refers to a local list, so it must not outlive this test.
    Application::SetLinkOpener({});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a"));
    EXPECT_EQ(log.Errors().size(), 3);
}

TEST(Screen, TheScenesWidthFollowsTheWindowsShape) {
    Screen::SetSize({1280, 720});
    Screen::SetResolution(853, 480, true);
    Screen::SetSize({2000, 1000});
    // The height of 480 stays and the width follows the window: 480 * 2000 / 1000 is 960.
    EXPECT_EQ(Screen::SceneSize(), (PixelSize{960, 480}));
    // An empty window has no shape to follow, and the scene keeps at least one pixel.
    Screen::SetSize({0, 0});
    EXPECT_EQ(Screen::SceneSize(), (PixelSize{1, 1}));
    Screen::SetSize(Screen::DefaultSize);
    Screen::SetResolution(0, 0, false);
}

} // namespace
} // namespace Valdrenne::Engine

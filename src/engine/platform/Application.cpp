/*
 * Keeps the program-wide flags and settings in one `State` and links them to the operating system.
 * The quit flag, the frame rate and the vsync count are merely stored here, so they take effect
 * when a caller reads them back. A pause also raises an event, while the language is read from the
 * environment at each call.
 */
#include "engine/platform/Application.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Process.h"
#include "base/Text.h"

#include <SDL.h>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Valdrenne::Engine::Application {
namespace {

struct State {
    RuntimePlatform Platform = RuntimePlatform::Linux;
    std::filesystem::path DataFolder = Files::DefaultDataFolder();
    bool Quitting = false;
    bool Paused = false;
    int TargetFrameRate = 60;
    int VSyncCount = 0;
    Event<bool> OnPause;
    std::function<void(std::string_view)> LinkOpener;
};

// Built on first use, so it is ready even for code that runs while other statics are being set up.
State& GetState() {
    static State state;
    return state;
}

/// The first that starts a locale's name decides.
constexpr std::pair<std::string_view, SystemLanguage> Locales[] = {
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"es", SystemLanguage::Spanish},
    {"th", SystemLanguage::Thai},
    {"vi", SystemLanguage::Vietnamese},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh_MO", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::ChineseSimplified},
};

std::string_view LocaleName() {
    // In POSIX order of precedence. A variable that is set but empty counts as unset, so the next
    // one is asked.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return {};
}

} // namespace

RuntimePlatform Platform() {
    return GetState().Platform;
}

void SetPlatform(RuntimePlatform platform) {
    GetState().Platform = platform;
}

SystemLanguage Language() {
    const std::string_view name = LocaleName();
    for (const auto& [prefix, language] : Locales) {
        // The prefix must be followed by the end of the name or by a separator: "en" matches
        // "en_US.UTF-8", where the "_" is at index 2, but not "eng". "zh_TW.UTF-8" meets its own
        // entry before the plain "zh", which is left to catch names such as "zh_CN".
        if (name.starts_with(prefix) && (name == prefix || name.find_first_of("_.@", prefix.size()) == prefix.size())) {
            return language;
        }
    }
    return SystemLanguage::Unknown;
}

const std::filesystem::path& DataFolder() {
    return GetState().DataFolder;
}

void SetDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(Format("The data folder {0} cannot be made ({1}).", folder.string(), error.message()));
    }
    // Asks with the effective user's rights, which are the ones that opening a file uses. A folder
    // needs the execute right too, or nothing inside it can be reached.
    if (faccessat(AT_FDCWD, folder.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0) {
        const std::string reason = std::generic_category().message(errno);
        throw std::runtime_error(Format("The data folder {0} cannot be written ({1}).", folder.string(), reason));
    }
    // Stored only after both checks, so a failure leaves the earlier folder in place. The absolute
    // path stays right if the working directory changes later.
    GetState().DataFolder = std::filesystem::absolute(folder);
}

void Quit() {
    GetState().Quitting = true;
}

bool IsQuitting() {
    return GetState().Quitting;
}

bool IsPaused() {
    return GetState().Paused;
}

void SetPaused(bool paused) {
    // The new value is in place before the event is raised, so a listener that calls `IsPaused`
    // sees it. Setting the same value again raises nothing.
    if (std::exchange(GetState().Paused, paused) != paused) {
        OnPause().Raise(paused);
    }
}

Event<bool>& OnPause() {
    return GetState().OnPause;
}

int TargetFrameRate() {
    return GetState().TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    GetState().TargetFrameRate = framesPerSecond;
}

int VSyncCount() {
    return GetState().VSyncCount;
}

void SetVSyncCount(int count) {
    GetState().VSyncCount = count;
}

void SetNeverSleep(bool neverSleep) {
    if (neverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void OpenURL(std::string_view url) {
    constexpr std::string_view schemes[] = {"http://", "https://", "market://", "itms-apps://"};
    // Schemes are compared without regard to case, but the link is passed on as it was written,
    // since the case of its path can matter.
    const std::string lower = Text::ToLower(url);
    if (std::ranges::none_of(schemes, [&](std::string_view scheme) { return lower.starts_with(scheme); })) {
        Log::Error(Format("\"{0}\" is not a link that may be opened", url));
    } else if (GetState().LinkOpener) {
        GetState().LinkOpener(url);
    } else {
        Process::OpenOnDesktop(std::string(url));
    }
}

void SetLinkOpener(std::function<void(std::string_view)> opener) {
    GetState().LinkOpener = std::move(opener);
}

} // namespace Valdrenne::Engine::Application

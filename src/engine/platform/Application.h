#pragma once

#include "base/Event.h"

#include <filesystem>
#include <string_view>

namespace Valdrenne::Engine {

enum class RuntimePlatform { Linux, WindowsEditor, MacEditor, Android, IPhone };

/// The numbers are stored in the player's settings.
enum class SystemLanguage {
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Spanish = 34,
    Thai = 36,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// The program as the operating system sees it. Main thread only.
namespace Application {

/// Which platform the game takes itself to be on; Linux unless set.
RuntimePlatform Platform();
void SetPlatform(RuntimePlatform platform);

/// The language of the user's locale.
SystemLanguage Language();

/// The folder for what must outlast the run. Setting it creates it, and throws `std::runtime_error` if that fails
/// or nothing can be written there.
const std::filesystem::path& DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

/// Ends the program once the current frame is over.
void Quit();
bool IsQuitting();

/// No frames run while the application is paused, which on a desktop is while it is minimised.
bool IsPaused();
void SetPaused(bool paused);

/// Raised with true on pausing and with false on resuming.
Event<bool>& OnPause();

/// The frame limit; 0 or less for none. Starts at 60.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Above 0, frames wait for the display. Starts at 0.
int VSyncCount();
void SetVSyncCount(int count);

/// Keeps the display from blanking.
void SetNeverSleep(bool neverSleep);

/// Shows a link in the user's browser or store. Links come from data, so only http, https, market and itms-apps
/// are opened; any other is refused with a line in the log.
void OpenURL(std::string_view url);

/// Replaces what `OpenURL` hands a link to, for runs that must not start a browser. Empty restores the system's.
void SetLinkOpener(std::function<void(std::string_view url)> opener);

} // namespace Application
} // namespace Valdrenne::Engine

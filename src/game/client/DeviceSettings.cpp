/*
 * Keeps the device's settings in one JSON file and applies them to the screen, the renderer, the
 * fonts and the audio mixer. `StartSettings` fixes the order: defaults, then the stored file over
 * them, then missing values filled in, then everything applied. `Settings` is the copy in memory
 * that the methods share; one that changes a value saves the whole of it at once. The UI and stage
 * volumes are the exception, as they go to the mixer and a member but not to the file.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "base/Logger.h"
#include "base/Random.h"
#include "base/Serialize.h"
#include "base/Text.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/text/Fonts.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/controls/UIString.h"
#include "game/ui/pages/UILoginPopup.h"

#include <cerrno>
#include <cmath>

namespace Valdrenne::Game {
namespace {

namespace fs = std::filesystem;

constexpr int FramesPerSecond = 60;
constexpr int SceneHeights[] = {320, 480, 520}; ///< In pixels, by quality level.
constexpr float Silence = 0.00001f;             ///< Stands in for 0, which has no logarithm.
// The review question can come from level 3 on.
constexpr int LevelsBeforeReview = 2;

fs::path SettingsFile() {
    return Application::DataFolder() / "Settings.dat";
}

/// The file may still hold the guest id, the only key to a guest's account, so it is never written over.
void SetAside(const fs::path& file) {
    // The `error_code` overloads keep file errors from throwing: a failed `exists` gives false and
    // ends the search for a name, and a failed `rename` is logged.
    std::error_code error;
    fs::path copy = file.string() + ".bad";
    // Looks for a free name: if Settings.dat.bad and Settings.dat.bad2 exist, the file becomes
    // Settings.dat.bad3.
    for (int number = 2; fs::exists(copy, error); ++number) {
        copy = Format("{0}.bad{1}", file.string(), number);
    }
    fs::rename(file, copy, error);
    Util::Logger::Error(error ? Format("{0} is unreadable and cannot be moved: {1}", file.string(), error.message())
                              : Format("{0} is unreadable and was moved to {1}", file.string(), copy.string()));
}

SystemLanguage FirstLanguage() {
    const SystemLanguage system = Application::Language();
    return system == SystemLanguage::Japanese || system == SystemLanguage::Korean ? system : SystemLanguage::English;
}

// Chinese, Japanese and Korean share code points for characters that they draw differently, so the
// language has to pick the shapes. Languages without a case here, English among them, get the
// Japanese ones.
HanForms HanFormsOf(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Korean: return HanForms::Korean;
    case SystemLanguage::ChineseSimplified: return HanForms::SimplifiedChinese;
    case SystemLanguage::ChineseTraditional: return HanForms::TraditionalChinese;
    default: return HanForms::Japanese;
    }
}

// 0 means that no login is chosen. `CheckSettings` asks again at each start while the stored value
// is 0, which it stays on platforms without a case here.
int PlatformLogin() {
    switch (Application::Platform()) {
    case RuntimePlatform::IPhone:
    case RuntimePlatform::MacEditor: return static_cast<int>(UILoginPopup::Option::Apple);
    case RuntimePlatform::Android: return static_cast<int>(UILoginPopup::Option::Google);
    default: return 0;
    }
}

void SetLevel(AudioMixer* mixer, std::string_view parameter, float linear) {
    if (mixer) {
        mixer->SetFloat(parameter, Client::ConvertVolume(linear));
    }
}

} // namespace

void Client::StartSettings() {
    InitSettings();
    LoadSettings();
    CheckSettings();
    UpdateSettings();
}

void Client::InitSettings() {
    Settings = {};
    // Made on each call; in `LoadSettings` a readable file replaces it along with the other
    // defaults.
    Settings.GuestID = SecureRandom::NewGuidWithHyphens();
    Settings.Language = static_cast<int>(FirstLanguage());
    // `UpdateSettingGrphics` takes the aspect ratio from these two, so at start-up they are read
    // before it changes the resolution.
    Width = Screen::Width();
    Height = Screen::Height();
    for (const std::string_view parameter : {"SoundVolume", "MusicVolume", "UIVolume", "StageVolume"}) {
        SetLevel(AudioMixer.get(), parameter, 1);
    }
}

void Client::LoadSettings() {
    const fs::path file = SettingsFile();
    if (auto stored = Util::Serialize::FromFile<Common::Settings>(file)) {
        Settings = std::move(*stored);
        return;
    }
    // The file exists but could not be read. It has to be moved before the save below, which
    // writes to the same path.
    if (std::error_code error; fs::exists(file, error)) {
        SetAside(file);
    }
    SaveSettings(); // The new guest id must outlast this run, whatever happens next.
}

void Client::CheckSettings() {
    if (Settings.GuestID.empty()) {
        Settings.GuestID = SecureRandom::NewGuidWithHyphens();
        SaveSettings();
    }
    if (Settings.LoginSelect == 0) {
        Settings.LoginSelect = PlatformLogin();
        SaveSettings();
    }
}

void Client::SaveSettings() {
    const fs::path file = SettingsFile();
    const std::string json = Util::Serialize::ToJson(Settings);
    // Empty JSON is not written, so it cannot replace a good file. A failed write is only logged,
    // and the change still holds in memory for this run.
    if (!json.empty() && !Files::WriteAtomically(file, std::string(Text::ByteOrderMark) + json, Files::OwnerOnly)) {
        // Read before the formatting and logging, which could change `errno`.
        const std::string reason = std::generic_category().message(errno);
        Util::Logger::Error(Format("{0} cannot be written: {1}", file.string(), reason));
    }
}

// Also gives up the stored guest id, since `InitSettings` makes a new one and the save writes it
// to the file.
void Client::ClearSettings() {
    InitSettings();
    SaveSettings();
    LoadTitleRefresh();
}

void Client::UpdateSettings() {
    UpdateSettingGrphics();
    // Set before the strings are refreshed, so that they pick up the new shapes.
    Fonts::SetHanForms(HanFormsOf(static_cast<SystemLanguage>(Settings.Language)));
    UIString::UpdateAll();
    UpdateSettingsAudio();
}

void Client::UpdateSettingGrphics() {
    // The stored level counts from 1 and the array from 0: level 3 gives index 2. A value out of
    // range, such as 0 or 7, falls back to index 0.
    const bool known = Settings.Graphics >= 1 && Settings.Graphics <= std::ssize(SceneHeights);
    const int quality = known ? Settings.Graphics - 1 : 0;
    GetService<Renderer>().SetQuality(quality);

    const int height = SceneHeights[quality];
    // The quality fixes the height, and the width follows the device's aspect ratio: 1920 x 1080
    // at level 1 gives 1920 * 320 / 1080 = 568. Multiplying first keeps the integer division from
    // losing the ratio, and `max` prevents a division by zero.
    Screen::SetResolution(Width * height / std::max(Height, 1), height, true);

    Application::SetTargetFrameRate(FramesPerSecond);
    Application::SetVSyncCount(0);
}

void Client::UpdateSettingsAudio() {
    SetLevel(AudioMixer.get(), "SoundVolume", Settings.SoundVolume);
    SetLevel(AudioMixer.get(), "MusicVolume", Settings.MusicVolume);
}

// The member pointer lets one method serve each volume field of `Settings`.
void Client::SwitchVolume(float Common::Settings::* volume, bool on) {
    Settings.*volume = on ? 1.0f : 0.0f;
    SaveSettings();
    UpdateSettingsAudio();
}

// Turns a linear volume into a mixer level: 1 gives 0, 0.5 gives about -13.9, and 0 or less uses
// `Silence` and gives about -230.
float Client::ConvertVolume(float v) {
    // The natural logarithm: the sliders fall off faster than true decibels would.
    return 20 * std::log(v > 0 ? v : Silence);
}

void Client::SetUIVolume(float volume) {
    uiVolume_ = volume;
    SetLevel(AudioMixer.get(), "UIVolume", volume);
}

void Client::SetStageVolume(float volume) {
    stageVolume_ = volume;
    SetLevel(AudioMixer.get(), "StageVolume", volume);
}

std::shared_ptr<AudioMixerGroup> Client::GetOutputAudio(std::string_view name) const {
    return AudioMixer ? AudioMixer->FindGroup(name) : nullptr;
}

void Client::SetIsBeginner(bool beginner) {
    Settings.Beginner = beginner ? 1 : 0;
    SaveSettings();
}

// Asks and records in one step: the first call for a tip saves it and gives false, later calls
// give true. An empty tip counts as seen and is not stored.
bool Client::CheckTip(std::string_view tip) {
    if (tip.empty() || std::ranges::find(Settings.Tips, tip) != Settings.Tips.end()) {
        return true;
    }
    Settings.Tips.emplace_back(tip);
    SaveSettings();
    return false;
}

void Client::ShowReviewPopup() {
    // Without a store page, a "yes" would lead nowhere.
    if (CurStageLevel <= LevelsBeforeReview || Settings.Review == 0 || !HasMarket()) {
        return;
    }
    // Cleared and saved before the box opens, so the question is not repeated, whatever the answer
    // and even if the game is closed with the box still up.
    Settings.Review = 0;
    SaveSettings();
    UIMessageBox::Show(UIMessageBox::ShowType::YesNo, GameUtil::GetString("review_msg"),
                       [this](UIMessageBox::RetType result) {
                           if (result == UIMessageBox::RetType::Yes) {
                               ShowMarket();
                           }
                       });
}

} // namespace Valdrenne::Game

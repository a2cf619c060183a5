/*
 * Checks how the client loads, repairs, saves and applies its device settings. The tests damage or
 * prepare Settings.dat in the data folder, call the client, and then compare its memory with a
 * fresh read of the file. Reading the file anew matters, because a value changed in memory alone
 * would be lost at the next start.
 */
#include "base/Serialize.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Screen.h"
#include "support/ClientTest.h"

namespace Valdrenne::Game {
namespace {

namespace fs = std::filesystem;

class DeviceSettingsTest : public Testing::ClientTest {
protected:
    Settings Stored() const { return Util::Serialize::FromFile<Settings>(file_).value_or(Settings()); }

    fs::path file_ = data_.Path() / "Settings.dat";
};

TEST_F(DeviceSettingsTest, TheFirstStartSavesAGuestIDThatOnlyItsOwnerCanRead) {
    client_->StartSettings();
    const std::string guest = client_->Settings.GuestID;
    EXPECT_EQ(guest.size(), 36U);
    EXPECT_EQ(Stored().GuestID, guest);
    EXPECT_EQ(fs::status(file_).permissions(), Files::OwnerOnly);
    // The text starts with the UTF-8 byte order mark, followed directly by the JSON object.
    EXPECT_TRUE(Files::Read(file_).value_or("").starts_with("\xEF\xBB\xBF{"));

    // Asking about a tip also marks it as seen, and the mark must survive the second
    // StartSettings.
    EXPECT_FALSE(client_->CheckTip("guard"));
    client_->StartSettings();
    EXPECT_EQ(client_->Settings.GuestID, guest);
    EXPECT_TRUE(client_->CheckTip("guard"));
}

TEST_F(DeviceSettingsTest, UnreadableFilesAreSetAsideAndNeverOverEachOther) {
    // Both texts lack their closing brace. The second must get a new name, since the first still
    // occupies .bad.
    for (const char* damaged : {R"({"GuestID": "first)", R"({"GuestID": "second)"}) {
        data_.Write("Settings.dat", damaged);
        client_->StartSettings();
        EXPECT_EQ(Stored().GuestID, client_->Settings.GuestID);
    }
    EXPECT_EQ(Files::Read(data_.Path() / "Settings.dat.bad"), R"({"GuestID": "first)");
    EXPECT_EQ(Files::Read(data_.Path() / "Settings.dat.bad2"), R"({"GuestID": "second)");
}

TEST_F(DeviceSettingsTest, AFailedWriteIsLogged) {
    // Writing a file beneath it turns Settings.dat into a folder, which cannot be written as a
    // file.
    data_.Write("Settings.dat/in-the-way", "");
    client_->SaveSettings();
    EXPECT_EQ(log_.Errors().size(), 1U);
}

TEST_F(DeviceSettingsTest, TheLoginChoiceDefaultsToThePlatformsOwn) {
    using enum RuntimePlatform;
    for (const auto& [platform, choice] : {std::pair{Android, 1}, {IPhone, 2}, {MacEditor, 2}, {Linux, 0}}) {
        Application::SetPlatform(platform);
        // The file names no guest either, so StartSettings must fill in both values and save them.
        data_.Write("Settings.dat", R"({"LoginSelect": 0})");
        client_->StartSettings();
        EXPECT_EQ(Stored().LoginSelect, choice);
        EXPECT_FALSE(Stored().GuestID.empty());
    }
}

TEST_F(DeviceSettingsTest, GraphicsAndVolumesAreApplied) {
    client_->StartSettings();
    for (const auto& [graphics, height] : {std::pair{0, 320}, {1, 320}, {2, 480}, {3, 520}, {4, 320}}) {
        client_->Settings.Graphics = graphics;
        client_->UpdateSettingGrphics();
        EXPECT_EQ(Screen::SceneSize().Height, height) << graphics;
    }
    client_->Settings.SoundVolume = 0.5f;
    client_->Settings.MusicVolume = 0;
    client_->UpdateSettingsAudio();
    // Both follow 20 times the natural logarithm: 20 · ln 0.5 is about -13.9. A volume of 0 has no
    // logarithm and gives the value for 0.00001, about -230.3.
    EXPECT_NEAR(client_->AudioMixer->GetFloat("SoundVolume").value_or(0), -13.9f, 0.1f);
    EXPECT_NEAR(client_->AudioMixer->GetFloat("MusicVolume").value_or(0), -230.3f, 0.1f);
}

TEST_F(DeviceSettingsTest, TheReviewQuestionWaitsForLevelThree) {
    client_->AssetDatas->MarketURL = "https://store.invalid/valdrenne";
    client_->CurStageLevel = 2;
    client_->ShowReviewPopup();
    // At level 2 the question stays open; at level 3 it is cleared both in memory and on disk.
    EXPECT_EQ(client_->Settings.Review, 1);
    client_->CurStageLevel = 3;
    client_->ShowReviewPopup();
    EXPECT_EQ(Stored().Review, 0);
}

} // namespace
} // namespace Valdrenne::Game

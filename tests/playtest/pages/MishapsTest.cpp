#include "base/Files.h"
#include "base/FolderLock.h"
#include "base/Format.h"
#include "engine/platform/Application.h"
#include "game/ui/GamePage.h"
#include "playtest/pages/PageRun.h"
#include "support/LogCapture.h"

#include <unistd.h>

namespace Valdrenne::Game {
namespace {

using Mishaps = Testing::PageRun;

auto Complains(const std::string& text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
}

/// Permissions do not bind root, so a test that runs as root is somebody else for a while.
class Unprivileged {
public:
    Unprivileged() { EXPECT_EQ(seteuid(user_ == 0 ? Nobody : user_), 0); }
    ~Unprivileged() { EXPECT_EQ(seteuid(user_), 0); }

private:
    static constexpr uid_t Nobody = 65534;
    uid_t user_ = geteuid();
};

TEST_F(Mishaps, AFolderOrDatabaseThatCannotBeWrittenIsRefusedAtTheStart) {
    namespace fs = std::filesystem;
    const auto readOnly = fs::perms(0555);
    const fs::path folder = data_.Path() / "ReadOnly";
    const auto openStore = [&] { const Server::Store store(data_.Path()); };
    openStore();
    fs::create_directory(folder);
    fs::permissions(folder, readOnly);
    fs::permissions(data_.Path() / Server::Store::FileName, readOnly);
    fs::permissions(data_.Path(), fs::perms::all);

    const Unprivileged user;
    EXPECT_THAT([&] { Application::SetDataFolder(folder); }, Complains("cannot be written"));
    EXPECT_THAT(openStore, Complains("cannot be written"));
}

TEST_F(Mishaps, ASecondGameOnTheSameFolderIsTurnedAway) {
    Start({});
    EXPECT_THAT([&] { const Launch second({.DataDir = data_.Path()}, Launch::Display::Offscreen); },
                Complains("already running"));
    Tap("Lobby/Status");
    ExpectServerAgrees();
}

/// A start that fails shows its sentence in the window, and quits once the player has read it. The data folder is
/// left exactly as it was. Each test quits the game, so each needs a process of its own, as `ctest` gives it.
class Refusals : public Mishaps {
protected:
    void ExpectRefused(const std::filesystem::path& folder, const std::string& sentence, bool asUser = false) {
        const auto before = Contents(data_.Path());
        {
            std::optional<Unprivileged> user;
            if (asUser) {
                user.emplace();
            }
            StartOrRefuse({.DataDir = folder});
        }
        Play("allow " + sentence + "\nuntil MessageBox/OK\nexpect MessageBox/Text " + sentence);
        EXPECT_THAT(log_.Errors(), testing::Contains(testing::EndsWith(sentence)));
        EXPECT_FALSE(Application::IsQuitting());
        Play("tap MessageBox/OK");
        EXPECT_TRUE(Application::IsQuitting());
        EXPECT_EQ(Contents(data_.Path()), before);
    }

    /// Every file below the folder, with what it holds.
    static std::map<std::filesystem::path, std::optional<std::string>> Contents(const std::filesystem::path& folder) {
        std::map<std::filesystem::path, std::optional<std::string>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            files[entry.path()] = entry.is_regular_file() ? Files::Read(entry.path()) : std::nullopt;
        }
        return files;
    }

    std::filesystem::path Database() const { return data_.Path() / Server::Store::FileName; }

    Testing::LogCapture log_;
};

TEST_F(Refusals, AFolderThatCannotBeWritten) {
    const std::filesystem::path folder = data_.Path() / "ReadOnly";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
    std::filesystem::permissions(data_.Path(), std::filesystem::perms::all);
    ExpectRefused(folder, Format("The data folder {0} cannot be written (Permission denied).", folder.string()), true);
}

TEST_F(Refusals, ADatabaseThatCannotBeWritten) {
    {
        const Server::Store store(data_.Path());
    }
    std::filesystem::permissions(Database(), std::filesystem::perms(0444));
    std::filesystem::permissions(data_.Path(), std::filesystem::perms::all);
    ExpectRefused(data_.Path(),
                  Format("The game cannot use its progress in {0}: the file cannot be written. The file is kept as it "
                         "was.",
                         Database().string()),
                  true);
}

TEST_F(Refusals, ADamagedDatabase) {
    {
        const Server::Store store(data_.Path());
    }
    const std::string sound = *Files::Read(Database());
    ASSERT_GT(sound.size(), 4096U);
    data_.Write(Server::Store::FileName, sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x'));
    ExpectRefused(data_.Path(), Format("The game cannot use its progress in {0}: database disk image is malformed. The "
                                       "file is kept as it was.",
                                       Database().string()));
}

TEST_F(Refusals, ASecondGameOnTheSameFolder) {
    const FolderLock first(data_.Path());
    ExpectRefused(data_.Path(), Format("The game is already running on the data folder {0}. Close it first, or choose "
                                       "another folder with --data-dir.",
                                       data_.Path().string()));
}

TEST_F(Mishaps, AServerRestartedAtAnyPointOfAStageLeadsBackToAWorkingGame) {
    const std::string enter = "tap World/Enter\nuntil Stage/Move\nwait 2\n";
    const std::string giveUp = "tap Stage/GoOut\nuntil MessageBox/Yes\ntap MessageBox/Yes\n";
    const std::pair<std::string, std::string> beforeAndAfter[] = {
        {"tap World/Enter", ""},
        {enter, ""},
        {enter + "tap Stage/Menu\nuntil StageMenu/Resume", ""},
        {enter + "key Escape\nuntil MessageBox/Yes", "wait 60\nkey Escape"},
        {enter + giveUp, ""},
        {enter + giveUp + "until StageEnd/OK\ntap StageEnd/OK", ""},
    };
    Start({.Gold = 70});
    for (const auto& [before, after] : beforeAndAfter) {
        SCOPED_TRACE(before);
        Play(before);
        StopServer();
        StartServerAgain();
        Play(after + "\nwait 60\nuntil MessageBox/OK 1");
        ASSERT_EQ(Text("MessageBox/Text"), GameUtil::GetString("disconnect"));
        Tap("MessageBox/OK");
        SignIn();
        ASSERT_EQ(Client().Gold(), 70);
    }

    Play(enter + "autoplay\nuntil StageEnd/OK\ntap StageEnd/OK\nuntil Lobby");
    EXPECT_GT(Client().GameData.Exp, 0);
    ExpectServerAgrees();
}

TEST_F(Mishaps, AnAnswerThatArrivesAfterItsPageHasClosedStillCounts) {
    Start({.Level = 10, .Gold = 9999, .Gem = 9999, .Items = {101}});
    const std::pair<std::string, std::string> purchases[] = {{"Status", "StatusList/[0]/Upgrade"},
                                                             {"Status", "StatusReset"},
                                                             {"Inven", "ItemUpgrade"},
                                                             {"Skill", "SkillUpgrade"}};
    for (const auto& [page, button] : purchases) {
        SCOPED_TRACE(button);
        Tap("Lobby/" + page);
        const GameData before = Client().GameData;

        // The tap ends with the frame that sends the request, and the answer needs a later one.
        Play("tap " + page + "/" + button);
        ASSERT_EQ(Client().GameData, before);
        GamePage::Instance().BackPage();
        ASSERT_FALSE(Find(page));

        Play("wait 1");
        EXPECT_NE(Client().GameData, before);
        EXPECT_FALSE(Find(page) || Find("Wait"));
        ExpectServerAgrees();
    }
}

} // namespace
} // namespace Valdrenne::Game

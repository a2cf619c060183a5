#include "ServerFixture.h"
#include "base/Config.h"
#include "base/Random.h"
#include "net/frame/InUtil.h"
#include "server/Store.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

namespace Valdrenne::Server {
namespace {

using Common::Result;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr std::string_view OneCoin = R"({"AddItems": [{"ID": 1, "Count": 1}]})";

/// The real program, killed without warning when this ends.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder) {
        const std::string program = Files::AssetsFolder() / "../bin/valdrenne-server";
        const char* arguments[] = {program.c_str(), "--port", "0", "--data-dir", dataFolder.c_str(), nullptr};
        int ends[2];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        EXPECT_EQ(pipe(ends), 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&id_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);

        FILE* output = fdopen(ends[0], "r");
        EXPECT_EQ(std::fscanf(output, "listening on 127.0.0.1:%d", &Port), 1);
        std::fclose(output);
    }

    ~ServerProcess() {
        if (id_ > 0) {
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
    }

    int Port = 0;

private:
    pid_t id_ = 0;
};

TEST_F(ServerTest, EveryAnsweredRequestSurvivesAKill) {
    Net::InUtil::SetInKey(Config::LoadInstalled().InKeyValue());
    RandomGenerator random(5);
    int answered = 0;
    int sent = 0;
    for (int round = 0; round < 15; ++round) {
        std::optional<ServerProcess> server(std::in_place, folder_.Path());
        Connection client(server->Port);
        const int gold = client.SignIn().Gold;
        ASSERT_GE(gold, answered);
        ASSERT_LE(gold, sent);
        answered = sent = gold;

        // A stream of runs that pay a coin each; the kill comes somewhere in the middle of it.
        const int killAt = gold + random.Range(1, 20);
        for (int run = 0; run < 40; ++run, ++sent) {
            Packet::StageStart::Req start;
            start.StageID = start.StageLevel = 1;
            Packet::StageClear::Req clear;
            clear.AddItems = {{.ID = 1, .Count = 1}};
            NetUtil::RequestJson(&client.Session(), start, nullptr, Common::LogLevel::Level1);
            NetUtil::RequestJson(
                &client.Session(), clear, [&](const auto& res) { answered += res.Succeeded(); },
                Common::LogLevel::Level1);
            client.Session().Update();
            std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 1500)));
            if (answered >= killAt) {
                ++sent;
                break;
            }
        }
        ASSERT_TRUE(Testing::PumpUntil([&] { client.Session().Update(); }, [&] { return answered >= killAt; }));
        server.reset();
        client.Session().Update();
    }
}

TEST_F(ServerTest, AFullDiskAnswersErrorAndLosesNothing) {
    const Testing::LogCapture log;
    const LocalServer server(Options());
    Connection client(server.Port());
    client.SignIn("the-secret-id");
    client.Earn(OneCoin);
    client.Ask<Packet::StageStart>(R"({"StageID": 1, "StageLevel": 1})");

    // No file may grow beyond its first byte.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{1, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const Result result = client.Ask<Packet::StageClear>(OneCoin).ResCode;
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(result, Result::Error);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(client.Ask<Packet::StageClear>(OneCoin).GameData->Gold, 2);

    EXPECT_THAT(log.Infos(), Not(testing::Contains(HasSubstr("the-secret-id"))));
    for (const auto& file : std::filesystem::directory_iterator(folder_.Path())) {
        EXPECT_THAT(*Files::Read(file.path()), Not(HasSubstr("the-secret-id")));
    }
}

TEST_F(ServerTest, AnUnusableDatabaseOrPortStopsTheStartAndTouchesNothing) {
    const std::filesystem::path file = folder_.Path() / Store::FileName;
    const auto expectRefusal = [&](const ServerOptions& options, std::string_view reason) {
        const auto before = Files::Read(file);
        EXPECT_THAT([&] { LocalServer server(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        EXPECT_EQ(Files::Read(file), before);
    };

    {
        const LocalServer running(Options());
        Connection(running.Port()).SignIn();
        ServerOptions samePort = Options();
        samePort.Port = running.Port();
        expectRefusal(samePort, "in use");
    }
    const std::string sound = *Files::Read(file);

    Database(file).Run("PRAGMA user_version = 99");
    expectRefusal(Options(), "newer version");
    folder_.Write(Store::FileName, sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x'));
    expectRefusal(Options(), Store::FileName);
    folder_.Write(Store::FileName, "These are somebody's notes, and long enough to pass for a header.");
    expectRefusal(Options(), "not a database");
}

} // namespace
} // namespace Valdrenne::Server

/*
 * Runs the client's table patch against local web servers and checks which tables come from the
 * store and which from the built-in files. Most tests alter files_, call Patch, and look at the
 * tables and the error log; Patch makes the checks common to them all. A file that fails must fall
 * back alone, whereas a store that does not answer must be given up after one request. The last
 * test needs such stores and therefore drives the patch routine itself.
 */
#include "base/Clock.h"
#include "base/Crypto.h"
#include "game/rules/GameUtil.h"
#include "support/ClientTest.h"
#include "support/Loopback.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

#include <set>

namespace Valdrenne::Game {
namespace {

/// A store that offers the built-in files, until a test changes them.
class TablePatchTest : public Testing::ClientTest {
protected:
    TablePatchTest() {
        for (const Client::TableName& file : client_->TableNames) {
            files_[file.Name] = Client::LoadAsset<TextAsset>("Table", file.Name)->Text;
        }
        // One row that the built-in table lacks, so a count of 1 and the value "winter" prove that
        // the patch was applied.
        files_["TableConst"] = R"([{"ID": "Season", "Value": "winter"}])";
    }

    // Serves files_ and runs the patch to its end. Tests must finish their changes first, because
    // the handler reads the maps while the server is running.
    void Patch() {
        store_.Get(R"(/Valdrenne/Tables/(\w+)\.txt)",
                   [this](const httplib::Request& request, httplib::Response& answer) {
                       const auto file = files_.find(request.matches[1]);
                       answer.status = file != files_.end() ? 200 : 404;
                       // The body of a 404 is a valid empty table. A client that ignored the
                       // status would accept it and lose its rows.
                       answer.body = file != files_.end() ? file->second : "[]";
                       if (cutOff_.contains(request.matches[1])) {
                           // Half of it is sent, then the connection is closed.
                           const std::size_t size = answer.body.size();
                           // The full size is announced but half is sent. The second call has an
                           // offset above 0 and returns false, which makes the server drop the
                           // connection.
                           std::string half = std::exchange(answer.body, {}).substr(0, size / 2);
                           answer.set_content_provider(
                               size, "text/plain",
                               [half = std::move(half)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                   return offset == 0 && sink.write(half.data(), half.size());
                               });
                       }
                   });
        store_.Start();
        client_->TablePatchURL = store_.Url("/Valdrenne/Tables/{0}.txt");
        const RoutineHandle patch = client_->StartRoutine(client_->TablePatchProc());
        // Frames of zero length let the routine poll while real time passes for the download.
        EXPECT_TRUE(Testing::PumpUntil([this] { RunFrames(1, 0); }, [&] { return !patch.IsRunning(); }));
        EXPECT_EQ(GameUtil::GetConstValue("Season"), "winter");
        EXPECT_EQ(tables_.TableConst.Count(), 1);
        // The store's rows must replace the old ones: adding to them would raise this count.
        EXPECT_EQ(tables_.TableValue.Count(), values_);
    }

    std::map<std::string, std::string> files_;
    std::set<std::string> cutOff_; ///< Files that break off half way.
    // Declared after the maps that its handler reads, and so destroyed before them.
    Testing::WebServer<> store_;
    // Counted before a patch can touch the tables, as the measure for what must be left when one
    // fails.
    const int consts_ = tables_.TableConst.Count();
    const int values_ = tables_.TableValue.Count();
};

TEST_F(TablePatchTest, PlainFilesReplaceTheRows) {
    // A byte order mark in front of the JSON must not make the file unreadable.
    files_["TableConst"].insert(0, "\xEF\xBB\xBF");
    Patch();
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(TablePatchTest, EncryptedFilesAreDecrypted) {
    client_->TableEncrypt = true;
    for (auto& [name, text] : files_) {
        // The files are encrypted with the client's own key, so decryption must give back the same
        // texts.
        text = Util::Crypto::DesEncrypt(text, client_->TABLE_KEY);
    }
    Patch();
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(TablePatchTest, TheBuiltInFileStandsInForOneThatFails) {
    // Three ways to fail: a file that is missing, one cut off inside its JSON, and one that is
    // empty.
    files_.erase("TableSkillValue");
    files_["TableItemValue"].resize(200);
    files_["TableMonsterValue"].clear();
    Patch();
    EXPECT_EQ(log_.Errors().size(), 4U); // One for each file, and the reason why one cannot be parsed.
}

TEST_F(TablePatchTest, AFileTheStoreDoesNotHoldLeavesTheLaterFilesPatched) {
    files_.erase("TableServer");
    std::string& strings = files_["TableString"];
    const std::string old = "The Sunken Crypt";
    // The built-in text must contain the old name, because replace throws if find returns npos.
    strings.replace(strings.find(old), old.size(), "The Drowned Crypt");
    Patch();
    const TableStage::Row crypt = tables_.TableStage.Get(1);
    ASSERT_TRUE(crypt);
    // The new name is read by way of the stage's row, which shows that the patched strings work
    // together with the other tables.
    EXPECT_THAT(GameUtil::GetStageText(*crypt, 1), testing::HasSubstr("The Drowned Crypt"));
    EXPECT_GT(tables_.TableServer.Count(), 0);
    EXPECT_THAT(log_.Errors(), testing::ElementsAre(testing::HasSubstr("TableServer could not be downloaded")));
}

TEST_F(TablePatchTest, AFileThatIsCutOffOrTooLargeFallsBackAloneAndTheRestArePatched) {
    cutOff_ = {"TableServer"};
    // That is 16,777,217 blanks, one byte more than 16 MiB, so the file is refused for its size
    // before its content matters.
    files_["TableStage"] = std::string((16 << 20) + 1, ' ');
    std::string& strings = files_["TableString"];
    const std::string old = "The Sunken Crypt";
    strings.replace(strings.find(old), old.size(), "The Drowned Crypt");
    Patch();
    EXPECT_EQ(tables_.TableString.Get("stage_crypt")->English, "The Drowned Crypt");
    EXPECT_GT(tables_.TableServer.Count(), 0);
    EXPECT_GT(tables_.TableStage.Count(), 0);
    EXPECT_THAT(log_.Errors(), testing::ElementsAre(testing::HasSubstr("TableServer could not be downloaded"),
                                                    testing::HasSubstr("TableStage could not be downloaded (The "
                                                                       "answer is too large); the built-in file")));
}

TEST_F(TablePatchTest, AFileThatBreaksOffLeavesNoneOfItsRows) {
    // The first row is good and the second has no ID. The good one must go too, or the table would
    // mix half a patch with built-in rows.
    files_["TableStringServer"] = R"([{"ID": "stray", "English": "Left behind"}, {"English": "No key"}])";
    Patch();
    EXPECT_FALSE(tables_.TableString.Get("stray"));
}

TEST_F(TablePatchTest, AStoreThatFailsIsAskedOnceAndHoldsTheTitleBriefly) {
    // One that takes the request and never answers, and one that hangs up at once.
    std::atomic<int> requests = 0;
    std::atomic<bool> done = false;
    Testing::WebServer<> silent;
    silent.Get(".*", [&](const httplib::Request&, httplib::Response&) {
        ++requests;
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    silent.Start();
    const Testing::RawSocket rude = Testing::RawSocket::Listen();
    const auto hangUp = [&] {
        // Each caller is counted and then dropped at the end of the pass, which closes the
        // connection unanswered.
        while (const Testing::RawSocket caller = rude.Accept()) {
            ++requests;
        }
    };
    const std::pair<std::string, std::function<void()>> stores[] = {
        {silent.Url("/Valdrenne/Tables/{0}.txt"), [] {}},
        {"http://127.0.0.1:" + std::to_string(rude.Port()) + "/Valdrenne/Tables/{0}.txt", hangUp},
    };

    for (const auto& [url, serve] : stores) {
        SCOPED_TRACE(url);
        requests = 0;
        log_.Clear();
        client_->TablePatchURL = url;
        const std::int64_t start = Clock::Monotonic();
        const RoutineHandle patch = client_->StartRoutine(client_->TablePatchProc());
        EXPECT_TRUE(Testing::PumpUntil(
            [&] {
                // The rude store has no thread, so its callers are served between frames.
                serve();
                RunFrames(1, 0.1);
            },
            [&] { return !patch.IsRunning(); }));

        // Measured on the real clock, as this is how long a player would wait at the title.
        EXPECT_LE(Clock::ToSeconds(Clock::Monotonic() - start), 5.2);
        // No answer at all ends the patch for the remaining files, unlike a 404 or a broken
        // download, which costs one file.
        EXPECT_EQ(requests, 1);
        EXPECT_THAT(log_.Errors(), testing::ElementsAre(testing::HasSubstr("TableConst could not be downloaded")));
        EXPECT_EQ(tables_.TableConst.Count(), consts_);
        EXPECT_EQ(tables_.TableValue.Count(), values_);
    }
    // Releases the handler that is still waiting; the silent server could not shut down while it
    // loops.
    done = true;
}

} // namespace
} // namespace Valdrenne::Game

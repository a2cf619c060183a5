#include "base/Crypto.h"
#include "game/rules/GameUtil.h"
#include "support/ClientTest.h"
#include "support/Loopback.h"
#include "support/WebServer.h"

namespace Valdrenne::Game {
namespace {

/// A store that offers the built-in files, until a test changes them.
class TablePatchTest : public Testing::ClientTest {
protected:
    TablePatchTest() {
        for (const Client::TableName& file : client_->TableNames) {
            files_[file.Name] = Client::LoadAsset<TextAsset>("Table", file.Name)->Text;
        }
        files_["TableConst"] = R"([{"ID": "Season", "Value": "winter"}])";
    }

    void Patch() {
        store_.Get(R"(/Valdrenne/Tables/(\w+)\.txt)",
                   [this](const httplib::Request& request, httplib::Response& answer) {
                       const auto file = files_.find(request.matches[1]);
                       answer.status = file != files_.end() ? 200 : 404;
                       answer.body = file != files_.end() ? file->second : "[]";
                   });
        store_.Start();
        client_->TablePatchURL = store_.Url("/Valdrenne/Tables/{0}.txt");
        const RoutineHandle patch = client_->StartRoutine(client_->TablePatchProc());
        EXPECT_TRUE(Testing::PumpUntil([this] { RunFrames(1, 0); }, [&] { return !patch.IsRunning(); }));
        EXPECT_EQ(GameUtil::GetConstValue("Season"), "winter");
        EXPECT_EQ(tables_.TableConst.Count(), 1);
        EXPECT_EQ(tables_.TableValue.Count(), values_);
    }

    std::map<std::string, std::string> files_;
    Testing::WebServer<> store_;
    const int values_ = tables_.TableValue.Count();
};

TEST_F(TablePatchTest, PlainFilesReplaceTheRows) {
    files_["TableConst"].insert(0, "\xEF\xBB\xBF");
    Patch();
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(TablePatchTest, EncryptedFilesAreDecrypted) {
    client_->TableEncrypt = true;
    for (auto& [name, text] : files_) {
        text = Util::Crypto::DesEncrypt(text, client_->TABLE_KEY);
    }
    Patch();
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(TablePatchTest, TheBuiltInFileStandsInForOneThatFails) {
    files_.erase("TableSkillValue");
    files_["TableItemValue"].resize(200);
    files_["TableMonsterValue"].clear();
    Patch();
    EXPECT_EQ(log_.Errors().size(), 4U); // One for each file, and the reason why one cannot be parsed.
}

TEST_F(TablePatchTest, AFileThatBreaksOffLeavesNoneOfItsRows) {
    files_["TableStringServer"] = R"([{"ID": "stray", "English": "Left behind"}, {"English": "No key"}])";
    Patch();
    EXPECT_FALSE(tables_.TableString.Get("stray"));
}

} // namespace
} // namespace Valdrenne::Game

#include "ServerFixture.h"
#include "base/Clock.h"
#include "common/rules/Rules.h"

namespace Valdrenne::Server {
namespace {

using namespace Common;
using namespace Packet;

Result ResultOf(std::string_view answer) {
    return NetUtil::JsonDec<ResBaseJson>(answer).value().ResCode;
}

TEST_F(ServerTest, APlayersLifeSurvivesARestart) {
    ManualClock clock;
    GameData last;
    {
        const LocalServer server(Options());
        Connection client(server.Port());
        const GameData fresh = client.SignIn();
        ASSERT_EQ(fresh.Items.size(), 2u);
        EXPECT_EQ(fresh.Items[0].Slot, SlotID::Weapon);
        EXPECT_EQ(fresh.Items[1].Slot, SlotID::Shield);
        EXPECT_FALSE(fresh.Items[0].Values.empty());
        EXPECT_EQ(fresh.Skills, (std::vector<SkillData>{{101, SlotID::Attack1, 0, 0}}));
        EXPECT_EQ(fresh.Status.size(), 5u);

        client.Ask<StageStart>(R"({"StageID": 1, "StageLevel": 4})");
        const GameData rich = *client
                                   .Ask<StageClear>(R"({"Clear": 0, "AddExp": 200, "AddItems": [
            {"ID": 1, "Count": 500}, {"ID": 2, "Count": 60}, {"ID": 9999}, {"ID": 101},
            {"ID": 102, "UID": 1, "Level": 9, "Slot": 11, "Values": [{"Value": 1, "Base": 25}]}]})")
                                   .GameData;
        EXPECT_EQ(rich.Level, 4);
        EXPECT_EQ(rich.Stages, (std::vector<StageData>{{1, 3}}));
        ASSERT_EQ(rich.Items.size(), 4u);
        EXPECT_EQ(rich.Items[3], (ItemData{4, 102, 1, SlotID::None, 0, {{ValueType::Attack, 25}}, 1}));
        EXPECT_EQ(client.Earn(R"({"Clear": 1})").GameData->Stages, rich.Stages);

        EXPECT_EQ(client.Ask<LevelUpgrade>(R"({"StatusID": 1})").Status->at(0).Level, 1);
        const auto reset = client.Ask<ResetLevelUpgrade>();
        EXPECT_EQ(reset.Status, fresh.Status);
        EXPECT_EQ(reset.Gem, 50);

        EXPECT_EQ(client.Ask<SkillUnlock>(R"({"SkillID": 103})").Gem, 44);
        EXPECT_EQ(client.Ask<SkillUpgrade>(R"({"SkillID": 103})").Gem, 42);
        client.Ask<SkillUse>(R"({"SkillID": 103, "SlotID": 102})");
        // The default skill fits the first slot only, so it cannot move to the one that comes free.
        const auto use = client.Ask<SkillUse>(R"({"SkillID": 103, "SlotID": 101})");
        EXPECT_EQ(std::tuple(use.SkillA, use.SlotA, use.SkillB, use.SlotB),
                  std::tuple(103, SlotID::Attack1, 101, SlotID::None));

        const auto equip = client.Ask<ItemEquip>(R"({"ItemUID": 4})");
        EXPECT_EQ(std::tuple(equip.ItemA, equip.SlotA, equip.ItemB, equip.SlotB),
                  std::tuple(4, SlotID::Weapon, 1, SlotID::None));
        EXPECT_EQ(client.Ask<ItemUpgrade>(R"({"ItemUID": 4})").Gold, 460);
        EXPECT_EQ(client.Ask<ItemSell>(R"({"ItemUID": 1})").Gold, 466);
        EXPECT_TRUE(client.Ask<ItemNewClear>().Succeeded());
        EXPECT_TRUE(client.Ask<Suggestions>(R"({"Msg": "더 많은 검"})").Succeeded());
        EXPECT_TRUE(client.Ask<GetSuggestions>().Succeeded());

        last = client.SignIn();
        EXPECT_EQ(last.Items.size(), 3u);
        EXPECT_EQ(last.Items[2].New, 0);
        client.Ask<SaveGame>(R"({"Num": 2})");
        EXPECT_EQ(client.Ask<NewGame>().GameData, fresh);
        clock.ShiftCalendar(90);
        const auto slots = client.Ask<GetSaveGames>();
        EXPECT_EQ(slots.SaveGameData1, SaveGameData{});
        EXPECT_EQ(slots.SaveGameData2, (SaveGameData{4, 90 * Clock::TicksPerSecond}));
        EXPECT_EQ(client.Ask<LoadGame>(R"({"Num": 2})").GameData, last);
    }
    const LocalServer restarted(Options());
    EXPECT_EQ(Connection(restarted.Port()).SignIn(), last);
}

TEST_F(ServerTest, RefusalsChangeNothing) {
    const LocalServer server(Options());
    Connection client(server.Port());
    EXPECT_EQ(client.Ask<NewGame>().ResCode, Result::Permissions);
    client.SignIn();
    client.Earn(
        R"({"AddExp": 30, "AddItems": [{"ID": 1, "Count": 300}, {"ID": 2, "Count": 5}, {"ID": 105}, {"ID": 301}]})");
    client.Ask<LevelUpgrade>(R"({"StatusID": 1})");
    for (int level = 0; level < 5; ++level) {
        ASSERT_TRUE(client.Ask<ItemUpgrade>(R"({"ItemUID": 1})").Succeeded());
    }
    const GameData before = client.SignIn();

    const std::pair<std::string_view, Result> cases[] = {
        {R"({"PID": "Auth", "VersionCode": "0.9", "ID": "x"})", Result::InvalidVersion},
        {R"({"PID": "Auth", "VersionCode": "1.0.0", "ID": ""})", Result::InvalidParam},
        {R"({"PID": "Teleport"})", Result::NotProc},
        {R"({"PID": "Cheat"})", Result::Permissions},
        {R"({"PID": "StageClear", "AddExp": 5})", Result::NoData},
        {R"({"PID": "StageStart", "StageID": 7, "StageLevel": 1})", Result::NoData},
        {R"({"PID": "StageStart", "StageID": 2, "StageLevel": 1})", Result::NotEnough},
        {R"({"PID": "StageStart", "StageID": 1, "StageLevel": 9})", Result::OutRangeValue},
        {R"({"PID": "StageStart", "StageID": 1, "StageLevel": 2})", Result::Success},
        {R"({"PID": "StageClear", "AddExp": -1})", Result::InvalidParam},
        {R"({"PID": "StageClear", "AddExp": 9, "AddItems": [{"ID": 101}, {"ID": 1, "Count": -1}]})",
         Result::InvalidParam},
        {R"({"PID": "LevelUpgrade", "StatusID": 1})", Result::NotEnough},
        {R"({"PID": "LevelUpgrade", "StatusID": 6})", Result::NoData},
        {R"({"PID": "ResetLevelUpgrade"})", Result::NotEnough},
        {R"({"PID": "SkillUnlock", "SkillID": 101})", Result::InvalidParam},
        {R"({"PID": "SkillUnlock", "SkillID": 103})", Result::NotEnough},
        {R"({"PID": "SkillUnlock", "SkillID": 1})", Result::NoData},
        {R"({"PID": "SkillUpgrade", "SkillID": 103})", Result::InvalidParam},
        {R"({"PID": "SkillUse", "SkillID": 103, "SlotID": 102})", Result::InvalidParam},
        {R"({"PID": "SkillUse", "SkillID": 101, "SlotID": 102})", Result::InvalidParam},
        {R"({"PID": "ItemSell", "ItemUID": 1})", Result::InvalidParam},
        {R"({"PID": "ItemSell", "ItemUID": 99})", Result::NoData},
        {R"({"PID": "ItemUpgrade", "ItemUID": 1})", Result::OutRangeValue},
        {R"({"PID": "ItemUpgrade", "ItemUID": 4})", Result::NotEnough},
        {R"({"PID": "ItemEquip", "ItemUID": 1})", Result::InvalidParam},
        {R"({"PID": "ItemEquip", "ItemUID": 3})", Result::NotEnough},
        {R"({"PID": "SaveGame", "Num": 4})", Result::OutRangeValue},
        {R"({"PID": "LoadGame", "Num": 1})", Result::NoData},
    };
    for (const auto& [request, result] : cases) {
        EXPECT_EQ(ResultOf(client.AskText(request)), result) << request;
        EXPECT_EQ(client.SignIn(), before) << request;
    }
}

TEST_F(ServerTest, ASkillNeedsItsParentWhateverTheGems) {
    ServerOptions options = Options();
    options.Dev = true;
    const LocalServer server(options);
    Connection client(server.Port());
    client.SignIn();
    client.Ask<Cheat>(R"({"Mode": 0})");
    EXPECT_EQ(client.Ask<SkillUnlock>(R"({"SkillID": 102})").ResCode, Result::NotEnough);
    client.Ask<Cheat>(R"({"Mode": 1})");
    EXPECT_EQ(client.Ask<SkillUnlock>(R"({"SkillID": 106})").ResCode, Result::NotEnough);
    EXPECT_TRUE(client.Ask<SkillUnlock>(R"({"SkillID": 102})").Succeeded());
    EXPECT_TRUE(client.Ask<SkillUnlock>(R"({"SkillID": 106})").Succeeded());
}

TEST_F(ServerTest, TwoConnectionsShareOneRecordAndSumsStopAtTheirLimits) {
    const LocalServer server(Options());
    Connection first(server.Port());
    Connection second(server.Port());
    first.SignIn();
    second.SignIn();
    constexpr std::string_view Fortune = R"({"AddExp": 2147483647, "AddItems": [{"ID": 1, "Count": 2000000000}]})";
    first.Earn(Fortune);
    const GameData data = *second.Earn(Fortune).GameData;
    EXPECT_EQ(data.Gold, std::numeric_limits<int>::max());
    EXPECT_EQ(data.Level, 30);
    EXPECT_EQ(data.Exp, 8990);
    EXPECT_EQ(first.Ask<StageClear>().ResCode, Result::NoData);
}

TEST_F(ServerTest, HostileTextsAreRefusedWhileOthersAreServed) {
    const LocalServer server(Options());
    Connection attacker(server.Port());
    Connection bystander(server.Port());
    const GameData before = bystander.SignIn("bystander");
    EXPECT_EQ(attacker.SignIn("'; DROP TABLE players; --"), before);

    const std::string texts[] = {
        "null",
        "[]",
        "{",
        "\xFF\xFE",
        R"({"PID": 5})",
        R"({"PID": "ItemSell", "ItemUID": "1 OR 1=1"})",
        R"({"PID": "SaveGame", "Num": 1e400})",
        R"({"PID": "StageStart", "StageID": 99999999999999999999})",
        R"({"PID": "StageClear", "AddItems": [null]})",
        std::string(1 << 20, '['),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(ResultOf(attacker.AskText(text)), Result::InvalidParam) << text.substr(0, 60);
        EXPECT_EQ(bystander.SignIn("bystander"), before);
    }
}

TEST_F(ServerTest, APeerThatConnectsTwiceIsStillAnsweredOnce) {
    const LocalServer server(Options());
    Testing::RawPeer peer(Testing::RawSocket::Connect(server.Port()), [] {});
    using enum Net::PacketType;
    for (const int pid : {1, 2}) {
        peer.Send(Testing::PacketOf(pid, Request, Net::PacketCode::Connect));
    }
    const auto ask = [&](int pid) {
        peer.Send(Testing::PacketOf(pid, Request, Net::PacketCode::Request, 1,
                                    R"({"PID":"Auth","VersionCode":"1.0.0","ID":"twice"})"));
    };
    ask(3);
    ask(4);
    // Answers to one batch go out together, so any second answer to 3 comes before the first to 4.
    std::vector<int> answered;
    while (answered.empty() || answered.back() != 4) {
        const Net::Packet packet = peer.Next();
        if (packet.Header.Type == Response) {
            answered.push_back(packet.Header.PID);
        }
    }
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Rules, PricesLevelsAndOptionsFollowTheTables) {
    Tables tables;
    tables.TableItem.Load(R"([{"ID": 7, "Price": 100, "OptionID": 3, "OptionCount": 2}])");
    tables.TableSkill.Load(R"([{"ID": 7, "Price": 50}])");
    tables.TableLevel.Load(R"([{"Level": 1}, {"Level": 2, "ExpTotal": 100}, {"Level": 3, "ExpTotal": 300}])");
    tables.TableValue.Load(R"([{"Type": "Item", "ID": 7, "Value": 1, "Base": 10, "Add": 2},
                               {"Type": "Option", "ID": 3, "Value": 1, "Base": 4, "Add": 1}])");
    EXPECT_EQ(Rules::GetSellPrice(tables, {.ID = 7}), 33);
    EXPECT_EQ(Rules::GetSellPrice(tables, {.ID = 7, .Level = 2}), 100);
    EXPECT_EQ(Rules::GetSellPrice(tables, {.ID = 8}), 1);
    EXPECT_EQ(Rules::GetUnlockPrice(tables, {.ID = 7}), 150);
    EXPECT_EQ(std::tuple(Rules::GetLevel(tables, -1), Rules::GetLevel(tables, 99), Rules::GetLevel(tables, 100)),
              std::tuple(0, 1, 2));

    ItemData item{.ID = 7};
    RandomGenerator random(1);
    Rules::SetItemOption(tables, item, random);
    EXPECT_EQ(item.Values, (std::vector<ValueData>{{ValueType::Attack, 18, 4, false}}));
}

} // namespace
} // namespace Valdrenne::Server

/*
 * Fixes the JSON form of the player record, the settings and the packet messages by comparing them
 * with lines written out by hand. Records pass through JsonEnc and JsonDec in both directions,
 * because a member can be written properly and still be missed on reading. The tests for single
 * records compare exact text, while the large message table first sorts members by name so that
 * their order does not matter. A change of a member's name, type or default shows up here, and
 * would also change what is stored or exchanged.
 */
#include "common/NetUtil.h"
#include "common/packet/Packet.h"
#include "common/records/Settings.h"

#include <gtest/gtest.h>

namespace Valdrenne::Common {
namespace {

using NetUtil::JsonDec;
using NetUtil::JsonEnc;

// The text is read and written again and must come back character for character, so the order of
// members counts here. The Date is too large for a double to hold exactly: its last digit would be
// lost if the number passed through one.
TEST(Records, ThePlayerRecordHasTheFormThatServersExpect) {
    const std::string text = R"({"Date":638000000000000001,"Beginner":0,"Tips":["a"],"Level":2,"Exp":3,)"
                             R"("StatusPoint":4,"Gold":5,"Gem":6,"Stages":[{"ID":7,"Level":8}],)"
                             R"("Status":[{"ID":9,"Level":10}],"Skills":[{"ID":11,"Slot":102,"Level":12,"Lock":0}],)"
                             R"("Items":[{"UID":13,"ID":14,"Count":15,"Slot":11,"Level":16,)"
                             R"("Values":[{"Value":9,"Base":17,"Add":18,"Option":true}],"New":0}]})";
    const GameData data = JsonDec<GameData>(text).value();
    // Enums travel as numbers: 102 is read as Attack2 and 9 as NoDodge. Renumbering either enum
    // would change the meaning of records already written.
    EXPECT_EQ(data.Skills.at(0).Slot, SlotID::Attack2);
    EXPECT_EQ(data.Items.at(0).Values.at(0), (ValueData{ValueType::NoDodge, 17, 18, true}));
    EXPECT_EQ(JsonEnc(data), text);
}

// Names match without regard to case, so "gold" sets Gold. A null list stays empty, an unknown
// member is skipped, and an empty object still adds an element with its own defaults: Lock 1 for a
// skill and New 1 for an item. Level starts at 1.
TEST(Records, MembersThatAreLeftOutKeepTheirDefaults) {
    const GameData data = JsonDec<GameData>(R"({"gold":5,"Tips":null,"Items":[{}],"Skills":[{}],"Other":1})").value();
    EXPECT_EQ(data, (GameData{.Level = 1, .Gold = 5, .Skills = {{.Lock = 1}}, .Items = {{.New = 1}}}));
}

TEST(Records, SettingsKeepTheirStoredForm) {
    Settings settings;
    settings.Layouts.push_back({.Name = "Stick", .Position = PVector3(1.5f, 2.5f, 3.5f)});
    const Json json = Json::Parse(JsonEnc(settings));
    // The number has to be written as 0.1, without stray digits from rounding.
    EXPECT_EQ(json.Find("DeadZone")->ToText(), "0.1");
    EXPECT_EQ(json.Find("Layouts")->AsArray().at(0).Find("Position")->ToText(), R"({"x":1.5,"y":2.5,"z":3.5})");
    // Reading the stored text and writing it again must change nothing, or settings would drift
    // with each load and save.
    EXPECT_EQ(JsonEnc(JsonDec<Settings>(json.ToText()).value()), json.ToText());
}

TEST(Records, TheControlSizeSliderRunsFromHalfToDouble) {
    // The slider has two straight halves that meet at 1: from 0 to 0.5 the scale grows from 0.5 to
    // 1, and from 0.5 to 1 it grows from 1 to 2. So 0.25 gives 0.75 and 0.75 gives 1.5. Values
    // outside the range are held at the ends, -3 at 0.5 and 9 at 2.
    const std::pair<float, float> cases[]{{-3, 0.5f}, {0, 0.5f}, {0.25f, 0.75f}, {0.5f, 1}, {0.75f, 1.5f}, {9, 2}};
    for (const auto& [slider, scale] : cases) {
        EXPECT_EQ(Settings::CalcControlSize(slider), (Vector3{scale, scale, scale})) << slider;
    }
}

// The PID comes from the message type, so a sender cannot forget it, and a message without other
// members still has it. Letters outside ASCII are written as they are, not as escapes.
TEST(Messages, CarryTheirNameWithoutBeingTold) {
    EXPECT_EQ(JsonEnc(Packet::ItemUpgrade::Req{.ItemUID = 7}), R"({"PID":"ItemUpgrade","ItemUID":7})");
    EXPECT_EQ(JsonEnc(Packet::NewGame::Req()), R"({"PID":"NewGame"})");
    EXPECT_EQ(JsonEnc(Packet::ServerMsg::Not{.Msg = "é"}), R"({"PID":"ServerMsg","Msg":"é"})");
}

/// Objects with their members in name order, at every depth, since a peer may write them in any order.
Json Sorted(Json json) {
    if (json.IsObject()) {
        Json::Object& members = json.AsObject();
        for (Json::Member& member : members) {
            // The inner value is sorted before its parent, moved out and put back, so deep records
            // are not copied at each level.
            member.Value = Sorted(std::move(member.Value));
        }
        std::ranges::sort(members, {}, &Json::Member::Name);
    } else if (json.IsArray()) {
        // Items keep their places, because the order of a list is part of its meaning; only the
        // objects inside them are sorted.
        for (Json& item : json.AsArray()) {
            item = Sorted(std::move(item));
        }
    }
    return json;
}

// One message in three texts, all with sorted members, so that records of different types fit into
// one array. Written goes wrong if a member is lost or renamed on writing. ReadBack goes wrong if
// a member is not taken up on reading, since its default then appears instead; that can be seen
// only where the expected value differs from the default. Name is a view and needs text that
// outlives it, such as a literal.
struct Wire {
    std::string_view Name;
    std::string Written;  ///< What the record was written as.
    std::string ReadBack; ///< The expected line, read into the record and written again.
    std::string Expected;

    template <class Record>
    static Wire Of(std::string_view name, const Record& record, std::string_view line) {
        // A line that cannot be decoded becomes the word "unreadable", which matches no expected
        // JSON, so the failure is reported under the message's name instead of ending the test
        // with an exception.
        const std::optional<Record> read = JsonDec<Record>(line);
        return {name, Sorted(Json::Parse(JsonEnc(record))).ToText(),
                read ? Sorted(Json::Parse(JsonEnc(*read))).ToText() : "unreadable", Sorted(Json::Parse(line)).ToText()};
    }
};

TEST(Messages, EveryRecordHasTheFormThatOtherProgramsExpect) {
    using namespace Packet;
    // The numbers mostly differ from one another so that two members that were swapped would show.
    // Lock and New are 0 because their default is 1, and a member that was not read would
    // otherwise go unnoticed.
    const GameData game{.Date = 638000000000000001,
                        .Beginner = 0,
                        .Tips = {"t"},
                        .Level = 2,
                        .Exp = 3,
                        .StatusPoint = 4,
                        .Gold = 5,
                        .Gem = 6,
                        .Stages = {{7, 8}},
                        .Status = {{9, 10}},
                        .Skills = {{11, SlotID::Attack2, 12, 0}},
                        .Items = {{13, 14, 15, SlotID::Weapon, 16, {{ValueType::NoDodge, 17, 18, true}}, 0}}};
    const std::string gameLine =
        R"({"Date":638000000000000001,"Beginner":0,"Tips":["t"],"Level":2,"Exp":3,"StatusPoint":4,)"
        R"("Gold":5,"Gem":6,"Stages":[{"ID":7,"Level":8}],"Status":[{"ID":9,"Level":10}],)"
        R"("Skills":[{"ID":11,"Slot":102,"Level":12,"Lock":0}],)"
        R"("Items":[{"UID":13,"ID":14,"Count":15,"Slot":11,"Level":16,)"
        R"("Values":[{"Value":9,"Base":17,"Add":18,"Option":true}],"New":0}]})";
    // Wraps the player record in a reply. The text in `before` has to end with a comma, as in
    // "ResCode":0, because the GameData member follows it directly.
    const auto withGame = [&](const std::string& before) { return "{" + before + R"("GameData":)" + gameLine + "}"; };
    // Slot, Level and New are left out here but appear in the expected line as 0, 0 and 1: members
    // at their default are written too.
    const ItemData taken{.UID = 0, .ID = 101, .Count = 1, .Values = {{ValueType::Attack, 25}}};
    const std::string takenLine =
        R"({"UID":0,"ID":101,"Count":1,"Slot":0,"Level":0,"Values":[{"Value":1,"Base":25,"Add":0,"Option":false}],)"
        R"("New":1})";

    // ResCode is not set in this or the following replies, and is expected as 0, the code for
    // success.
    Auth::Res signedIn;
    signedIn.ServerTimeNow = 639000000000000002;
    signedIn.GameData = game;
    const std::string signedInLine = withGame(R"("ResCode":0,"ServerTimeNow":639000000000000002,)");
    Cheat::Res cheated;
    cheated.GameData = game;
    NewGame::Res begun;
    begun.GameData = game;
    LoadGame::Res loaded;
    loaded.GameData = game;
    StageClear::Res cleared;
    cleared.GameData = game;
    // The three saves hold the numbers 1 to 6, so a save put under the wrong name cannot pass.
    GetSaveGames::Res slots;
    slots.SaveGameData1 = SaveGameData{1, 2};
    slots.SaveGameData2 = SaveGameData{3, 4};
    slots.SaveGameData3 = SaveGameData{5, 6};
    LevelUpgrade::Res raised;
    raised.Status = {{3, 1}};
    ResetLevelUpgrade::Res reset;
    reset.Status = {{3, 0}};
    reset.Gem = 40;
    SkillUse::Res placed;
    placed.SkillA = 106;
    placed.SlotA = SlotID::Attack2;
    placed.SkillB = 104;
    placed.SlotB = SlotID::Attack3;
    ItemEquip::Res worn;
    worn.ItemA = 9;
    worn.SlotA = SlotID::Weapon;
    worn.ItemB = 4;
    worn.SlotB = SlotID::Shield;
    // Holds nothing but the result code. A GetSuggestions reply built from it must carry the code
    // over, with NotEnough written as 11.
    ResBaseJson refused;
    refused.ResCode = Result::NotEnough;

    // The three one-way messages come first, then a request and its reply for each remaining kind.
    // Requests and notifies carry a PID but replies do not, so whoever reads a reply must already
    // know which type to expect.
    const Wire cases[] = {
        Wire::Of("Log", Log::Not{.Log = "line"}, R"({"PID":"Log","Log":"line"})"),
        Wire::Of("ServerNotify", ServerNotify::Not{.Notify = "key"}, R"({"PID":"ServerNotify","Notify":"key"})"),
        Wire::Of("ServerMsg", ServerMsg::Not{.Msg = "hi"}, R"({"PID":"ServerMsg","Msg":"hi"})"),
        Wire::Of("Suggestions", Suggestions::Req{.Msg = "more"}, R"({"PID":"Suggestions","Msg":"more"})"),
        Wire::Of("Suggestions", Suggestions::Res(), R"({"ResCode":0})"),
        Wire::Of("GetSuggestions", GetSuggestions::Req(), R"({"PID":"GetSuggestions"})"),
        Wire::Of("GetSuggestions", GetSuggestions::Res(refused), R"({"ResCode":11})"),
        Wire::Of("Cheat", Cheat::Req{.Mode = 2}, R"({"PID":"Cheat","Mode":2})"),
        Wire::Of("Cheat", cheated, withGame(R"("ResCode":0,)")),
        Wire::Of("Auth", Auth::Req{.VersionCode = "1.0", .ID = "id"},
                 R"({"PID":"Auth","VersionCode":"1.0","ID":"id"})"),
        Wire::Of("Auth", signedIn, signedInLine),
        Wire::Of("AuthGoogle", AuthGoogle::Req{.VersionCode = "1.1", .ID = "g", .Dev = 1},
                 R"({"PID":"AuthGoogle","VersionCode":"1.1","ID":"g","Dev":1})"),
        Wire::Of("AuthGoogle", AuthGoogle::Res(signedIn), signedInLine),
        Wire::Of("AuthApple", AuthApple::Req{.VersionCode = "1.2", .ID = "a", .Dev = 1},
                 R"({"PID":"AuthApple","VersionCode":"1.2","ID":"a","Dev":1})"),
        Wire::Of("AuthApple", AuthApple::Res(signedIn), signedInLine),
        Wire::Of("GetSaveGames", GetSaveGames::Req(), R"({"PID":"GetSaveGames"})"),
        Wire::Of("GetSaveGames", slots,
                 R"({"ResCode":0,"SaveGameData1":{"Level":1,"DateTimeSpan":2},)"
                 R"("SaveGameData2":{"Level":3,"DateTimeSpan":4},"SaveGameData3":{"Level":5,"DateTimeSpan":6}})"),
        Wire::Of("NewGame", NewGame::Req(), R"({"PID":"NewGame"})"),
        Wire::Of("NewGame", begun, withGame(R"("ResCode":0,)")),
        Wire::Of("SaveGame", SaveGame::Req{.Num = 2}, R"({"PID":"SaveGame","Num":2})"),
        Wire::Of("SaveGame", SaveGame::Res(), R"({"ResCode":0})"),
        Wire::Of("LoadGame", LoadGame::Req{.Num = 3}, R"({"PID":"LoadGame","Num":3})"),
        Wire::Of("LoadGame", loaded, withGame(R"("ResCode":0,)")),
        Wire::Of("StageStart", StageStart::Req{.StageID = 100, .StageLevel = 4},
                 R"({"PID":"StageStart","StageID":100,"StageLevel":4})"),
        Wire::Of("StageStart", StageStart::Res(), R"({"ResCode":0})"),
        Wire::Of("StageClear", StageClear::Req{.Clear = 1, .AddExp = 30, .AddItems = {taken}},
                 R"({"PID":"StageClear","Clear":1,"AddExp":30,"AddItems":[)" + takenLine + "]}"),
        Wire::Of("StageClear", cleared, withGame(R"("ResCode":0,)")),
        Wire::Of("LevelUpgrade", LevelUpgrade::Req{.StatusID = 3}, R"({"PID":"LevelUpgrade","StatusID":3})"),
        Wire::Of("LevelUpgrade", raised, R"({"ResCode":0,"Status":[{"ID":3,"Level":1}]})"),
        Wire::Of("ResetLevelUpgrade", ResetLevelUpgrade::Req(), R"({"PID":"ResetLevelUpgrade"})"),
        Wire::Of("ResetLevelUpgrade", reset, R"({"ResCode":0,"Status":[{"ID":3,"Level":0}],"Gem":40})"),
        Wire::Of("SkillUnlock", SkillUnlock::Req{.SkillID = 104}, R"({"PID":"SkillUnlock","SkillID":104})"),
        Wire::Of("SkillUnlock", SkillUnlock::Res{.Gem = 41}, R"({"ResCode":0,"Gem":41})"),
        Wire::Of("SkillUpgrade", SkillUpgrade::Req{.SkillID = 105}, R"({"PID":"SkillUpgrade","SkillID":105})"),
        Wire::Of("SkillUpgrade", SkillUpgrade::Res{.Gem = 42}, R"({"ResCode":0,"Gem":42})"),
        Wire::Of("SkillUse", SkillUse::Req{.SkillID = 106, .SlotID = SlotID::Attack2},
                 R"({"PID":"SkillUse","SkillID":106,"SlotID":102})"),
        Wire::Of("SkillUse", placed, R"({"ResCode":0,"SkillA":106,"SlotA":102,"SkillB":104,"SlotB":103})"),
        Wire::Of("ItemSell", ItemSell::Req{.ItemUID = 7}, R"({"PID":"ItemSell","ItemUID":7})"),
        Wire::Of("ItemSell", ItemSell::Res{.Gold = 70}, R"({"ResCode":0,"Gold":70})"),
        Wire::Of("ItemUpgrade", ItemUpgrade::Req{.ItemUID = 8}, R"({"PID":"ItemUpgrade","ItemUID":8})"),
        Wire::Of("ItemUpgrade", ItemUpgrade::Res{.Gold = 71}, R"({"ResCode":0,"Gold":71})"),
        Wire::Of("ItemEquip", ItemEquip::Req{.ItemUID = 9}, R"({"PID":"ItemEquip","ItemUID":9})"),
        Wire::Of("ItemEquip", worn, R"({"ResCode":0,"ItemA":9,"SlotA":11,"ItemB":4,"SlotB":12})"),
        Wire::Of("ItemNewClear", ItemNewClear::Req(), R"({"PID":"ItemNewClear"})"),
        Wire::Of("ItemNewClear", ItemNewClear::Res(), R"({"ResCode":0})"),
    };
    // Three one-way messages and 21 pairs make 45 lines. This guards against a line being dropped
    // from the table; a new pair needs two lines and a higher count here.
    EXPECT_EQ(std::size(cases), 3 + 2 * 21u);
    for (const Wire& wire : cases) {
        // These checks do not stop the loop, so one run shows all the messages that differ.
        EXPECT_EQ(wire.Written, wire.Expected) << wire.Name;
        EXPECT_EQ(wire.ReadBack, wire.Expected) << wire.Name;
    }
}

// A reply can leave out the player record, and the reader has to tell that from a record that was
// sent empty. Missing and null both give no value, while {} gives a record with defaults. The
// Status list works alike: left out it has no value, and [] is a list without entries.
TEST(Messages, AMissingRecordOrListDiffersFromAnEmptyOne) {
    EXPECT_FALSE(JsonDec<Packet::Auth::Res>(R"({"ResCode":0})").value().GameData);
    EXPECT_FALSE(JsonDec<Packet::Auth::Res>(R"({"GameData":null})").value().GameData);
    EXPECT_TRUE(JsonDec<Packet::Auth::Res>(R"({"GameData":{}})").value().GameData);
    EXPECT_FALSE(JsonDec<Packet::LevelUpgrade::Res>("{}").value().Status);
    EXPECT_TRUE(JsonDec<Packet::LevelUpgrade::Res>(R"({"Status":[]})").value().Status);
    // A code of 999 can still be decoded and must not count as success.
    EXPECT_FALSE(JsonDec<Packet::ResBaseJson>(R"({"ResCode":999})").value().Succeeded());
}

} // namespace
} // namespace Valdrenne::Common

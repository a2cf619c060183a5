#include "common/NetUtil.h"
#include "common/packet/Packet.h"
#include "common/records/Settings.h"

#include <gtest/gtest.h>

namespace Valdrenne::Common {
namespace {

using NetUtil::JsonDec;
using NetUtil::JsonEnc;

TEST(Records, ThePlayerRecordHasTheFormThatServersExpect) {
    const std::string text = R"({"Date":638000000000000001,"Beginner":0,"Tips":["a"],"Level":2,"Exp":3,)"
                             R"("StatusPoint":4,"Gold":5,"Gem":6,"Stages":[{"ID":7,"Level":8}],)"
                             R"("Status":[{"ID":9,"Level":10}],"Skills":[{"ID":11,"Slot":102,"Level":12,"Lock":0}],)"
                             R"("Items":[{"UID":13,"ID":14,"Count":15,"Slot":11,"Level":16,)"
                             R"("Values":[{"Value":9,"Base":17,"Add":18,"Option":true}],"New":0}]})";
    const GameData data = JsonDec<GameData>(text).value();
    EXPECT_EQ(data.Skills.at(0).Slot, SlotID::Attack2);
    EXPECT_EQ(data.Items.at(0).Values.at(0), (ValueData{ValueType::NoDodge, 17, 18, true}));
    EXPECT_EQ(JsonEnc(data), text);
}

TEST(Records, MembersThatAreLeftOutKeepTheirDefaults) {
    const GameData data = JsonDec<GameData>(R"({"gold":5,"Tips":null,"Items":[{}],"Skills":[{}],"Other":1})").value();
    EXPECT_EQ(data, (GameData{.Level = 1, .Gold = 5, .Skills = {{.Lock = 1}}, .Items = {{.New = 1}}}));
}

TEST(Records, SettingsKeepTheirStoredForm) {
    Settings settings;
    settings.Layouts.push_back({.Name = "Stick", .Position = PVector3(1.5f, 2.5f, 3.5f)});
    const Json json = Json::Parse(JsonEnc(settings));
    EXPECT_EQ(json.Find("DeadZone")->ToText(), "0.1");
    EXPECT_EQ(json.Find("Layouts")->AsArray().at(0).Find("Position")->ToText(), R"({"x":1.5,"y":2.5,"z":3.5})");
    EXPECT_EQ(JsonEnc(JsonDec<Settings>(json.ToText()).value()), json.ToText());
}

TEST(Records, TheControlSizeSliderRunsFromHalfToDouble) {
    const std::pair<float, float> cases[]{{-3, 0.5f}, {0, 0.5f}, {0.25f, 0.75f}, {0.5f, 1}, {0.75f, 1.5f}, {9, 2}};
    for (const auto& [slider, scale] : cases) {
        EXPECT_EQ(Settings::CalcControlSize(slider), (Vector3{scale, scale, scale})) << slider;
    }
}

TEST(Messages, CarryTheirNameWithoutBeingTold) {
    EXPECT_EQ(JsonEnc(Packet::ItemUpgrade::Req{.ItemUID = 7}), R"({"PID":"ItemUpgrade","ItemUID":7})");
    EXPECT_EQ(JsonEnc(Packet::NewGame::Req()), R"({"PID":"NewGame"})");
    EXPECT_EQ(JsonEnc(Packet::ServerMsg::Not{.Msg = "é"}), R"({"PID":"ServerMsg","Msg":"é"})");
}

TEST(Messages, AMissingRecordOrListDiffersFromAnEmptyOne) {
    EXPECT_FALSE(JsonDec<Packet::Auth::Res>(R"({"ResCode":0})").value().GameData);
    EXPECT_FALSE(JsonDec<Packet::Auth::Res>(R"({"GameData":null})").value().GameData);
    EXPECT_TRUE(JsonDec<Packet::Auth::Res>(R"({"GameData":{}})").value().GameData);
    EXPECT_FALSE(JsonDec<Packet::LevelUpgrade::Res>("{}").value().Status);
    EXPECT_TRUE(JsonDec<Packet::LevelUpgrade::Res>(R"({"Status":[]})").value().Status);
    EXPECT_FALSE(JsonDec<Packet::ResBaseJson>(R"({"ResCode":999})").value().Succeeded());
}

} // namespace
} // namespace Valdrenne::Common

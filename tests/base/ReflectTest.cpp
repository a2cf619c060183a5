/*
 * Checks how described types are written to JSON and read back, and what the errors say. Each
 * sample type lists its fields in Describe, and both directions work from that list. Read starts
 * from a default value, parses the text and fills in the fields found, so the unusual defaults
 * below reveal whether an absent field was left alone. Lenient and strict reading share this path
 * and differ in how they treat unknown names.
 */
#include "base/reflect/Type.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Valdrenne {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Slot { None, Weapon = 11, Attack1 = 101 };

struct Item {
    int ID = 7;
    Slot Worn = Slot::None;
    std::vector<Item> Gems;

    static void Describe(TypeBuilder<Item>& type) {
        type.Field("ID", &Item::ID);
        type.Field("Worn", &Item::Worn);
        type.Field("Gems", &Item::Gems);
    }
};

struct Answer {
    int ResCode = 0;

    static void Describe(TypeBuilder<Answer>& type) { type.Field("ResCode", &Answer::ResCode); }
};

// The inherited field is described first and so comes first in the text. The defaults are not zero
// on purpose: a reader that reset absent fields would be noticed.
struct Loot : Answer {
    std::string Name = "chest";
    float Rate = 0.1f;
    std::int64_t Ticks = 0;
    std::shared_ptr<Item> Best;
    std::optional<std::vector<Item>> Items;

    static void Describe(TypeBuilder<Loot>& type) {
        type.Inherits<Answer>();
        type.Field("Name", &Loot::Name);
        type.Field("Rate", &Loot::Rate);
        type.Field("Ticks", &Loot::Ticks);
        type.Field("Best", &Loot::Best);
        type.Field("Items", &Loot::Items);
    }
};

template <class T>
T Read(std::string_view text, JsonReader::Mode mode = JsonReader::Mode::Lenient) {
    T value{};
    ReadJson(value, Json::Parse(text), mode);
    return value;
}

TEST(Reflect, WritesCompactlyWithNullsNumbersAndShortFloats) {
    Loot loot;
    // The lone byte FF is not valid UTF-8 and is written as the replacement character.
    loot.Name = "a\"\n\xFF한";
    // Too large for a double to hold exactly, so the digits survive only if whole numbers are kept
    // as such.
    loot.Ticks = 638'000'000'000'000'001;
    loot.Items = {{.Worn = Slot::Attack1}};
    EXPECT_EQ(WriteJson(loot).ToText(), R"({"ResCode":0,"Name":"a\"\n)"
                                        "\uFFFD"
                                        R"(한","Rate":0.1,"Ticks":638000000000000001,"Best":null,)"
                                        R"("Items":[{"ID":7,"Worn":101,"Gems":[]}]})");
    EXPECT_EQ(Json::Parse(WriteJson(loot).ToText(Json::Layout::Indented)), Json::Parse(WriteJson(loot).ToText()));

    // JSON has no way to write NaN, so this is an error rather than a null.
    loot.Rate = NAN;
    EXPECT_THROW(WriteJson(loot).ToText(), JsonError);
}

TEST(Reflect, LenientReadingIgnoresCaseAndStrangersAndKeepsDefaults) {
    // A null clears Name instead of keeping "chest", while the absent Rate keeps its default. Best
    // is created on demand with the defaults of Item, and its enum is given by name.
    const auto loot = Read<Loot>(R"({"rescode":3,"Extra":[1],"Name":null,"Best":{"Worn":"Weapon"}})");
    EXPECT_EQ(loot.ResCode, 3);
    EXPECT_EQ(loot.Name, "");
    EXPECT_EQ(loot.Rate, 0.1f);
    EXPECT_EQ(loot.Best->ID, 7);
    EXPECT_EQ(loot.Best->Worn, Slot::Weapon);
    EXPECT_FALSE(loot.Items);
}

TEST(Reflect, ErrorsNameThePlace) {
    // The path counts from zero, so Items[1] is the second item. 2147483648 is one more than an
    // int holds. In strict mode "id" does not match "ID", and the million brackets must meet a
    // depth limit before they exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Items":[{},{"Gems":[{"ID":"x"}]}]})", "Items[1].Gems[0].ID: expected a whole number, found a text"},
        {R"({"ResCode":2147483648})", "ResCode: the number is out of range"},
        {R"({"Ticks":1e300})", "Ticks: the number is out of range"},
        {R"({"ResCode":1.5})", "ResCode: expected a whole number"},
        {R"({"Rate":1e300})", "Rate: the number is out of range"},
        {R"({"Best":{"Worn":"Hat"}})", R"(Best.Worn: "Hat" is not one of: None Weapon Attack1)"},
        {R"({"Best":{"id":1}})", R"(Best: Item has no field "id")"},
        {"{\n\"Name\": \"cut", "line 2"},
        {"{} trailing", "line 1"},
        {std::string(1'000'000, '['), "levels deep"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Read<Loot>(text, JsonReader::Mode::Strict); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(Reflect, ParseErrorsDoNotQuoteTheInput) {
    EXPECT_THAT([] { Json::Parse(R"({"ID":"secret)"); }, ThrowsMessage<JsonError>(testing::Not(HasSubstr("secret"))));
}

TEST(Reflect, TheTextEndsAtItsLengthAndANulByteIsNoEnd) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL inside the view; a plain C string would end before it and hide
    // the case.
    for (const std::string_view text : {"123\0"sv, "{}\0"sv, "[1,\0 2]"sv, "\"a\0\""sv, "\0"sv}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.size();
    }
    EXPECT_THAT([] { Json::Parse("{\n  \"a\": 1}\0"sv); }, ThrowsMessage<JsonError>(HasSubstr("line 2, column 10")));
    EXPECT_EQ(Json::Parse("123"sv).AsInteger(), 123);
}

TEST(Reflect, MathsValuesHaveAuthorFriendlyForms) {
    EXPECT_EQ(Read<Vector3>("2"), (Vector3{2, 2, 2}));
    // Two digits per channel: 33 is 51 / 255 = 0.2, and the last pair, 80, is the alpha. The list
    // form below keeps values above 1 and takes an alpha of 1 if none is given.
    EXPECT_EQ(Read<Color>(R"("#FF003380")"), (Color{1, 0, 0.2f, 128 / 255.0f}));
    EXPECT_EQ(Read<Color>("[2, 1, 0]"), (Color{2, 1, 0, 1}));
    // Three numbers are read as angles in degrees, whereas a written quaternion must come back
    // exactly equal.
    const auto turn = Read<Quaternion>("[0, 90, 0]");
    EXPECT_NEAR((turn * Vector3::Forward).x, 1, 1e-6);
    EXPECT_EQ(Read<Quaternion>(WriteJson(turn).ToText()), turn);
    EXPECT_THROW(Read<Vector3>("[1, 2]"), JsonError);
    EXPECT_THROW(Read<Color>(R"("#12345G")"), JsonError);
}

} // namespace
} // namespace Valdrenne

/*
 * Builds the texts that the player reads. Lookups start in `GetStringData`, which chooses the
 * column for the language in the client's settings; the two `GetString` overloads decide what a
 * missing text shows. Item and skill descriptions are put together from a heading and one
 * `ValueText` per value, as rich text. The last functions turn command letters into pictures and
 * read names.
 */
#include "base/Etc.h"
#include "base/Format.h"
#include "base/Text.h"
#include "common/records/GameValue.h"
#include "engine/platform/Application.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"

namespace Valdrenne::Game::GameUtil {
namespace {

// Grade 1 is at index 0. The length of this array is also the highest grade that
// `GetItemGradeText` accepts.
constexpr std::string_view GradeColors[] = {"#B7B7B7", "#3F76DD", "#D48F1F", "#D62925", "#B97F26"};

// A language without a column reads English. An empty cell in an existing column does not: it
// comes back empty and counts as a missing text.
const std::string& Column(const TableString::Data& row, SystemLanguage language) {
    switch (language) {
    case SystemLanguage::French: return row.French;
    case SystemLanguage::German: return row.German;
    case SystemLanguage::Indonesian: return row.Indonesian;
    case SystemLanguage::Italian: return row.Italian;
    case SystemLanguage::Japanese: return row.Japanese;
    case SystemLanguage::Korean: return row.Korean;
    case SystemLanguage::Spanish: return row.Spanish;
    case SystemLanguage::Thai: return row.Thai;
    case SystemLanguage::Vietnamese: return row.Vietnamese;
    case SystemLanguage::ChineseSimplified: return row.ChineseSimplified;
    case SystemLanguage::ChineseTraditional: return row.ChineseTraditional;
    default: return row.English;
    }
}

std::string Heading(std::string_view nameKey, int level) {
    // The level suffix appears from level 1 on, so an item that was never upgraded shows its bare
    // name.
    return Format("<size=120%>{0}{1}</size>\n", GetString(nameKey), level > 0 ? Format(" +{0}", level) : "");
}

/// The value at this level, and beside it what an upgrade would make of it.
template <class Value>
std::string ValueText(const Value& value, int level, int maxLevel) {
    const int amount = value.Base + value.Add * level;
    // The text is itself a pattern that receives the amount; `Attack` looks up "value_attack". A
    // missing text leaves just the key in parentheses, with no place for the number.
    std::string text = Format(GetString("value_" + Text::ToLower(EnumName(value.Value))), amount);
    // With a base of 10, 2 per level and a maximum of 5, level 3 shows 16 followed by 18. Level 5
    // shows 20 alone, as does any value that does not grow.
    if (value.Add > 0 && level < maxLevel) {
        text += Format("<size=80%> > {0}</size>", amount + value.Add);
    }
    return text;
}

} // namespace

std::string GetStringData(std::string_view id) {
    // The language comes from the client, so until there is one every text counts as missing.
    if (!Client::Instance || id.empty()) {
        return {};
    }
    const TableString::Row row = Tables::Instance().TableString.Get(TableString::ToKey(id));
    return row ? Column(*row, static_cast<SystemLanguage>(Client::Instance->Settings.Language)) : std::string();
}

std::string GetString(std::string_view id) {
    const std::string text = GetStringData(id);
    return text.empty() ? Format("({0})", id) : text;
}

std::string GetString(std::string_view id, std::string_view def) {
    const std::string text = GetStringData(id);
    return text.empty() ? std::string(def) : text;
}

std::string GetStageText(const TableStage::Data& stage, int level) {
    return GetString(stage.Name) + " " + Format(GetString("stagelevel"), level);
}

std::string GetItemGradeText(int grade) {
    // Checked before the subtraction below, which would otherwise index outside the array. An
    // unknown grade yields no line at all, not even a line break.
    if (grade < 1 || grade > std::ssize(GradeColors)) {
        return {};
    }
    return Format("<color={0}>{1}</color>\n", GradeColors[grade - 1], GetString(Format("itemgrade{0}", grade)));
}

std::string GetItemDesc(const ItemData* item, const TableItem::Row& row) {
    if (!item || !row) {
        return {};
    }
    std::string text = Heading(row->Name, item->Level) + GetItemGradeText(row->Grade) + "\n";
    // Amounts come from the item, while the row gives its name, grade and highest level. Options
    // are green and smaller than the base values.
    for (const ValueData& value : item->Values) {
        text += Format(value.Option ? "<color=#00BB00>{0}</color>\n" : "<color=#FFFFFF><size=120%>{0}</size></color>\n",
                       ValueText(value, item->Level, row->Level));
    }
    return text;
}

std::string GetSkillDesc(const SkillData* skill, const TableSkill::Row& row) {
    if (!skill || !row) {
        return {};
    }
    std::string text = Heading(row->Name, skill->Level) + "\n";
    // The values come from the table by skill ID, so an unknown skill ID yields a heading without
    // value lines.
    for (const TableValue::Row& value : GetValues(GameValue::ValueTypeSkill, skill->ID)) {
        text += ValueText(*value, skill->Level, row->Level) + "\n";
    }
    return text;
}

std::string GetSkillDescCommand(std::string_view text) {
    // The position of a letter is its sprite number, so reordering this string changes the
    // pictures. "a, b" gives sprite 0, a blank and sprite 1; the comma is dropped, and so are
    // capitals.
    constexpr std::string_view buttons = "abxypd"; // In the order of their pictures.
    std::string command;
    for (const char letter : text) {
        if (letter == ' ') {
            command += letter;
        } else if (const std::size_t picture = buttons.find(letter); picture != std::string_view::npos) {
            command += Format("<sprite={0}>", picture);
        }
    }
    return command;
}

std::string GetNameString(std::string_view text) {
    return Util::Etc::GetNameString(text);
}

int GetNumByObjectName(const SceneObject* object) {
    // An object named " 7 " gives 7; null and names that are not numbers give 0.
    return object ? Text::ParseNumber<int>(Text::Trim(object->Name)).value_or(0) : 0;
}

} // namespace Valdrenne::Game::GameUtil

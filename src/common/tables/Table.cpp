#include "common/tables/Table.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "base/Text.h"

namespace Valdrenne::Common {

bool Table::Load(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    try {
        const Json rows = Json::Parse(text);
        const auto elements = static_cast<int>(rows.AsArray().size());
        AppendRows(rows);
        Util::Logger::Log(Format("{0}({1} {2})", rowName_, Count(), elements));
        return true;
    } catch (const JsonError& failure) {
        Util::Logger::Error(Format("{0} {1}", rowName_, failure.what()));
        return false;
    }
}

void Table::RequireTextId(const Json& row) {
    const auto isId = [](const Json::Member& member) {
        return Text::EqualsIgnoreCase(member.Name, "ID") && member.Value.IsText();
    };
    if (std::ranges::none_of(row.AsObject(), isId)) {
        throw JsonError("a row has no ID");
    }
}

} // namespace Valdrenne::Common

#include "common/tables/ConfigTables.h"

#include "base/Text.h"

namespace Valdrenne::Common {

void TableConstRow::Describe(TypeBuilder<TableConstRow>& type) {
    type.Field("ID", &TableConstRow::ID);
    type.Field("Value", &TableConstRow::Value);
}

void TableServerRow::Describe(TypeBuilder<TableServerRow>& type) {
    type.Field("Use", &TableServerRow::Use);
    type.Field("ID", &TableServerRow::ID);
    type.Field("ParentID", &TableServerRow::ParentID);
    type.Field("Select", &TableServerRow::Select);
    type.Field("Name", &TableServerRow::Name);
    type.Field("Dev", &TableServerRow::Dev);
    type.Field("Type", &TableServerRow::Type);
    type.Field("Max", &TableServerRow::Max);
    type.Field("Address", &TableServerRow::Address);
    type.Field("Port", &TableServerRow::Port);
    type.Field("DBServerAddress", &TableServerRow::DBServerAddress);
    type.Field("DB", &TableServerRow::DB);
}

void TableStringRow::Describe(TypeBuilder<TableStringRow>& type) {
    type.Field("ID", &TableStringRow::ID);
    type.Field("English", &TableStringRow::English);
    type.Field("Korean", &TableStringRow::Korean);
    type.Field("Japanese", &TableStringRow::Japanese);
    type.Field("French", &TableStringRow::French);
    type.Field("German", &TableStringRow::German);
    type.Field("Spanish", &TableStringRow::Spanish);
    type.Field("Italian", &TableStringRow::Italian);
    type.Field("Thai", &TableStringRow::Thai);
    type.Field("Vietnamese", &TableStringRow::Vietnamese);
    type.Field("Indonesian", &TableStringRow::Indonesian);
    type.Field("ChineseSimplified", &TableStringRow::ChineseSimplified);
    type.Field("ChineseTraditional", &TableStringRow::ChineseTraditional);
}

std::string TableString::ToKey(std::string_view id) {
    return Text::ToLower(id);
}

} // namespace Valdrenne::Common

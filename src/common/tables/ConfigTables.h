#pragma once

#include "common/tables/Table.h"

namespace Valdrenne::Common {

struct TableConstRow {
    static void Describe(TypeBuilder<TableConstRow>& type);

    std::string ID;
    std::string Value;
};

/// Named constants.
class TableConst final : public TableT<TableConstRow, std::string> {
public:
    TableConst() : TableT("TableConst.Data") {}

private:
    std::string GetKey(const Data& row) const override { return row.ID; }
};

struct TableServerRow {
    static void Describe(TypeBuilder<TableServerRow>& type);

    int Use = 0;
    int ID = 0;
    int ParentID = 0;
    int Select = 0;
    std::string Name;
    int Dev = 0;
    std::string Type;
    int Max = 0;
    std::string Address; ///< A host name or an address.
    int Port = 0;
    std::string DBServerAddress;
    std::string DB;
};

/// Game servers. The client reads only `ID`, `Address` and `Port`.
class TableServer final : public TableT<TableServerRow, int> {
public:
    TableServer() : TableT("TableServer.Data") {}

private:
    int GetKey(const Data& row) const override { return row.ID; }
};

struct TableStringRow {
    static void Describe(TypeBuilder<TableStringRow>& type);

    std::string ID;
    std::string English;
    std::string Korean;
    std::string Japanese;
    std::string French;
    std::string German;
    std::string Spanish;
    std::string Italian;
    std::string Thai;
    std::string Vietnamese;
    std::string Indonesian;
    std::string ChineseSimplified;
    std::string ChineseTraditional;
};

/// Localised texts. Look them up by `ToKey` of their id.
class TableString final : public TableT<TableStringRow, std::string> {
public:
    TableString() : TableT("TableString.Data") {}

    /// The id in lower case.
    static std::string ToKey(std::string_view id);

private:
    std::string GetKey(const Data& row) const override { return ToKey(row.ID); }
};

} // namespace Valdrenne::Common

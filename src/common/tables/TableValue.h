#pragma once

#include "common/records/Enums.h"
#include "common/tables/Table.h"

namespace Valdrenne::Common {

struct TableValueRow {
    static void Describe(TypeBuilder<TableValueRow>& type);

    std::string Type; ///< One of the `GameValue::ValueType...` texts.
    int ID = 0;       ///< The owner; for options, an item's `OptionID`.
    ValueType Value = ValueType::None;
    int Base = 0;
    int Add = 0; ///< Per level.
};

/// The values of items, options, skills, monsters and traps. It has no key: search it by owner.
class TableValue final : public TableT<TableValueRow, int> {
public:
    TableValue() : TableT("TableValue.Data") {}

    using TableT::Find;
    using TableT::FindAll;

    void Clear() override;

    /// One owner's rows in load order, from an index. The list is valid until the table changes.
    const Rows& FindAll(std::string_view type, int id) const;
    /// The owner's first row for that value, or null.
    Row Find(std::string_view type, int id, ValueType value) const;

private:
    int GetKey(const Data&) const override { return 0; }
    void Append(Row row) override;

    std::map<std::string, std::map<int, Rows>, std::less<>> byOwner_;
};

} // namespace Valdrenne::Common

/*
 * Keeps an index of the rows beside the base table's own storage, by type and then by owner ID.
 * Append and Clear change both together, and the lookups read only the index, so a search walks
 * one owner's rows and not the whole table.
 */
#include "common/tables/TableValue.h"

namespace Valdrenne::Common {

void TableValueRow::Describe(TypeBuilder<TableValueRow>& type) {
    type.Field("Type", &TableValueRow::Type);
    type.Field("ID", &TableValueRow::ID);
    type.Field("Value", &TableValueRow::Value);
    type.Field("Base", &TableValueRow::Base);
    type.Field("Add", &TableValueRow::Add);
}

void TableValue::Clear() {
    TableT::Clear();
    byOwner_.clear();
}

void TableValue::Append(Row row) {
    // The index takes its copy first, because the move below gives the row away.
    byOwner_[row->Type][row->ID].push_back(row);
    TableT::Append(std::move(row));
}

const TableValue::Rows& TableValue::FindAll(std::string_view type, int id) const {
    if (const auto owners = byOwner_.find(type); owners != byOwner_.end()) {
        if (const auto rows = owners->second.find(id); rows != owners->second.end()) {
            return rows->second;
        }
    }
    static const Rows none;
    return none;
}

TableValue::Row TableValue::Find(std::string_view type, int id, ValueType value) const {
    const Rows& rows = FindAll(type, id);
    const auto found = std::ranges::find(rows, value, &Data::Value);
    return found != rows.end() ? *found : nullptr;
}

} // namespace Valdrenne::Common

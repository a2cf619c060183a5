#pragma once

#include "base/reflect/Type.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Common {

/// A data table of any row type.
class Table {
public:
    virtual ~Table() = default;

    virtual void Clear() = 0;

    /// Appends the rows of a JSON array; an empty text does nothing. A failure is logged, ends the load and
    /// gives false.
    bool Load(std::string_view text);

    virtual int Count() const = 0;

protected:
    /// `rowName` starts the table's lines in the log.
    explicit Table(std::string_view rowName) : rowName_(rowName) {}

    /// Throws `JsonError`.
    virtual void AppendRows(const Json& rows) = 0;

    /// Throws `JsonError` unless the row has a text for its id. An empty text counts; null does not.
    static void RequireTextId(const Json& row);

private:
    std::string_view rowName_;
};

/// Rows in load order, and by key. A row that a caller holds outlives a reload.
template <class RowData, class Key>
class TableT : public Table {
public:
    using Data = RowData;
    using Row = std::shared_ptr<const Data>;
    using Rows = std::vector<Row>;

    void Clear() override {
        datas_.clear();
        keyDatas_.clear();
    }

    int Count() const override { return static_cast<int>(datas_.size()); }

    /// The row loaded last under this key, or null.
    Row Get(std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key> key) const {
        const auto found = keyDatas_.find(key);
        return found != keyDatas_.end() ? found->second : nullptr;
    }

    /// The first row that matches, or null.
    Row Find(std::predicate<const Data&> auto matches) const {
        const auto found = std::ranges::find_if(datas_, [&](const Row& row) { return matches(*row); });
        return found != datas_.end() ? *found : nullptr;
    }

    Rows FindAll(std::predicate<const Data&> auto matches) const {
        Rows found;
        std::ranges::copy_if(datas_, std::back_inserter(found), [&](const Row& row) { return matches(*row); });
        return found;
    }

    /// All rows, valid until the table changes.
    const Rows& Datas() const { return datas_; }
    /// All rows, in a list of the caller's own.
    Rows Values() const { return datas_; }

protected:
    using Table::Table;

    virtual Key GetKey(const Data& row) const = 0;

    virtual void Append(Row row) {
        keyDatas_[GetKey(*row)] = row;
        datas_.push_back(std::move(row));
    }

private:
    void AppendRows(const Json& json) override {
        Rows rows;
        ReadJson(rows, json);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (!rows[index]) {
                continue;
            }
            if constexpr (std::is_same_v<Key, std::string>) {
                RequireTextId(json.AsArray()[index]);
            }
            Append(std::move(rows[index]));
        }
    }

    Rows datas_;
    std::map<Key, Row, std::less<>> keyDatas_;
};

} // namespace Valdrenne::Common

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Valdrenne::Server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One connection to an SQLite file. Every failure throws `DatabaseError`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    /// The columns of one row, as text.
    using Row = std::vector<std::string>;

    /// Creates the file when there is none, and writes nothing to one that exists.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `parameters` bound to its question marks.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Parameter> parameters = {});

    /// Runs `work` as one write transaction: when this returns, it is on disk; when it throws, none of it is.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace Valdrenne::Server

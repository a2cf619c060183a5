#include "server/Database.h"

#include <sqlite3.h>

namespace Valdrenne::Server {
namespace {

/// How long to wait for another process that is writing to the same file.
constexpr int BusyMilliseconds = 2000;

} // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(status);
    // Such a file opens without complaint, and the player would learn of it only after a run had been lost.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw DatabaseError("the file cannot be written");
    }
    sqlite3_busy_timeout(connection, BusyMilliseconds);
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalize(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            Check(sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter)));
        }
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    Check(status == SQLITE_DONE ? SQLITE_OK : status);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Fails harmlessly where the error has already ended the transaction.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(connection_.get()));
    }
}

} // namespace Valdrenne::Server

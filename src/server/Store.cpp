/*
 * Keeps players, save slots and suggestions in one SQLite file, with each game as JSON text under
 * the account's key. The constructor runs `Prepare`, which checks the file and creates the tables
 * if it is new, before any other method can be used. The methods open no transaction themselves,
 * so steps that belong together must be wrapped in one by the caller.
 */
#include "server/Store.h"

#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Text.h"

namespace Valdrenne::Server {
namespace {

// The primary keys are what let `REPLACE` overwrite a row instead of adding a second one.
constexpr std::string_view Schema[] = {
    "CREATE TABLE players (account TEXT PRIMARY KEY, state TEXT NOT NULL)",
    "CREATE TABLE saves (account TEXT, slot INTEGER, state TEXT NOT NULL, time INTEGER NOT NULL,"
    " PRIMARY KEY (account, slot))",
    "CREATE TABLE suggestions (account TEXT NOT NULL, message TEXT NOT NULL, time INTEGER NOT NULL)",
};

std::filesystem::path FileIn(const std::filesystem::path& folder) {
    // A folder that cannot be made shows as a file that cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / Store::FileName;
}

Player Decode(std::string_view state) {
    Player player;
    ReadJson(player, Json::Parse(state));
    return player;
}

} // namespace

// Only the SHA-256 digest of the sign-in id is kept; the same id gives the same key each time.
AccountKey::AccountKey(std::string_view signInId) : digest_(Util::Crypto::Sha256(signInId)) {}

// The function try block also covers opening the file in the initialiser. The members are already
// destroyed in the handler, which therefore uses only the parameter and a static name.
Store::Store(const std::filesystem::path& folder) try : database_(FileIn(folder)) {
    Prepare();
} catch (const DatabaseError& error) {
    // Nothing is written to a file that cannot be used: it may still hold the players' progress.
    throw DatabaseError("The game cannot use its progress in " + (folder / FileName).string() + ": " + error.what() +
                        ". The file is kept as it was.");
}

void Store::Prepare() {
    const auto ask = [this](std::string_view sql) { return database_.Run(sql).at(0).at(0); };
    // Checked before anything is written, so that a damaged file stays as it was found.
    if (ask("PRAGMA quick_check") != "ok") {
        throw DatabaseError("the database is damaged");
    }
    database_.Run("PRAGMA synchronous = FULL");
    // The version is read inside the write transaction, so of two processes opening a new file one
    // creates the tables and the other then finds them. The tables and the version are committed
    // together.
    database_.Transact([&] {
        const int version = Text::ParseNumber<int>(ask("PRAGMA user_version")).value_or(0);
        if (version > SchemaVersion) {
            throw DatabaseError("it was written by a newer version of the game");
        }
        if (version == SchemaVersion) {
            return;
        }
        // A new file has version 0 and no tables. One with a lower version that does hold
        // something is refused, so a change to `Schema` needs a step here for existing files.
        if (ask("SELECT count(*) FROM sqlite_schema") != "0") {
            throw DatabaseError("it is another program's database");
        }
        for (const std::string_view statement : Schema) {
            database_.Run(statement);
        }
        database_.Run("PRAGMA user_version = " + std::to_string(SchemaVersion));
    });
    // One flush to disk for each commit, where the default journal needs several.
    database_.Run("PRAGMA journal_mode = WAL");
}

std::optional<Player> Store::LoadPlayer(const AccountKey& account) {
    const auto rows = database_.Run("SELECT state FROM players WHERE account = ?", {account.Text()});
    return rows.empty() ? std::nullopt : std::optional(Decode(rows[0][0]));
}

void Store::SavePlayer(const AccountKey& account, const Player& player) {
    // The JSON text is a temporary that is bound without a copy; it lives until `Run` has
    // returned.
    database_.Run("REPLACE INTO players VALUES (?, ?)", {account.Text(), WriteJson(player).ToText()});
}

std::optional<Store::Save> Store::LoadSlot(const AccountKey& account, int slot) {
    const auto rows =
        database_.Run("SELECT state, time FROM saves WHERE account = ? AND slot = ?", {account.Text(), slot});
    if (rows.empty()) {
        return std::nullopt;
    }
    return Save{Decode(rows[0][0]), Text::ParseNumber<std::int64_t>(rows[0][1]).value_or(0)};
}

// Replaces whatever the slot held and stamps it with the current time.
void Store::SaveSlot(const AccountKey& account, int slot, const Player& player) {
    database_.Run("REPLACE INTO saves VALUES (?, ?, ?, ?)",
                  {account.Text(), slot, WriteJson(player).ToText(), Clock::Utc()});
}

// This table has no key, so an account can leave several suggestions, even identical ones.
void Store::AddSuggestion(const AccountKey& account, std::string_view text) {
    database_.Run("INSERT INTO suggestions VALUES (?, ?, ?)", {account.Text(), text, Clock::Utc()});
}

} // namespace Valdrenne::Server

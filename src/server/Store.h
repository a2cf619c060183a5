#pragma once

#include "server/Database.h"
#include "server/Player.h"

namespace Valdrenne::Server {

/// Stands for a player in the store. It is a digest, so that the file does not give away a sign-in id.
class AccountKey {
public:
    explicit AccountKey(std::string_view signInId);

    std::string_view Text() const { return digest_; }

private:
    std::string digest_;
};

/// The players, their save slots and their suggestions. Every failure throws `std::runtime_error`.
class Store {
public:
    static constexpr std::string_view FileName = "Server.db";
    static constexpr int SchemaVersion = 1;

    struct Save {
        Server::Player Player;
        std::int64_t Time = 0; ///< `Clock::Utc` when it was made.
    };

    /// Opens or creates the file in that folder. One that is damaged, foreign or newer is refused and left as it is.
    explicit Store(const std::filesystem::path& folder);

    void Transact(const std::function<void()>& work) { database_.Transact(work); }

    std::optional<Player> LoadPlayer(const AccountKey& account);
    void SavePlayer(const AccountKey& account, const Player& player);

    std::optional<Save> LoadSlot(const AccountKey& account, int slot);
    void SaveSlot(const AccountKey& account, int slot, const Player& player);

    void AddSuggestion(const AccountKey& account, std::string_view text);

private:
    void Prepare();

    Database database_;
};

} // namespace Valdrenne::Server

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Valdrenne {

template <class T>
class TypeBuilder;

/// What differs between installations. The defaults are in "config.json" among the assets: no key and no address
/// is compiled in. An empty address turns off whatever needs it.
struct Config {
    static void Describe(TypeBuilder<Config>& type);

    /// Reads `defaults`, and over it the keys that `overrides` names, if that path is not empty. Throws
    /// `std::runtime_error`, naming the file and the key, for an unknown key or a bad value.
    static Config Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides = {});

    /// `Load` with the installed defaults.
    static Config LoadInstalled(const std::filesystem::path& overrides = {});

    /// The configuration that the program runs under. Set it at start-up, before there are other threads.
    static Config& Current();

    std::string Version;       ///< Shown on the title; the server turns away any other.
    bool Dev = false;          ///< A developer build: no login choice, and cheats work.
    std::string DevLoginID;    ///< Who a developer build signs in as.
    int Server = 0;            ///< Which server row to use: 0 test, 1 main.
    bool LocalServer = false;  ///< Start a server inside the game and use that instead of the row.
    std::string InKey;         ///< The scramble mask that client and server share, as 16 hex digits.
    bool TableEncrypt = false; ///< The table files are encrypted under `TableKey`.
    std::string TableKey;      ///< 8 ASCII characters.
    std::string TableStoreURL; ///< Where tables are refreshed from: the address before "/Valdrenne".
    bool UseBundle = false;    ///< Scenes come from bundle files.
    std::string MarketURL;     ///< The game's page in the store.
    std::string GooglePlayURL; ///< The web addresses of the two stores, without a path.
    std::string AppStoreURL;
    std::string LeaderboardID; ///< The level leaderboard at the platform's game service.
    std::string WebApiURL;     ///< The address that the web API's paths hang under.

    /// The number that `InKey` spells.
    std::uint64_t InKeyValue() const;
};

} // namespace Valdrenne

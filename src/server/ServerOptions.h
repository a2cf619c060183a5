#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Valdrenne::Server {

struct ServerOptions {
    std::filesystem::path DataFolder;   ///< Holds the database.
    std::filesystem::path AssetsFolder; ///< Holds the folder "Table".
    std::string Version;                ///< Clients of any other version are turned away.
    bool Dev = false;                   ///< Allows cheats.
    int Port = 0;                       ///< 0 takes a free one.
    std::string TableKey;               ///< Decrypts the tables; empty when they are plain.
    std::optional<std::uint64_t> Seed;  ///< Makes the rolls repeat; without it they are unpredictable.

    /// The options that `Config::Current()` and the installed assets give.
    static ServerOptions FromConfig(std::filesystem::path dataFolder);
};

} // namespace Valdrenne::Server

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files at a time. Nothing here throws or logs; after a failure, `errno` says why.
namespace Valdrenne::Files {

/// For files that hold a secret.
inline constexpr auto OwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file, or leaves it as it was: not even a power cut leaves half of it. Missing folders are made.
/// Without `permissions`, an existing file keeps its own and a new one gets the process's default.
bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                     std::optional<std::filesystem::perms> permissions = std::nullopt);

/// The baked assets, which lie beside the folder of the running program.
std::filesystem::path AssetsFolder();

/// Where the player's data goes unless told otherwise: "valdrenne" in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

} // namespace Valdrenne::Files

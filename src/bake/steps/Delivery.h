#pragma once

#include <filesystem>

// What is handed out apart from the game, made from baked assets. Both throw `std::runtime_error` on failure.
namespace Valdrenne::Bake {

/// Writes "Bundle/scene/<name>" below `folder` for each scene; the game looks for them in its data folder. A bundle
/// holds what belongs to its scene alone. What scenes share stays in the game.
void WriteSceneBundles(const std::filesystem::path& assets, const std::filesystem::path& folder);

/// Writes "Valdrenne/Tables/<name>.txt" below `folder`, for a web server to offer as `TableStoreURL`.
void WriteTableStore(const std::filesystem::path& assets, const std::filesystem::path& folder);

} // namespace Valdrenne::Bake

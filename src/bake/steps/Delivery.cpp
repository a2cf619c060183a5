/*
 * Packs baked files into what is delivered beside the game. One function sorts the files by the
 * scene they belong to, gathers each group in memory and writes it as a bundle; the other copies
 * the table folder byte for byte. Both go through the same two helpers, which turn a failed read
 * or write into an exception.
 */
#include "bake/steps/Delivery.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"

#include <cerrno>

namespace Valdrenne::Bake {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) {
        throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    }
    return std::move(*bytes);
}

void Write(const fs::path& file, std::string_view bytes) {
    if (!Files::WriteAtomically(file, bytes)) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
    }
}

/// The scene that a file such as "Scene/Crypt01.json" or "Map/Minimap/Crypt01.png" belongs to; empty for none.
std::string SceneOf(const std::string& file) {
    return file.starts_with("Scene/") || file.starts_with("Map/") ? fs::path(file).stem().string() : std::string();
}

} // namespace

void WriteSceneBundles(const fs::path& assets, const fs::path& folder) {
    std::map<std::string, Engine::AssetBundle::Contents> bundles;
    for (const std::string& file : Engine::FolderSource(assets).ListFiles()) {
        // A name alone proves nothing: "Map/Minimap/World.png" is left out unless
        // "Scene/World.json" exists. A file outside both folders has an empty name and is tested
        // against "Scene/.json".
        if (const std::string scene = SceneOf(file); fs::exists(assets / "Scene" / (scene + ".json"))) {
            bundles[scene][file] = Read(assets / file);
        }
    }
    for (const auto& [scene, files] : bundles) {
        // Only the bundle's own name is lowered, so "Crypt01" lands in "Bundle/scene/crypt01"; the
        // files inside keep their spelling.
        Write(folder / "Bundle" / "scene" / Text::ToLower(scene), Engine::AssetBundle::Pack(files));
    }
}

void WriteTableStore(const fs::path& assets, const fs::path& folder) {
    for (const fs::directory_entry& table : fs::directory_iterator(assets / "Table")) {
        Write(folder / "Valdrenne" / "Tables" / table.path().filename(), Read(table.path()));
    }
}

} // namespace Valdrenne::Bake

#pragma once

#include "engine/assets/Asset.h"

namespace Valdrenne::Engine {

class AssetSource;

/// A file on its way to becoming an asset.
struct AssetFile {
    std::string Key;
    std::string Bytes;
};

/// Makes the asset of one kind of file. It reports a bad file by throwing any `std::exception`.
using AssetLoader = std::shared_ptr<Asset> (*)(const AssetFile& file);

/// Assets by key: a file's name without its extension, in any letter case, such as "UI/Lobby"; or a part of one,
/// such as "Model/Hero01#Run". Asking twice gives the same asset. Main thread only.
namespace Assets {

/// `extension` includes its dot.
void RegisterLoader(std::string_view extension, AssetLoader loader);

/// Makes the source's files known. They hide files of the same name that were mounted earlier.
void Mount(std::shared_ptr<const AssetSource> source);
void MountFolder(const std::string& folder);
/// Forgets the source's files and the assets loaded from them. Whoever holds one keeps it.
void Unmount(const std::shared_ptr<const AssetSource>& source);

/// Whether a file with a loader has this key. Loads nothing and logs nothing.
bool Exists(std::string_view key);
/// Every such key, in order.
std::vector<std::string> Keys();
/// The bytes of a mounted file, named with its extension, whether or not it has a loader.
std::optional<std::string> ReadFile(std::string_view file);

/// Throws `JsonError`, naming the file and the place. For loaders, whose own failure it becomes.
std::shared_ptr<Asset> RequireAny(std::string_view key);

template <class T>
std::shared_ptr<T> Require(std::string_view key) {
    return Detail::CastAsset<T>(RequireAny(key));
}

void LogFailure(const JsonError& error);

/// Null, with one error line, when the asset is missing, broken or of another type.
template <class T = Asset>
std::shared_ptr<T> Load(std::string_view key) {
    try {
        return Require<T>(key);
    } catch (const JsonError& error) {
        LogFailure(error);
        return nullptr;
    }
}

/// Drops the assets that nothing else holds.
void ReleaseUnused();
std::size_t LoadedCount();
/// Drops every asset and unmounts every source.
void Reset();

} // namespace Assets
} // namespace Valdrenne::Engine

/*
 * Finds, loads and caches assets for the whole program in one store. Mounting fills a table of
 * files by lower-case key; a request looks in the cache first, then picks a file with a registered
 * loader, runs the loader and keeps the result. Loaders may ask for further assets, so loading is
 * recursive, and a list of the files in progress stops loops and deep chains. Loaders must be
 * registered before the files they serve are asked for.
 */
#include "engine/assets/Assets.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/AssetSource.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

/// Bounds the stack that a chain of files naming files can take.
constexpr std::size_t MaxNestedLoads = 32;

} // namespace

class AssetStore {
public:
    // `Key` keeps the letter case that the source listed, because the source is read by that name;
    // the maps use the lower-case form.
    struct File {
        std::shared_ptr<const AssetSource> Source;
        std::string Key;
        std::string Extension;
    };

    struct Cached {
        std::shared_ptr<Asset> Value;
        // Serves `Unmount` as an identity to compare, and is not followed.
        const AssetSource* Source;
    };

    std::map<std::string, AssetLoader, std::less<>> Loaders;
    std::map<std::string, std::vector<File>> Files; ///< By lower-case key; the newest mount first.
    std::map<std::string, Cached> Loaded;           ///< By lower-case key.

    // Cuts at the last dot unless a "/" comes after it: "UI/Lobby.json" gives "UI/Lobby" and
    // ".json", while "v1.2/Lobby" has no extension. `Source` is left for the caller to set.
    static File Split(std::string_view name) {
        const std::size_t dot = name.rfind('.');
        const bool hasExtension = dot != std::string_view::npos && name.find('/', dot) == std::string_view::npos;
        const std::size_t end = hasExtension ? dot : name.size();
        return {.Key = std::string(name.substr(0, end)), .Extension = std::string(name.substr(end))};
    }

    // Takes the first match, which is the newest mount's. The result points into `Files`, so it
    // must not be kept across a mount or unmount.
    template <class Predicate>
    const File* Find(std::string_view key, Predicate wanted) const {
        const auto files = Files.find(Text::ToLower(key));
        if (files == Files.end()) {
            return nullptr;
        }
        const auto file = std::ranges::find_if(files->second, wanted);
        return file == files->second.end() ? nullptr : &*file;
    }

    // Files without a loader are passed over, so a newer one does not hide an older file that can
    // be loaded.
    const File* FindLoadable(std::string_view key) const {
        return Find(key, [this](const File& file) { return Loaders.contains(file.Extension); });
    }

    // Answers from the cache or loads the file. For "Model/Hero01#Run" it requires the whole,
    // "Model/Hero01", and then asks that for "Run"; the part's name must match in letter case,
    // unlike the file's.
    std::shared_ptr<Asset> Require(std::string_view key) {
        const std::string lower = Text::ToLower(key);
        if (const auto cached = Loaded.find(lower); cached != Loaded.end()) {
            return cached->second.Value;
        }
        const std::size_t hash = key.find('#');
        // Read again after the load, so a loader must not mount or unmount anything.
        const File* file = FindLoadable(key.substr(0, hash));
        std::shared_ptr<Asset> asset;
        if (file) {
            asset = hash == std::string_view::npos ? Load(*file) : Require(file->Key)->FindPart(key.substr(hash + 1));
        }
        // Covers an unknown key, an unknown part and a loader that returned null.
        if (!asset) {
            throw JsonError("there is no asset \"" + std::string(key) + '"');
        }
        // A part is held by its whole, and would never look unused if it were listed too.
        if (hash == std::string_view::npos) {
            Loaded[lower] = {asset, file->Source.get()};
        }
        return asset;
    }

    /// Whether anything but the store holds the asset. One whose parts are held elsewhere is released all the same.
    static bool IsUsed(const Cached& cached) { return cached.Value.use_count() > 1; }

private:
    std::shared_ptr<Asset> Load(const File& file) {
        const std::string name = file.Key + file.Extension;
        // If A names B and B names A, the second request for A finds it still in progress. It is
        // not in the cache yet, so without this test the two would call each other without end.
        if (std::ranges::find(loading_, name) != loading_.end()) {
            throw JsonError(name + " includes itself");
        }
        if (loading_.size() == MaxNestedLoads) {
            throw JsonError(name + " is included too deeply");
        }
        std::optional<std::string> bytes = file.Source->ReadFile(name);
        if (!bytes) {
            throw JsonError(name + " cannot be read");
        }

        std::shared_ptr<Asset> asset;
        loading_.push_back(name);
        try {
            asset = Loaders.find(file.Extension)->second({file.Key, std::move(*bytes)});
        } catch (const std::exception& error) {
            // The entry has to go on failure too, or the next attempt would be taken for a loop.
            loading_.pop_back();
            // Each level puts its file name before the message, and turns whatever standard
            // exception the loader threw into the type that `Assets::Load` catches.
            throw JsonError(name + ": " + error.what());
        }
        loading_.pop_back();

        if (asset) {
            // Keys are set after the loader has returned, so they are still empty while it runs.
            // Parts must not be null here.
            asset->key_ = file.Key;
            for (const auto& [partName, part] : asset->parts_) {
                part->key_ = file.Key + '#' + partName;
            }
        }
        return asset;
    }

    std::vector<std::string> loading_;
};

namespace {

AssetStore& Store() {
    // Made on first use, so loaders can be registered during static initialisation.
    static AssetStore store;
    return store;
}

} // namespace

void Assets::RegisterLoader(std::string_view extension, AssetLoader loader) {
    Store().Loaders.insert_or_assign(std::string(extension), loader);
}

void Assets::Mount(std::shared_ptr<const AssetSource> source) {
    for (const std::string& name : source->ListFiles()) {
        AssetStore::File file = AssetStore::Split(name);
        file.Source = source;
        const std::string key = Text::ToLower(file.Key);
        // The next request then loads the newly mounted file. Whoever holds the old asset keeps
        // it.
        Store().Loaded.erase(key);
        auto& files = Store().Files[key];
        // Inserting in front keeps the newest mount first, as `Find` expects.
        files.insert(files.begin(), std::move(file));
    }
}

void Assets::MountFolder(const std::string& folder) {
    Mount(std::make_shared<FolderSource>(folder));
}

void Assets::Unmount(const std::shared_ptr<const AssetSource>& source) {
    std::erase_if(Store().Loaded, [&](const auto& entry) { return entry.second.Source == source.get(); });
    for (auto& [key, files] : Store().Files) {
        // Lists may end up empty but their keys stay; `Find` treats such a key as unknown. A file
        // that was hidden by this source shows again.
        std::erase_if(files, [&](const AssetStore::File& file) { return file.Source == source; });
    }
}

bool Assets::Exists(std::string_view key) {
    return Store().FindLoadable(key) != nullptr;
}

std::vector<std::string> Assets::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : Store().Files) {
        // Skips keys with no loadable file. The order is that of the lower-case keys, but each is
        // returned in its file's own letter case.
        if (const AssetStore::File* file = Store().FindLoadable(entry.first)) {
            keys.push_back(file->Key);
        }
    }
    return keys;
}

std::optional<std::string> Assets::ReadFile(std::string_view file) {
    const AssetStore::File wanted = AssetStore::Split(file);
    // The extension must match exactly, while the key may be in any letter case. The read uses the
    // name as the source listed it.
    const auto* found = Store().Find(wanted.Key, [&](const auto& f) { return f.Extension == wanted.Extension; });
    return found ? found->Source->ReadFile(found->Key + found->Extension) : std::nullopt;
}

std::shared_ptr<Asset> Assets::RequireAny(std::string_view key) {
    return Store().Require(key);
}

void Assets::LogFailure(const JsonError& error) {
    Log::Error(error.what());
}

void Assets::ReleaseUnused() {
    // Releasing one asset can leave the ones that it named unused.
    while (std::erase_if(Store().Loaded, [](const auto& entry) { return !AssetStore::IsUsed(entry.second); }) > 0) {
    }
}

std::size_t Assets::LoadedCount() {
    return Store().Loaded.size();
}

void Assets::Reset() {
    // Registered loaders stay, so sources can be mounted again straight away.
    Store().Loaded.clear();
    Store().Files.clear();
}

} // namespace Valdrenne::Engine

/*
 * Keeps two lists of assets, one built from the mounted keys and one from bundles, and searches
 * the bundles first. Entries hold lower-case paths and names for matching, but keep the key's own
 * letter case for loading. Listing loads nothing; an asset is requested only when a lookup calls
 * `Object`. `Collect` rebuilds the built-in list, while `AddBundle` appends to the other until
 * `Clear`.
 */
#include "game/client/AssetDatas.h"

#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"

namespace Valdrenne::Game {
namespace {

// "ui/icons/gold" gives "ui/icons", and a path without a slash gives an empty folder.
std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view NameOf(std::string_view path) {
    // Without a slash `rfind` returns `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

std::string_view WithoutExtension(std::string_view file) {
    return file.substr(0, file.rfind('.'));
}

} // namespace

std::shared_ptr<Asset> AssetDatas::PathObject::Object() const {
    return Assets::Load(Key);
}

std::shared_ptr<Asset> AssetDatas::PathBundle::Object() const {
    // The weak pointer keeps this list from holding a bundle in memory. Once its last owner lets
    // go, the key is no longer asked for.
    return Bundle.expired() ? nullptr : Assets::Load(Key);
}

void AssetDatas::Describe(TypeBuilder<AssetDatas>& type) {
    type.Field("AutoCollect", &AssetDatas::AutoCollect);
    type.Field("BuildName", &AssetDatas::BuildName);
    type.Field("KeystoreName", &AssetDatas::KeystoreName);
    type.Field("KeystorePass", &AssetDatas::KeystorePass);
    type.Field("KeyAliasName", &AssetDatas::KeyAliasName);
    type.Field("KeyAliasPass", &AssetDatas::KeyAliasPass);
    type.Field("BundleVersionCode", &AssetDatas::BundleVersionCode);
    type.Field("AppBundle", &AssetDatas::AppBundle);
}

void AssetDatas::Collect() {
    PathObjects.clear();
    for (std::string& key : Assets::Keys()) {
        const std::string lower = Text::ToLower(key);
        PathObjects.push_back({std::string(FolderOf(lower)), std::string(NameOf(lower)), std::move(key)});
    }
    // A folder's path is a prefix of the paths inside it and so sorts first. `Load` takes the
    // first match, which makes "ui" win over "ui/icons" for the same name.
    std::ranges::sort(PathObjects, {}, [](const PathObject& entry) { return std::tie(entry.Path, entry.Name); });
}

std::shared_ptr<Asset> AssetDatas::Load(std::string_view path, std::string_view name) const {
    if (path.empty() || name.empty()) {
        return nullptr;
    }
    const auto matches = [folder = Text::ToLower(path), wanted = Text::ToLower(name)](const auto& entry) {
        // The name must match in full, but the folder is a plain text prefix: "ui/ic" also finds
        // what lies in "ui/icons".
        return entry.Name == wanted && entry.Path.starts_with(folder);
    };
    if (const auto bundled = std::ranges::find_if(PathBundles, matches); bundled != PathBundles.end()) {
        // A bundled match is final, even if its bundle is gone and the result is null; the
        // built-in list is not tried then.
        return bundled->Object();
    }
    const auto builtIn = std::ranges::find_if(PathObjects, matches);
    return builtIn != PathObjects.end() ? builtIn->Object() : nullptr;
}

std::vector<std::shared_ptr<Asset>> AssetDatas::LoadPath(std::string_view path) const {
    std::vector<std::shared_ptr<Asset>> assets;
    const auto append = [&assets, folder = Text::ToLower(path)](const auto& entries) {
        for (const auto& entry : entries) {
            if (entry.Path.starts_with(folder)) {
                // An entry whose bundle is gone adds a null, so callers must expect nulls in the
                // list.
                assets.push_back(entry.Object());
            }
        }
    };
    // An empty path is a prefix of every path and would load everything, so it yields an empty
    // list instead.
    if (!path.empty()) {
        append(PathBundles);
        append(PathObjects);
    }
    return assets;
}

void AssetDatas::AddBundle(std::string_view root, const std::shared_ptr<const AssetBundle>& bundle) {
    if (!bundle) {
        return;
    }
    for (const std::string& file : bundle->ListFiles()) {
        // `root` must be in lower case, since the file's path is lowered before the search. With
        // root "assets/res", "Assets/Res/UI/Gold.png" becomes "/ui/gold.png", then "ui/gold.png".
        // The entry gets the path "ui/gold", the name "gold" and the key "Assets/Res/UI/Gold".
        std::string relative = root.empty() ? Text::ToLower(file) : Text::ReplaceAll(Text::ToLower(file), root, "");
        relative.erase(0, relative.find_first_not_of('/'));
        const std::string_view path = WithoutExtension(relative);
        PathBundles.push_back(
            {std::string(path), std::string(NameOf(path)), std::string(WithoutExtension(file)), bundle});
    }
}

void AssetBundleInfo::Info::Describe(TypeBuilder<Info>& type) {
    type.Field("Name", &Info::Name);
    type.Field("AssetHash", &Info::AssetHash);
    type.Field("TypeHash", &Info::TypeHash);
    type.Field("FileSize", &Info::FileSize);
}

void AssetBundleInfo::Describe(TypeBuilder<AssetBundleInfo>& type) {
    type.Field("Root", &AssetBundleInfo::Root);
    type.Field("Infos", &AssetBundleInfo::Infos);
}

} // namespace Valdrenne::Game

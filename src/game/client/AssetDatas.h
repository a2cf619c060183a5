#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class AssetBundle;
}

namespace Valdrenne::Game {

/// Finds assets by folder and name, and says what kind of build this is.
class AssetDatas final : public Asset {
public:
    /// A built-in asset. It is loaded when it is asked for.
    struct PathObject {
        std::shared_ptr<Asset> Object() const;

        std::string Path; ///< Its folder, in lower case.
        std::string Name; ///< In lower case.
        std::string Key;
    };

    struct PathBundle {
        /// Null once the bundle is gone.
        std::shared_ptr<Asset> Object() const;

        std::string Path; ///< Its folder and name below the bundle's root, in lower case.
        std::string Name; ///< In lower case.
        std::string Key;
        std::weak_ptr<const AssetBundle> Bundle;
    };

    static void Describe(TypeBuilder<AssetDatas>& type);

    std::vector<PathObject> PathObjects;
    std::vector<PathBundle> PathBundles;

    // For packaging; the game does not read them.
    bool AutoCollect = true;
    std::string BuildName;
    std::string KeystoreName;
    std::string KeystorePass;
    std::string KeyAliasName;
    std::string KeyAliasPass;
    int BundleVersionCode = 0;
    bool AppBundle = false;

    // From the configuration.
    std::string MarketURL;
    std::string Version;
    bool Dev = false;
    bool UseBundle = false;

    /// Fills `PathObjects` from the mounted assets, each folder ahead of those inside it.
    void Collect();

    /// The first asset of that name whose path begins with `path`, bundles first; letter case is ignored.
    std::shared_ptr<Asset> Load(std::string_view path, std::string_view name) const;
    /// Every asset whose path begins with `path`, bundles first.
    std::vector<std::shared_ptr<Asset>> LoadPath(std::string_view path) const;

    /// Lists a mounted bundle's assets, with `root` taken out of their paths.
    void AddBundle(std::string_view root, const std::shared_ptr<const AssetBundle>& bundle);
    /// Forgets the bundles' assets.
    void Clear() { PathBundles.clear(); }
};

/// Describes a set of bundle files.
struct AssetBundleInfo {
    struct Info {
        static void Describe(TypeBuilder<Info>& type);

        std::string Name;
        std::string AssetHash;
        std::string TypeHash;
        std::int64_t FileSize = 0;
    };

    static void Describe(TypeBuilder<AssetBundleInfo>& type);

    std::string Root;
    std::vector<Info> Infos;
};

} // namespace Valdrenne::Game

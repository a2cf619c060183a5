#include "base/Format.h"
#include "base/Logger.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/platform/Application.h"
#include "game/client/Client.h"

namespace Valdrenne::Game {
namespace {

/// A scene's name comes from a downloaded table, so it must not lead out of the bundle folder.
std::shared_ptr<const AssetBundle> OpenSceneBundle(std::string_view scene) {
    if (scene.find_first_of("/\\") != std::string_view::npos || scene.find("..") != std::string_view::npos) {
        Util::Logger::Error(Format("\"{0}\" is no name for a scene bundle.", scene));
        return nullptr;
    }
    return AssetBundle::Open(Application::DataFolder() / "Bundle" / "scene" / Text::ToLower(scene));
}

struct UnmountOnExit {
    UnmountOnExit() = default;
    UnmountOnExit(const UnmountOnExit&) = delete;
    UnmountOnExit& operator=(const UnmountOnExit&) = delete;
    UnmountOnExit(UnmountOnExit&&) = delete;
    UnmountOnExit& operator=(UnmountOnExit&&) = delete;
    ~UnmountOnExit() {
        if (Bundle) {
            Assets::Unmount(Bundle);
        }
    }

    std::shared_ptr<const AssetBundle> Bundle;
};

} // namespace

Routine Client::LoadAssetScene(std::string scene, bool bundle) {
    const bool useBundle = bundle && AssetDatas && AssetDatas->UseBundle;
    const bool held = useBundle && LastAssetSceneName == scene;
    LoadingText = "Loading " + scene;

    // The old scene's bundle stays mounted until the new scene is in, and goes even if this routine is stopped.
    UnmountOnExit previous;
    if (!held) {
        std::shared_ptr<const AssetBundle> opened;
        if (useBundle) {
            const auto reading = std::make_shared<Operation>();
            LoadingProgress = reading;
            co_await NextFrame(); // Lets the loading screen show before the file is read.
            opened = OpenSceneBundle(scene);
            reading->Finish(opened != nullptr);
        }
        if (opened) {
            Assets::Mount(opened);
        }
        previous.Bundle = std::exchange(LastAssetBundleScene, std::move(opened));
    }
    LastAssetSceneName = useBundle ? scene : std::string();

    LoadingProgress = Scene::Load(scene);
    co_await LoadingProgress;
    LoadingProgress = nullptr;
    LoadingText.clear();
}

void Client::AddBundleAssetData(std::string_view root, const std::string& path) {
    std::error_code unreadable;
    if (!AssetDatas || path.find("scene") != std::string::npos || !std::filesystem::exists(path, unreadable)) {
        return;
    }
    if (const std::shared_ptr<const AssetBundle> bundle = AssetBundle::Open(path)) {
        Assets::Mount(bundle);
        AssetBundles.push_back(bundle);
        AssetDatas->AddBundle(root, bundle);
    }
}

void Client::StartAssetDatas() {
    if (AssetDatas) {
        AssetDatas->Clear();
    }
}

} // namespace Valdrenne::Game

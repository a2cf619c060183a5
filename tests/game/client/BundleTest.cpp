/*
 * Exercises asset lookup and scene loading with bundles switched on, using bundle files that the
 * tests write into the data folder. Scenes are loaded through the client's own routine, and what
 * can then be found in Scene and Assets tells which source was used. The tests cover which source
 * wins, how long a scene bundle is held, and the fallback to the built-in scene.
 */
#include "engine/assets/AssetBundle.h"
#include "support/ClientTest.h"

namespace Valdrenne::Game {
namespace {

class BundleTest : public Testing::ClientTest {
protected:
    BundleTest() { client_->AssetDatas->UseBundle = true; }

    // The single object is called "In" plus the scene's name, so finding it proves that the scene
    // came from this bundle.
    static std::string SceneBundle(const std::string& scene) {
        return AssetBundle::Pack({{"Scene/" + scene + ".json", R"({"Children": [{"Name": "In)" + scene + "\"}]}"}});
    }

    void Load(const std::string& scene) {
        client_->StartRoutine(client_->LoadAssetScene(scene, true));
        EXPECT_EQ(client_->LoadingText, "Loading " + scene);
        RunFrames(6);
        EXPECT_FALSE(client_->LoadingProgress);
    }
};

TEST_F(BundleTest, AssetsAreFoundByFolderPrefixAndBundlesWin) {
    EXPECT_TRUE(Client::LoadAsset<Template>("SOUND", "dooropen"));
    // The same asset exists as a Template, so asking for another type must find nothing.
    EXPECT_FALSE(Client::LoadAsset<TextAsset>("Sound", "DoorOpen"));
    EXPECT_FALSE(Client::LoadAsset("", "DoorOpen"));

    const auto file = data_.Write("extra", AssetBundle::Pack({{"Patch/Table/TableConst.txt", "patched"}}));
    client_->AddBundleAssetData("patch", file.string());
    EXPECT_EQ(Client::LoadAsset<TextAsset>("Table", "TableConst")->Text, "patched");
    // The patched table is listed beside the built-in one, not in its place; LoadAsset then
    // prefers the bundle.
    EXPECT_EQ(client_->AssetDatas->LoadPath("Table").size(), client_->TableNames.size() + 1);
    client_->StartAssetDatas();
    EXPECT_NE(Client::LoadAsset<TextAsset>("Table", "TableConst")->Text, "patched");
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(BundleTest, OneSceneBundleIsHeldAtATime) {
    const auto file = data_.Write("Bundle/scene/cave", SceneBundle("Cave"));
    data_.Write("Bundle/scene/tower", SceneBundle("Tower"));
    Load("Cave");
    // With its file gone, a second load works only from the bundle still held.
    std::filesystem::remove(file);
    Load("Cave");
    EXPECT_TRUE(Scene::Find("InCave"));

    // The old bundle goes only once the new scene is in.
    client_->StartRoutine(client_->LoadAssetScene("Tower", true));
    int frames = 0;
    for (; client_->LoadingProgress && frames < 6; ++frames) {
        EXPECT_TRUE(Assets::Exists("Scene/Cave")) << frames;
        RunFrames(1);
    }
    // Guards the loop above: a load that ended at once would have checked nothing.
    EXPECT_GE(frames, 2);
    EXPECT_TRUE(Scene::Find("InTower"));
    EXPECT_FALSE(Assets::Exists("Scene/Cave"));

    client_->AssetDatas->UseBundle = false;
    Load("Title");
    EXPECT_FALSE(Assets::Exists("Scene/Tower"));
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(BundleTest, ABundleCutShortAnywhereGivesWayToTheBuiltInScene) {
    const std::string whole = SceneBundle("Title");
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // The last file written lacks a single byte and stays on disk for Load to meet.
        EXPECT_FALSE(AssetBundle::Open(data_.Write("Bundle/scene/title", whole.substr(0, size)))) << size;
    }
    Load("Title");
    EXPECT_TRUE(Scene::Find("Camera"));
    EXPECT_FALSE(client_->LastAssetBundleScene);
}

TEST_F(BundleTest, ASceneNameCannotLeadOutOfTheBundleFolder) {
    data_.Write("Bundle/scene/cave", SceneBundle("Cave"));
    // This file does exist where the name leads, so its absence below is not due to a missing
    // file.
    data_.Write("Bundle/outside", SceneBundle("Outside"));
    Load("../outside");
    EXPECT_FALSE(Assets::Exists("Scene/Outside"));
    EXPECT_FALSE(log_.Errors().empty());
}

} // namespace
} // namespace Valdrenne::Game

/*
 * Checks how templates and other assets are read from JSON files, copied, saved and released, and
 * how scene loads replace what is there. The fixture writes files into a temporary folder and
 * mounts it, with a torch template as common material; tests add their own files through Add and
 * load them by key. The references in the torch point inside its own tree, which makes it the
 * sample for how copies and includes redirect them.
 */
#include "Probe.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Valdrenne::Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Tuning final : Asset {
    float Speed = 1.0f;

    static void Describe(TypeBuilder<Tuning>& type) { type.Field("Speed", &Tuning::Speed); }
};

class TemplateTest : public Testing::SceneTest {
protected:
    TemplateTest() {
        RegisterComponent<Probe>();
        RegisterAsset<Tuning>();
        // The torch holds three probes: one on the root and two on Flame. "@Flame" finds an object
        // by name, "Arm/Flame:1" names the second probe at a path, and "/" is the root of the
        // template.
        Add("Object/Torch", R"({
            "Components": {"Probe": {"Number": 1, "Other": 2, "Target": "@Flame", "Peers": ["Arm/Flame:1"]}},
            "Children": [{"Name": "Arm", "Children": [{"Name": "Flame", "Components": {"Probe": [{}, {"Target": "/"}]}}]}]
        })");
    }

    // Mounts the folder again after each write, so a key can be written anew, as the fault cases
    // do with "Bad".
    void Add(const std::string& key, std::string_view text) {
        folder_.Write(key + ".json", text);
        Assets::MountFolder(folder_.Path());
    }

    Testing::TempFolder folder_;
};

TEST_F(TemplateTest, ACopyRefersIntoItselfAndKeepsOutsideReferences) {
    SceneObject* outside = CreateObject("Outside");
    // Keys are found regardless of case. The torch has no name of its own and takes the last part
    // of its key.
    SceneObject* first = Instantiate(Assets::Load<Template>("object/torch"));
    first->FindInTree("Flame")->GetComponent<Probe>()->Target = outside;

    SceneObject* second = Instantiate(first);
    const std::vector<Probe*> probes = second->GetComponentsInChildren<Probe>();
    EXPECT_EQ(second->Name, "Torch");
    // References within the copied tree are moved to the copy, while the one to the outside object
    // stays as it was.
    EXPECT_EQ(probes[0]->Target, second->FindInTree("Flame"));
    EXPECT_EQ(probes[0]->Peers.at(0), probes[2]);
    EXPECT_EQ(probes[1]->Target, outside);
    EXPECT_EQ(probes[2]->Target, second);
    // A template cannot express a reference that leaves its tree, so saving has to fail.
    EXPECT_THROW(SaveTemplate(*second), JsonError);
}

TEST_F(TemplateTest, IncludesAreOverriddenAndSavedTreesReadBackTheSame) {
    SceneObject* room = Spawn(R"({"Children": [
        {"Template": "Object/Torch", "Layer": "Wall", "Rotation": [10, 20, 30],
         "Components": {"Probe": {"Number": 5, "Spawns": "Object/Torch", "Enabled": false}}},
        {"Template": "Object/Torch", "Components": {"Probe": null},
         "Overrides": {"@Flame": {"Active": false, "Components": {"Probe": {"Target": "/[0]/Arm"}}}}}
    ]})");
    const auto check = [](SceneObject* root) {
        SceneObject* first = root->Children().at(0);
        SceneObject* second = root->Children().at(1);
        EXPECT_EQ(first->GetLayer(), Layer::Wall);
        EXPECT_EQ(first->GetComponent<Probe>()->Number, 5);
        EXPECT_EQ(first->GetComponent<Probe>()->Other, 2);
        EXPECT_FALSE(first->GetComponent<Probe>()->IsEnabled());
        EXPECT_EQ(first->GetComponent<Probe>()->Spawns, Assets::Load("Object/Torch"));
        // The root's probe is gone and Flame is inactive, so the plain search finds nothing; the
        // flames show only with inactive objects included.
        EXPECT_EQ(second->GetComponentInChildren<Probe>(), nullptr);
        const std::vector<Probe*> flames = second->GetComponentsInChildren<Probe>(Inactive::Include);
        EXPECT_EQ(flames.at(0)->Target, first->FindChild("Arm"));
        // "/" inside the included torch still means that torch, whereas "/[0]/Arm" in the override
        // starts at the room.
        EXPECT_EQ(flames.at(1)->Target, second);
    };
    check(room);
    const std::string saved = SaveTemplate(*room).ToText();
    SceneObject* reread = Spawn(saved);
    check(reread);
    EXPECT_EQ(SaveTemplate(*reread).ToText(), saved);
}

TEST_F(TemplateTest, EachFaultGivesOneErrorThatNamesFileAndPlace) {
    // Loop and Bad can include each other, which sets up the cycle for the case that loads Loop.
    Add("Loop", R"({"Children": [{"Template": "Bad"}]})");
    Add("Speeds", R"({"Type": "Tuning"})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Name": "cut)", "line 1"},
        {std::string(100'000, '['), "levels deep"},
        {"[]", "expected an object"},
        {R"({"Postion": [0, 0, 0]})", "Postion: an object has no such member"},
        {R"({"Layer": "Sky"})", R"(Layer: "Sky" is not one of)"},
        {R"({"Children": [{"Name": "Arm", "Components": {"Prob": {}}}]})", "Children.Arm.Components.Prob: unknown"},
        {R"({"Components": {"Probe": {"Numbr": 1}}})", R"(Probe has no field "Numbr")"},
        {R"({"Children": [{"Components": {"Probe": {"Target": "Gone"}}}]})", R"(Children[0].Components.Probe.Target)"},
        {R"({"Components": {"Probe": {"Peers": [".:1"]}}})", "Peers[0]"},
        {R"({"Components": {"Probe": {"Spawns": "Gone"}}})", R"(there is no asset "Gone")"},
        {R"({"Template": "Speeds"})", "is a Tuning, not a Template"},
        {R"({"Template": "Loop"})", "Bad.json includes itself"},
        {R"({"Type": "Tuning", "Speed": "fast"})", "Speed: expected a number"},
    };
    for (const auto& [text, message] : cases) {
        Add("Bad", text);
        const Testing::LogCapture log;
        EXPECT_EQ(Assets::Load("Bad"), nullptr);
        // One error exactly, even when the fault lies in a nested or included part.
        EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("Bad.json: "), HasSubstr(message))));
    }
}

TEST_F(TemplateTest, AssetsAreSharedUntilNothingHoldsThem) {
    Add("Speeds", R"({"Type": "Tuning", "Speed": 3})");
    Add("Holder", R"({"Components": {"Probe": {"Spawns": "Object/Torch"}}})");
    const auto held = Assets::Load<Tuning>("Speeds");
    Assets::Load("Holder");
    // Loading Holder brings in the torch it refers to: Speeds, Holder and Torch make three.
    // Nothing holds Holder, so a single release frees it and the torch with it.
    EXPECT_EQ(Assets::LoadedCount(), 3u);
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::LoadedCount(), 1u);
    EXPECT_EQ(Assets::Load<Tuning>("Speeds"), held);
    EXPECT_EQ(held->Speed, 3.0f);
}

TEST_F(TemplateTest, ASceneLoadReplacesAllButWhatIsKeptOrChangesNothing) {
    Add("Scene/Hall", R"({"Children": [{"Template": "Object/Torch"}]})");
    // The first child is valid and the second is not, so a load that built as it read would leave
    // "Half" behind.
    Add("Scene/Broken", R"({"Children": [{"Name": "Half"}, {"Template": "Gone"}]})");
    const Ref<SceneObject> old = CreateObject("Old");
    const Ref<SceneObject> kept = CreateObject("Kept");
    Scene::KeepAcrossScenes(kept);

    const Testing::LogCapture log;
    const auto broken = Scene::Load("Broken");
    const auto hall = Scene::Load("Hall");
    // Two frames settle the broken load and bring the other one under way without finishing it.
    // Until then the old scene stays whole.
    RunFrames(2);
    EXPECT_TRUE(broken->Failed());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(old && !Scene::Find("Half"));
    EXPECT_TRUE(hall->Progress() > 0 && !hall->IsDone());

    RunFrames();
    EXPECT_TRUE(hall->IsDone() && !hall->Failed());
    EXPECT_TRUE(kept && !old);
    EXPECT_EQ(Scene::Name(), "Hall");
    EXPECT_EQ(Scene::Find("Flame")->Path(), "Torch/Arm/Flame");
    // The three probes of the torch are the only ones left in the scene.
    EXPECT_EQ(Scene::FindComponents<Probe>().size(), 3u);
}

} // namespace
} // namespace Valdrenne::Engine

/*
 * Tests the object helpers on a small tree: path lookup, searches by name and component, and
 * adding and removing children. Several cases switch objects off first, to pin down which helpers
 * see inactive ones.
 */
#include "util/ObjectFunc.h"

#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Valdrenne::Util::ObjectFunc {
namespace {

using Engine::CreateObject;
using testing::ElementsAre;

struct Marker final : Engine::Component {};

// Both branches end in a child named "X", so a search by name has two candidates and its order
// shows.
struct ObjectFuncTest : Testing::SceneTest {
    SceneObject* Root = CreateObject("Root");
    SceneObject* A = CreateObject("A", Root);
    SceneObject* AX = CreateObject("X", A);
    SceneObject* B = CreateObject("B", Root);
    SceneObject* BX = CreateObject("X", B);
};

TEST_F(ObjectFuncTest, FollowsPaths) {
    AX->SetActive(false);
    // Paths start at the given object, or at the root's children after a leading "//". Extra
    // slashes are skipped and case matters. "////Root" finds nothing, as Root has no child of that
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Root/A"},         {"X", "Root/A/X"},     {"/X/", "Root/A/X"}, {"//B", "Root/B"},
        {"//B//X", "Root/B/X"}, {"X///X", "Root/A/X"}, {"x", ""},           {"////Root", ""}};
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(GetHierarchyText(GetGameObjectInGameObject(A, path)), expected) << path;
    }
}

TEST_F(ObjectFuncTest, SearchesInPreOrderThroughInactiveObjects) {
    A->SetActive(false);
    Marker* marker = GetAddComponent<Marker>(BX);
    EXPECT_EQ(GetAddComponent<Marker>(BX), marker);
    EXPECT_THAT(FindGameObjectsInGameObject(Root, "X"), ElementsAre(AX, BX));
    // The single search stops at the first "X", which has no marker; the plural one goes on to the
    // second.
    EXPECT_EQ(FindComponentInGameObject<Marker>(Root, "X"), nullptr);
    EXPECT_THAT(FindComponentsInGameObject<Marker>(Root, "X"), ElementsAre(marker));
    EXPECT_EQ(FindComponentInGameObject<Marker>("X"), marker);
    EXPECT_EQ(GetGameObjectInParentGameObject(BX), Root);

    B->SetActive(false);
    // With A and B both inactive, the marker is found only when inactive objects are asked for.
    EXPECT_EQ(GetComponentInChildren<Marker>(Root), nullptr);
    EXPECT_THAT(GetComponentsInChildren<Marker>(Root, "B", true), ElementsAre(marker));
    EXPECT_TRUE(GetComponentsInChildren<Marker>(Root, "Z", true).empty());
    EXPECT_TRUE(HavComponent<Marker>(marker));
}

TEST_F(ObjectFuncTest, AddsActiveCopiesAndRemovesChildren) {
    B->SetActive(false);
    B->SetLocalPosition(Vector3::Up);
    A->SetLocalPosition(Vector3::Right);
    EXPECT_EQ(AddChild(nullptr, B), nullptr);
    const SceneObject* copy = AddChild(A, B);
    EXPECT_TRUE(copy->IsActive());
    // The copy keeps its local (0, 1, 0) below A at (1, 0, 0), giving (1, 1, 0).
    EXPECT_EQ(copy->Position(), (Vector3{1, 1, 0}));

    DeactiveAndDestroyAllChild(A);
    // Children are switched off at once but leave the parent only after a frame; the immediate
    // variant below needs none.
    EXPECT_FALSE(FindGameObjectInGameObject(A, "X")->IsActive());
    RunFrames();
    EXPECT_TRUE(A->Children().empty());
    DestroyImmediateAllChild(Root);
    EXPECT_TRUE(Root->Children().empty());
}

} // namespace
} // namespace Valdrenne::Util::ObjectFunc

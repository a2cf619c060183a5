/*
 * Tests placing a world point in a UI rectangle and reading a number from an object's name.
 */
#include "util/Etc.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/Near.h"
#include "support/SceneTest.h"

namespace Valdrenne::Util::Etc {
namespace {

using namespace Engine;
using Testing::IsNear;
using EtcTest = Testing::SceneTest;

TEST_F(EtcTest, PlacesAWorldPointInARectangle) {
    const Camera* camera = CreateObject("Camera")->AddComponent<Camera>();
    AnchoredRect& rect = CreateObject("UI")->AddComponent<Canvas>()->GetRect();
    RunFrames();
    const Vector2 center = rect.LocalRect().Center();

    Vector3 position;
    // The offset is added after the projection: 20 to the height, and 1 to the depth of 5.
    ASSERT_TRUE(GetWorldPos(camera, &rect, {0, 0, 5}, {0, 20, 1}, 0, position));
    EXPECT_THAT(position, IsNear({center.x, center.y + 20, 6}, 0.01f));
    // A point far off to the left is held 10 inside the left edge.
    ASSERT_TRUE(GetWorldPos(camera, &rect, {-100, 0, 5}, {}, 10, position));
    EXPECT_THAT(position, IsNear({rect.LocalRect().x + 10, center.y, 5}, 0.01f));
    // Failure also resets the output, which still held the previous result.
    EXPECT_FALSE(GetWorldPos(nullptr, &rect, {}, {}, 0, position));
    EXPECT_EQ(position, Vector3::Zero);
}

TEST_F(EtcTest, ReadsANumberFromAName) {
    // Spaces and one sign are accepted; a second sign, a trailing letter or a value too large for
    // an int gives 0.
    const std::pair<const char*, int> cases[] = {{" +12 ", 12}, {"-3", -3}, {"+-3", 0}, {"7a", 0}, {"99999999999", 0}};
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(GetNumByObjectName(CreateObject(name)), number) << name;
    }
}

} // namespace
} // namespace Valdrenne::Util::Etc

/*
 * Checks the angle, path, curve and colour helpers against values that can be worked out by hand.
 * Angles are in degrees and signed about an axis; points on paths and curves are compared as text
 * or within a tolerance.
 */
#include "base/math/Calc.h"

#include "base/math/ColorFunc.h"
#include "base/math/Curves.h"
#include "support/Near.h"

namespace Valdrenne::Util {
namespace {

using Testing::IsNear;

TEST(Calc, AnglesAreSigned) {
    EXPECT_FLOAT_EQ(Calc::GetAngle(PVector3::forward(), PVector3::right(), PVector3::up()), 90);
    EXPECT_FLOAT_EQ(Calc::GetAngle(PVector3::right(), PVector3::forward(), PVector3::up()), -90);
    // Opposite directions have no sign of their own; the expected result is -180, not 180.
    EXPECT_FLOAT_EQ(Calc::GetAngle(PVector3::forward(), Vector3::Back, PVector3::up()), -180);
    EXPECT_NEAR(Calc::GetAngleY(Calc::GetRotateY(-120)), -120, 1e-3);
    EXPECT_NEAR(Calc::GetAngleX({0, -1, 1}), 45, 1e-3);
}

TEST(Calc, WalksAPolylineAndFacesBackAtItsEnd) {
    const std::vector<PVector3> ways{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    PVector3 pos;
    PVector3 dir;
    // Ten units use up the first leg, and the other five lie on the second.
    Calc::GetWayPos(ways, 15, pos, dir);
    EXPECT_EQ(pos.ToString() + dir.ToString(), "(10, 0, 5)(0, 0, 1)");
    // The path is 20 long, so 30 stops at the last point. The direction is then (0, 0, -1), as it
    // is for a single point, which has no leg to follow.
    Calc::GetWayPos(ways, 30, pos, dir);
    EXPECT_EQ(pos.ToString() + dir.ToString(), "(10, 0, 10)(0, 0, -1)");
    Calc::GetWayPos(std::span(ways).first(1), 5, pos, dir);
    EXPECT_EQ(pos.ToString() + dir.ToString(), "(0, 0, 0)(0, 0, -1)");
}

TEST(Curves, PassThroughTheirEnds) {
    const Vector3 a{0, 0, 0}, b{1, 2, 0}, c{2, 2, 0}, d{3, 0, 0};
    EXPECT_THAT(Bezier::Calculate(a, b, c, d, 0.5f), IsNear({1.5f, 1.5f, 0}));
    EXPECT_THAT(Bezier::Calculate(a, b, c, d, 1), IsNear(d));
    // The curve runs from b to c, with a and d only shaping it: the height is (9 * 2 + 9 * 2) / 16
    // = 2.25.
    EXPECT_THAT(CatmullRom::Calculate(a, b, c, d, 0.5f), IsNear({1.5f, 2.25f, 0}));
    EXPECT_THAT(CatmullRom::Calculate(a, b, c, d, 1), IsNear(c));
    // The length is that of straight pieces: with two, from the start to (1.5, 1.5, 0) and on to
    // the end.
    EXPECT_FLOAT_EQ(Bezier::GetLength(a, b, c, d, 2), 2 * std::hypot(1.5f, 1.5f));
    EXPECT_EQ(Bezier::GetLength(a, b, c, d, 0), 0);
}

TEST(ColorFunc, ReadsEveryHexForm) {
    // Short forms double each digit, and a missing alpha becomes FF. Malformed text gives opaque
    // black, including "-1FFFF", whose minus a number parser might accept.
    const std::pair<const char*, const char*> cases[] = {
        {"CF1400", "CF1400FF"}, {"#cf140080", "CF140080"}, {"f80", "FF8800FF"},   {"#f808", "FF880088"},
        {"", "000000FF"},       {"12345", "000000FF"},     {"-1FFFF", "000000FF"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ColorFunc::ToHex(ColorFunc::FromHex(text)), expected) << text;
    }
    // Channels are clamped first; 0.5 * 255 = 127.5 then rounds up to 80 in hex.
    EXPECT_EQ(ColorFunc::ToHex({2, -1, 0.5f, 1}), "FF0080FF");
}

TEST(ColorFunc, ConvertsToHsvAndBack) {
    // Hue is a fraction of the full circle: 300 degrees give 5 / 6.
    EXPECT_THAT(ColorFunc::ToHSV({0.5f, 0.25f, 0.5f}), IsNear({5.0f / 6, 0.5f, 0.5f}));
    // Greys and black have no hue, and must still survive the trip.
    for (const char* hex : {"CF1400FF", "10C080FF", "4020F0FF", "F02060FF", "808080FF", "000000FF"}) {
        EXPECT_EQ(ColorFunc::ToHex(ColorFunc::FromHSV(ColorFunc::ToHSV(ColorFunc::FromHex(hex)))), hex);
    }
}

} // namespace
} // namespace Valdrenne::Util

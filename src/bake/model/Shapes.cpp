/*
 * Turns the fields of a record into a surface. ReadShape finds which shape the record names, has
 * its field names checked and hands it to that shape's reader. A reader takes its sizes from the
 * record, fills in defaults and calls a builder in Solids; the round shapes first become a profile
 * that Turned spins round the y axis. Moving and scaling come last, through Placed. Bad input ends
 * in Source::Fail, which throws, so no half-built surface is returned.
 */
#include "bake/model/Shapes.h"

#include "bake/model/Solids.h"
#include "base/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Bake {
namespace {

constexpr int MostSides = 64;

Surface Placed(Surface surface, Vector3 position, Vector3 scale = Vector3::One) {
    Transform(surface, Matrix4::Compose(position, {}, scale));
    return surface;
}

// A lone value counts as a list of one and an absent one as empty, so a missing list fails here as
// well as a short one.
std::vector<Source> AtLeast(const Source& list, std::size_t count) {
    std::vector<Source> items = list.Items();
    if (items.size() < count) {
        list.Fail("expected a list of at least " + std::to_string(count));
    }
    return items;
}

std::vector<Vector2> ReadOutline(const Source& list, std::size_t least) {
    std::vector<Vector2> outline;
    for (const Source& item : AtLeast(list, least)) {
        outline.push_back(item.Pair());
    }
    return outline;
}

/// Appends the mirror image across x = 0 in reverse, without doubling the points that lie on that plane.
template <class Point>
void CompleteHalf(std::vector<Point>& points) {
    // Counts down from the original size, so the twins being appended are not mirrored again. For
    // example (0,2), (1,1), (0,0) gains just (-1,1), which closes the loop in order.
    for (std::size_t i = points.size(); i-- > 0;) {
        Point twin = points[i];
        twin.x = -twin.x;
        if (twin.x != 0) {
            points.push_back(twin);
        }
    }
}

Surface Turned(const Source& part, std::vector<Vector2> profile, bool hollow) {
    return Solids::Lathe(
        {std::move(profile), part["Sides"].Whole(8, 1, MostSides), part["Arc"].Pair({0, 360}), hollow});
}

/// Points of a circle from its lowest on, `count` of them in steps of `step` radians.
std::vector<Vector2> Round(Vector2 centre, float radius, int count, float step) {
    // Angle 0 gives (0, -radius) from the centre, and growing angles move toward +x first, so the
    // points can serve as a lathe profile of radius and height.
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = step * static_cast<float>(i);
        points.push_back(centre + Vector2{std::sin(angle), -std::cos(angle)} * radius);
    }
    return points;
}

Surface ReadBox(const Source& part, Noise) {
    const Vector3 size = part["Box"].Triple();
    // Solids::Box divides by the height, so a size of zero must not get through.
    if (std::min({size.x, size.y, size.z}) <= 0) {
        part["Box"].Fail("expected sizes above 0");
    }
    const Vector3 bevel = part["Bevel"].Triple();
    // The three bevel numbers are, in order, the top, the upright edges and the bottom.
    Surface box = Solids::Box({size, part["Taper"].Pair({1, 1}), part["Shift"].Pair(), bevel.x, bevel.y, bevel.z});
    // The box is built around the origin; raising it by half its height puts its base at y = 0.
    return Placed(std::move(box), {0, part["Stand"].Flag() ? size.y / 2 : 0, 0});
}

Surface ReadCylinder(const Source& part, Noise) {
    const Vector2 size = part["Cylinder"].Pair();
    const float bottom = part["Stand"].Flag() ? 0 : -size.y / 2;
    return Turned(part, {{size.x, bottom}, {size.x * part["Taper"].Number(1), bottom + size.y}}, false);
}

Surface ReadLathe(const Source& part, Noise) {
    return Turned(part, ReadOutline(part["Lathe"], 2), part["Hollow"].Flag());
}

// Half a circle from pole to pole takes one point more than there are rings: 4 rings need 5
// points, 45 degrees apart. The ball has radius 1, so the triple gives its radii along the three
// axes.
Surface ReadSphere(const Source& part, Noise) {
    const int rings = part["Rings"].Whole(4, 2, MostSides);
    Surface ball = Turned(part, Round({}, 1, rings + 1, Math::Pi / static_cast<float>(rings)), false);
    return Placed(std::move(ball), {}, part["Sphere"].Triple());
}

// The first number is the distance from the axis to the middle of the tube, the second the tube's
// own radius. The circle does not repeat its first point, because a hollow profile joins its last
// point to its first.
Surface ReadTorus(const Source& part, Noise) {
    const Vector2 radii = part["Torus"].Pair();
    const int rings = part["Rings"].Whole(4, 3, MostSides);
    return Turned(part, Round({radii.x, 0}, radii.y, rings, 2 * Math::Pi / static_cast<float>(rings)), true);
}

Surface ReadRock(const Source& part, Noise noise) {
    Surface rock = Solids::Icosphere(part["Detail"].Whole(0, 0, 3));
    const float rough = part["Rough"].Number(0.25f);
    // Neighbouring faces hold their own copies of a shared corner. Looking the offset up by
    // position, before that position changes, asks for the same offset for all the copies, so that
    // the faces stay joined. Roughness applies to the unit ball and is then stretched with it.
    for (Face& face : rock) {
        for (Corner& corner : face.Corners) {
            corner.Position += noise.At(corner.Position).Within(Vector3::One * rough);
        }
    }
    return Placed(std::move(rock), {}, part["Rock"].Triple());
}

Surface ReadExtrusion(const Source& part, Noise) {
    // Two points are enough for half an outline, since mirroring can add the rest.
    const bool symmetric = part["Symmetric"].Flag();
    Solids::ExtrusionForm form{ReadOutline(part["Extrude"], symmetric ? 2 : 3), part["Depth"].Positive()};
    if (symmetric) {
        CompleteHalf(form.Outline);
    }
    form.Bevel = part["Bevel"].Number(0);
    // By default each bevel goes as deep as it goes inward: a depth of 1 with a bevel of 0.2
    // leaves a rim of 0.6. A bevel of more than half the depth leaves a rim of 0.
    form.Rim = part["Rim"].Number(std::max(form.Depth - 2 * form.Bevel, 0.0f));
    form.Dome = part["Dome"].Number(0);
    return Solids::Extrusion(form);
}

Surface ReadLoft(const Source& part, Noise) {
    Solids::LoftForm form;
    for (const Source& station : AtLeast(part["Loft"], 2)) {
        // A station is x, y, z and one or two radii. With four numbers the last is also the
        // fourth, so both radii are equal.
        const std::vector<float> numbers = station.Numbers(4, 5);
        form.Path.push_back({{numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers.back()}});
    }
    form.Section =
        part["Section"] ? ReadOutline(part["Section"], 3) : Solids::Polygon(part["Sides"].Whole(6, 3, MostSides));
    if (part["Symmetric"].Flag()) {
        CompleteHalf(form.Section);
    }
    form.Smooth = part["Smooth"].Whole(1, 1, 16);
    form.Twist = part["Twist"].Number(0);
    form.Level = part["Level"].Flag();
    return Solids::Loft(form);
}

std::vector<Vector3> ReadPoints(const Source& list, std::size_t least, bool symmetric) {
    std::vector<Vector3> points;
    for (const Source& item : AtLeast(list, least)) {
        points.push_back(item.Triple());
    }
    if (symmetric) {
        CompleteHalf(points);
    }
    return points;
}

// The copy is taken before anything is appended, so the front faces keep their direction and their
// marks.
Surface WithBack(Surface surface) {
    Surface back = surface;
    for (Face& face : back) {
        face.Flip();
        face.IsBack = true;
    }
    Append(surface, std::move(back));
    return surface;
}

Surface ReadSheet(const Source& part, Noise) {
    std::vector<std::vector<Vector3>> rows;
    for (const Source& row : AtLeast(part["Sheet"], 2)) {
        rows.push_back(ReadPoints(row, 1, part["Symmetric"].Flag()));
        // Rows are compared after mirroring, where a point on x = 0 gains no twin: two points
        // become three if one lies on that plane and four if neither does. Solids::Sheet indexes a
        // row by the length of the one above it, so a shorter row would be read past its end.
        if (rows.back().size() != rows.front().size()) {
            row.Fail("expected as many points as in the first row");
        }
    }
    // A sheet has a back unless the record says otherwise, while a single face gets one on
    // request.
    return part["TwoSided"].Flag(true) ? WithBack(Solids::Sheet(rows)) : Solids::Sheet(rows);
}

Surface ReadFace(const Source& part, Noise) {
    Surface surface;
    AddFace(surface, ReadPoints(part["Face"], 2, part["Symmetric"].Flag()));
    return part["TwoSided"].Flag() ? WithBack(surface) : surface;
}

} // namespace

std::optional<Surface> ReadShape(const Source& part, std::span<const std::string_view> commonFields, Noise noise) {
    struct Shape {
        std::initializer_list<std::string_view> Fields; ///< The first names the shape.
        Surface (*Read)(const Source&, Noise);
    };
    static const Shape Shapes[] = {
        {{"Box", "Taper", "Shift", "Bevel", "Stand"}, ReadBox},
        {{"Cylinder", "Taper", "Sides", "Arc", "Stand"}, ReadCylinder},
        {{"Lathe", "Sides", "Arc", "Hollow"}, ReadLathe},
        {{"Sphere", "Sides", "Rings", "Arc"}, ReadSphere},
        {{"Torus", "Sides", "Rings", "Arc"}, ReadTorus},
        {{"Rock", "Detail", "Rough"}, ReadRock},
        {{"Extrude", "Depth", "Bevel", "Rim", "Dome", "Symmetric"}, ReadExtrusion},
        {{"Loft", "Sides", "Section", "Symmetric", "Smooth", "Twist", "Level"}, ReadLoft},
        {{"Sheet", "Symmetric", "TwoSided"}, ReadSheet},
        {{"Face", "Symmetric", "TwoSided"}, ReadFace},
    };
    for (const Shape& shape : Shapes) {
        if (part[*shape.Fields.begin()]) {
            // A record that names two shapes is read as the one that comes first in the table, and
            // the other name is then refused as an unknown field, unless it is among the common
            // ones.
            part.Allow(shape.Fields, commonFields);
            return shape.Read(part, noise);
        }
    }
    return std::nullopt;
}

} // namespace Valdrenne::Bake

/*
 * Builds meshes from a few measurements. Box, Extrusion and Loft compute a stack of rings with
 * equally many points and leave it to Tube to join them, cap the ends and let a callback mark the
 * faces. Lathe turns a profile round the y axis and closes it by itself. Tube and Lathe finish
 * with TurnOutward, so their outlines may run either way, whereas the direction of the faces of
 * Icosphere and Sheet follows from the order of their points.
 */
#include "bake/model/Solids.h"

#include "base/math/Quaternion.h"
#include "base/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Bake::Solids {
namespace {

using Ring = std::vector<Vector3>;

/// Where a face of a tube lies. The caps are in the gaps -1 and one past the last.
struct Patch {
    int Gap;
    // Counts from the ring point where the face starts; the caps use 0.
    int Side;
};

// A negative signed volume means that the faces look inward. All are flipped together, so they
// must already agree with one another in direction.
void TurnOutward(Surface& surface) {
    if (Volume(surface) < 0) {
        std::ranges::for_each(surface, &Face::Flip);
    }
}

/// Joins rings of equally many points and caps both ends. `label` gives each face its band and marks.
Surface Tube(const std::vector<Ring>& rings, auto label) {
    Surface surface;
    const auto add = [&](const Ring& points, Patch patch) {
        const std::size_t before = surface.size();
        AddFace(surface, points);
        // AddFace need not have added anything; without this test the label would overwrite the
        // marks of an earlier face.
        if (surface.size() > before) {
            label(surface.back(), patch);
        }
    };
    const int gaps = static_cast<int>(rings.size()) - 1;
    const int sides = static_cast<int>(rings[0].size());
    // Reversed, so that this cap runs against the neighbouring sides as the last cap does.
    // TurnOutward could not repair a single cap that faced the other way.
    add({rings.front().rbegin(), rings.front().rend()}, {-1, 0});
    for (int gap = 0; gap < gaps; ++gap) {
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            add({rings[gap][side], rings[gap][next], rings[gap + 1][next], rings[gap + 1][side]}, {gap, side});
        }
    }
    add(rings.back(), {gaps, 0});
    TurnOutward(surface);
    return surface;
}

/// The outline with every side moved inward.
std::vector<Vector2> Inset(const std::vector<Vector2>& outline, float distance) {
    const std::size_t count = outline.size();
    // Twice the signed area. Just its sign matters: it tells which way round the outline runs.
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
    }
    const auto inward = [&](std::size_t side) {
        const Vector2 along = (outline[(side + 1) % count] - outline[side]).Normalized();
        // The left of a side is inward when the outline runs counterclockwise; the sign turns it
        // round for the other direction.
        return Vector2{-along.y, along.x} * std::copysign(1.0f, area);
    };
    constexpr float SharpestMitre = 0.15f;
    std::vector<Vector2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 before = inward((i + count - 1) % count);
        const Vector2 after = inward(i);
        // Dividing by 1 + the dot product moves both sides by exactly the distance. At a square
        // corner in (0, 0) with a distance of 0.1 the normals (1, 0) and (0, 1) give (0.1, 0.1).
        // At a needle-sharp corner the divisor nears 0, and the limit keeps the point from
        // shooting far off.
        inset.push_back(outline[i] + (before + after) * (distance / std::max(1 + Dot(before, after), SharpestMitre)));
    }
    return inset;
}

std::vector<LoftForm::Station> Smoothed(const std::vector<LoftForm::Station>& path, int steps) {
    std::vector<LoftForm::Station> stations;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector3 b = path[i].Centre;
        const Vector3 c = path[i + 1].Centre;
        // The ends lack a neighbour on one side, so one is made up by carrying the first or last
        // stretch straight on.
        const Vector3 a = i > 0 ? path[i - 1].Centre : b * 2 - c;
        const Vector3 d = i + 2 < path.size() ? path[i + 2].Centre : c * 2 - b;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A Catmull-Rom spline: it passes through the stations themselves, b at t = 0 and c at
            // t = 1. Radii are blended linearly and so cannot overshoot.
            const Vector3 centre =
                b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
            stations.push_back({centre, Lerp(path[i].Radius, path[i + 1].Radius, t)});
        }
    }
    // Each stretch stops short of its end, which is the start of the next, so the final station is
    // added here. Three stations with 4 steps give 9; with 1 step the path is unchanged.
    stations.push_back(path.back());
    return stations;
}

} // namespace

Surface Box(const BoxForm& form) {
    const Vector3 half = form.Size / 2;
    const auto ring = [&](float y, float inset) {
        // 0 at the bottom and 1 at the top. Taper and shift follow it, so the rings at the bevels
        // lie on the same slanted walls.
        const float height = (y + half.y) / form.Size.y;
        const Vector2 shift = form.Shift * height;
        const float x = std::max(half.x * Math::Lerp(1, form.Taper.x, height) - inset, 0.0f);
        const float z = std::max(half.z * Math::Lerp(1, form.Taper.y, height) - inset, 0.0f);
        // The cut shrinks along with the inset. It is held to the smaller half width, so that cuts
        // from two corners cannot cross; the limits of 0 above keep this range valid.
        const float cut = std::clamp(form.SideBevel - inset, 0.0f, std::min(x, z));
        // Eight points even when the cut is 0 and pairs of them coincide, because Tube joins the
        // rings point by point. Sides with an even number are the corner cuts.
        Ring points{{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
                    {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
        for (Vector3& point : points) {
            point += Vector3{shift.x, 0, shift.y};
        }
        return points;
    };
    const std::vector<Ring> rings{ring(-half.y, form.BottomBevel), ring(form.BottomBevel - half.y, 0),
                                  ring(half.y - form.TopBevel, 0), ring(half.y, form.TopBevel)};
    return Tube(rings, [](Face& face, Patch patch) {
        // Gaps 0 and 2 are the bottom and top bevels; in the wall between them the corner cuts
        // count as edges.
        face.IsEdge = patch.Gap == 0 || patch.Gap == 2 || (patch.Gap == 1 && patch.Side % 2 == 0);
    });
}

Surface Lathe(const LatheForm& form) {
    std::vector<Vector2> profile = form.Profile;
    // A closed profile has one band more, from its last point back to its first.
    const int bands = static_cast<int>(profile.size()) - (form.Hollow ? 0 : 1);
    const float span = form.Arc.y - form.Arc.x;
    const bool whole = std::abs(span) >= 360;
    const float step = span / static_cast<float>(form.Sides);
    const auto point = [&](Vector2 at, int side) {
        // In a full turn the half step centres a side on the starting angle: 8 sides put corners
        // at 22.5 and 337.5 degrees with a flat between them. The remainder makes the last side
        // end on exactly the first points. A partial turn starts and ends on the given angles.
        const float angle = form.Arc.x + step * (whole ? static_cast<float>(side % form.Sides) + 0.5f : side);
        return Vector3{at.x * std::sin(angle * Math::DegToRad), at.y, at.x * std::cos(angle * Math::DegToRad)};
    };

    Surface surface;
    for (int band = 0; band < bands; ++band) {
        const Vector2 from = profile[band];
        const Vector2 to = profile[(band + 1) % profile.size()];
        for (int side = 0; side < form.Sides; ++side) {
            AddFace(surface, {point(from, side), point(from, side + 1), point(to, side + 1), point(to, side)}, band);
        }
    }
    if (!form.Hollow) {
        Ring first;
        Ring last;
        for (int side = 0; side <= form.Sides; ++side) {
            // The first cap runs backward, so that the two caps face opposite ways.
            first.push_back(point(profile.front(), form.Sides - side));
            last.push_back(point(profile.back(), side));
        }
        // Takes the profile back along the axis, so that the cut walls of a partial turn reach it.
        // This must follow the loop above, which still needs the original last point.
        profile.push_back({0, form.Profile.back().y});
        profile.push_back({0, form.Profile.front().y});
        // A partial cap is a slice and needs its tip on the axis.
        if (!whole) {
            first.push_back({0, form.Profile.front().y, 0});
            last.push_back({0, form.Profile.back().y, 0});
        }
        AddFace(surface, first, 0);
        AddFace(surface, last, bands - 1);
    }
    if (!whole) {
        Ring start;
        Ring end;
        for (const Vector2 at : profile) {
            start.push_back(point(at, 0));
            // Inserting at the front reverses the order, so the two cut walls face away from each
            // other.
            end.insert(end.begin(), point(at, form.Sides));
        }
        AddFace(surface, start);
        AddFace(surface, end);
    }
    TurnOutward(surface);
    return surface;
}

Surface Extrusion(const ExtrusionForm& form) {
    const auto ring = [](const std::vector<Vector2>& outline, float z) {
        Ring points;
        for (const Vector2 point : outline) {
            points.push_back({point.x, point.y, z});
        }
        return points;
    };
    const std::vector<Vector2> inner = Inset(form.Outline, form.Bevel);
    // From back to front. A depth of 1 with a rim of 0.6 puts the rings at -0.5, -0.3, 0.3 and
    // 0.5.
    std::vector<Ring> rings{ring(inner, -form.Depth / 2), ring(form.Outline, -form.Rim / 2),
                            ring(form.Outline, form.Rim / 2), ring(inner, form.Depth / 2)};
    if (form.Dome != 0) {
        Vector2 middle;
        for (const Vector2 point : inner) {
            middle += point / static_cast<float>(inner.size());
        }
        // A ring whose points all lie in the middle still fits Tube, and its sides narrow to a
        // point.
        rings.push_back(ring(std::vector(inner.size(), middle), form.Depth / 2 + form.Dome));
    }
    return Tube(rings, [](Face& face, Patch patch) {
        // The back cap lies in gap -1. Gaps 0 to 2 are the back bevel, the rim and the front
        // bevel; what follows, the front cap or the dome, is neither back nor edge.
        face.IsBack = patch.Gap < 0;
        face.IsEdge = patch.Gap >= 0 && patch.Gap <= 2;
    });
}

std::vector<Vector2> Polygon(int sides) {
    const float half = Math::Pi / static_cast<float>(sides);
    std::vector<Vector2> points;
    for (int side = 0; side < sides; ++side) {
        const float angle = half * static_cast<float>(2 * side + 1);
        // The corners lie outside the unit circle by 1 / cos(half), which lets the middle of each
        // side touch it: 4 sides give corners at (±1, ±1).
        points.push_back(Vector2{std::sin(angle), std::cos(angle)} / std::cos(half));
    }
    return points;
}

Surface Loft(const LoftForm& form) {
    const std::vector<LoftForm::Station> stations = Smoothed(form.Path, form.Smooth);
    // Needs two stations or more, since the twist is divided by this index.
    const std::size_t last = stations.size() - 1;
    std::vector<Ring> rings;
    Vector3 across;
    Vector3 along = Vector3::Up;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vector3 centre = stations[i].Centre;
        // The sum of the directions in and out makes a section at a bend stand halfway between the
        // two.
        const Vector3 heading = (centre - stations[i > 0 ? i - 1 : 0].Centre).Normalized() +
                                (stations[std::min(i + 1, last)].Centre - centre).Normalized();
        // Where the path doubles back and the directions cancel, the previous heading stays. With
        // `Level` it remains straight up throughout.
        if (!form.Level && heading.LengthSquared() > 0) {
            along = heading.Normalized();
        }
        if (i == 0) {
            // The starting direction must not be nearly parallel to the heading, or little would
            // be left of it once the part along the heading is removed.
            across = std::abs(along.x) > 0.8f ? Vector3::Forward : Vector3::Right;
        }
        // Carrying the previous direction along keeps the sections from twisting round a bend.
        across = (across - along * Dot(across, along)).Normalized();
        // The twist grows by an equal share per station, however far apart they are.
        const Quaternion twist = Quaternion::AngleAxis(form.Twist * static_cast<float>(i) / last, along);
        const Vector3 right = twist * across * stations[i].Radius.x;
        const Vector3 up = twist * Cross(across, along) * stations[i].Radius.y;
        Ring& ring = rings.emplace_back();
        for (const Vector2 point : form.Section) {
            ring.push_back(centre + right * point.x + up * point.y);
        }
    }
    return Tube(rings, [&](Face& face, Patch patch) {
        // Counts bands by stretches of the given path, not by spline steps. With 3 stations and 4
        // steps, gaps 0 to 3 are band 0 and gaps 4 to 7 band 1; clamping gives the caps the band
        // next to them.
        face.Band = std::clamp(patch.Gap, 0, static_cast<int>(last) - 1) / form.Smooth;
    });
}

Surface Icosphere(int detail) {
    const auto point = [](int step, float height) {
        // Steps of 36 degrees: even ones go to the upper ring of five corners and odd ones to the
        // lower. The remainder lets the last triangles meet the first ones exactly.
        const float angle = static_cast<float>(step % 10) * Math::Pi / 5;
        return Vector3{2 * std::sin(angle), height, 2 * std::cos(angle)}.Normalized();
    };
    std::vector<Ring> triangles;
    for (int step = 0; step < 10; step += 2) {
        triangles.push_back({Vector3::Up, point(step, 1), point(step + 2, 1)});
        triangles.push_back({point(step, 1), point(step + 1, -1), point(step + 2, 1)});
        triangles.push_back({point(step + 2, 1), point(step + 1, -1), point(step + 3, -1)});
        triangles.push_back({-Vector3::Up, point(step + 3, -1), point(step + 1, -1)});
    }
    for (int level = 0; level < detail; ++level) {
        std::vector<Ring> finer;
        for (const Ring& t : triangles) {
            // Normalizing lifts the middles of the edges onto the ball. Triangles that share an
            // edge compute the same middle from the same two ends, so no gaps open.
            const Ring mid{(t[0] + t[1]).Normalized(), (t[1] + t[2]).Normalized(), (t[2] + t[0]).Normalized()};
            finer.insert(finer.end(), {{t[0], mid[0], mid[2]}, {t[1], mid[1], mid[0]}, {t[2], mid[2], mid[1]}, mid});
        }
        triangles = std::move(finer);
    }
    Surface surface;
    for (const Ring& triangle : triangles) {
        AddFace(surface, triangle);
    }
    return surface;
}

Surface Sheet(const std::vector<std::vector<Vector3>>& rows) {
    Surface surface;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        const Ring& upper = rows[row];
        const Ring& lower = rows[row + 1];
        // Expects the lower row to have as many points as the upper. The row's index becomes the
        // band.
        for (std::size_t i = 0; i + 1 < upper.size(); ++i) {
            AddFace(surface, {upper[i], upper[i + 1], lower[i + 1], lower[i]}, static_cast<int>(row));
        }
    }
    return surface;
}

} // namespace Valdrenne::Bake::Solids

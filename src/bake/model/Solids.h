#pragma once

#include "bake/model/Surface.h"
#include "base/math/Vector2.h"

#include <vector>

/// The shapes that models are put together from. All but the sheet are closed and face outward, whichever way round
/// their outlines are given.
namespace Valdrenne::Bake::Solids {

struct BoxForm {
    Vector3 Size = Vector3::One;
    Vector2 Taper{1, 1}; ///< The top's share of the width and the depth.
    Vector2 Shift;       ///< How far the top is moved along x and z.
    float TopBevel = 0;
    float SideBevel = 0; ///< Of the upright edges.
    float BottomBevel = 0;
};

/// Centred on the origin.
Surface Box(const BoxForm& form);

struct LatheForm {
    std::vector<Vector2> Profile; ///< Radius and height.
    int Sides = 8;
    Vector2 Arc{0, 360}; ///< Degrees from +z toward +x. A full turn has a flat side toward +z.
    bool Hollow = false; ///< The profile closes on itself instead of on the axis.
};

Surface Lathe(const LatheForm& form);

struct ExtrusionForm {
    std::vector<Vector2> Outline;
    float Depth = 0.1f; ///< Along z, centred.
    float Bevel = 0;    ///< How far the front and the back are inset.
    float Rim = 0;      ///< The depth that is left at the outline; 0 gives a cutting edge.
    float Dome = 0;     ///< Raises the middle of the front to a point.
};

Surface Extrusion(const ExtrusionForm& form);

struct LoftForm {
    struct Station {
        Vector3 Centre;
        Vector2 Radius;
    };

    std::vector<Station> Path;
    std::vector<Vector2> Section; ///< Scaled by each station's radius.
    int Smooth = 1;               ///< Steps from one station to the next, along a spline.
    float Twist = 0;              ///< Degrees over the whole path.
    bool Level = false;           ///< Every section lies flat instead of across the path.
};

/// A regular polygon with a flat side up whose sides touch the unit circle.
std::vector<Vector2> Polygon(int sides);

Surface Loft(const LoftForm& form);

/// A ball of radius 1 with 20 triangles, and four times as many for each level of detail.
Surface Icosphere(int detail);

/// One side of a cloth through rows of equally many points. It shows to someone who sees the rows run from top to
/// bottom and their points from left to right.
Surface Sheet(const std::vector<std::vector<Vector3>>& rows);

} // namespace Valdrenne::Bake::Solids

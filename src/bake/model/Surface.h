#pragma once

#include "base/math/Matrix4.h"
#include "base/math/Vector3.h"

#include <array>
#include <string>
#include <vector>

namespace Valdrenne::Bake {

struct Corner {
    Vector3 Position;
    Vector3 Color = Vector3::One; ///< As displayed (sRGB).
};

/// A polygon, clockwise seen from outside. It may be concave and need not be quite flat.
struct Face {
    std::vector<Corner> Corners;
    int Band = 0;        ///< Which stretch of its solid it belongs to, counted along the profile or path.
    bool IsEdge = false; ///< Made by a bevel.
    bool IsBack = false; ///< The reverse side of a sheet or an extrusion.
    std::string Material;
    std::vector<int> Bones; ///< Those that may move it.

    /// Unit length, or zero for a face without area.
    Vector3 Normal() const;
    Vector3 Centre() const;
    void Flip();

    /// Indices into `Corners`; triangles without area are left out.
    std::vector<std::array<int, 3>> Triangles() const;
};

using Surface = std::vector<Face>;

/// Leaves out repeated points, and the whole face when fewer than three remain.
void AddFace(Surface& surface, const std::vector<Vector3>& points, int band = 0, bool isEdge = false);

void Append(Surface& surface, Surface more);

/// Keeps the outside out, also when the matrix mirrors.
void Transform(Surface& surface, const Matrix4& matrix);

/// Negative when a closed surface is inside out.
float Volume(const Surface& surface);

/// Splits the faces that cross the plane `Dot(axis, point) == offset`.
void Cut(Surface& surface, Vector3 axis, float offset);

} // namespace Valdrenne::Bake

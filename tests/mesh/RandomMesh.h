#pragma once

#include "base/Random.h"
#include "mesh/Mesh.h"

#include <algorithm>
#include <limits>

namespace Valdrenne::Util {

/// A small torus on a coarse lattice, so that distances tie and points coincide, spoiled at random: faces dropped,
/// flipped, doubled and made degenerate, and positions that are not finite. Each vertex has its number in `index`.
inline MeshPtr RandomMesh(RandomGenerator& random, float spacing) {
    const auto mesh = std::make_shared<Mesh>();
    const int side = random.Range(2, 7);
    const int spoilers = random.Range(0, 4) * 2;
    const auto lattice = [&] { return static_cast<float>(random.Range(-2, 3)) * spacing; };
    for (int i = 0; i < side * side; ++i) {
        mesh->vertices.push_back(std::make_shared<Vertex>(
            Vertex{.index = i, .pos = {lattice(), lattice(), lattice()}, .uv = {lattice(), 0.0f}}));
    }
    const auto at = [&](int x, int y) { return mesh->vertices[x % side + y % side * side]; };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            mesh->faces.push_back(std::make_shared<Face>(nullptr, at(x, y), at(x + 1, y), at(x, y + 1)));
            mesh->faces.push_back(std::make_shared<Face>(nullptr, at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)));
        }
    }
    for (int i = 0; i < spoilers; ++i) {
        const auto place = mesh->faces.begin() + random.Range(0, static_cast<int>(mesh->faces.size()));
        Face& face = **place;
        switch (random.Range(0, 7)) {
        case 0: mesh->faces.erase(place); break;
        case 1: std::swap(face.v0, face.v1); break;
        case 2: mesh->faces.push_back(std::make_shared<Face>(face)); break;
        case 3: mesh->faces.push_back(std::make_shared<Face>(nullptr, face.v1, face.v0, face.v0)); break;
        case 4: face.v2 = at(random.Range(0, side), random.Range(0, side)); break;
        case 5: face.v0->pos.y = std::numeric_limits<float>::quiet_NaN(); break;
        default: face.v0->pos.x = std::numeric_limits<float>::infinity(); break;
        }
    }
    return mesh;
}

/// The vertices' numbers, then -1, then the faces' corners.
inline std::vector<int> Topology(const Mesh& mesh) {
    std::vector<int> numbers;
    for (const VertexPtr& vertex : mesh.vertices) {
        numbers.push_back(vertex->index);
    }
    numbers.push_back(-1);
    for (const FacePtr& face : mesh.faces) {
        numbers.insert(numbers.end(), {face->v0->index, face->v1->index, face->v2->index});
    }
    return numbers;
}

} // namespace Valdrenne::Util

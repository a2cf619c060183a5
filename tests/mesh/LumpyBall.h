#pragma once

#include "base/Random.h"
#include "engine/render/Mesh.h"
#include "mesh/Mesh.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Valdrenne::Util {

/// A closed, curved and irregular surface, like a scanned stone: a sphere split into 20 × 4^`levels` triangles,
/// pushed in and out by a few waves and by noise, and with every vertex moved at random along the surface by up to
/// a third of an edge. Unlike a grid, its edges differ in length everywhere, so that a reduction folds it in many
/// ways. The same seed gives the same ball.
inline Engine::Mesh LumpyBall(int levels, std::uint64_t seed) {
    Engine::Mesh ball;
    std::vector<Vector3>& points = ball.Positions;
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<std::uint32_t, 3>> triangles = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                           {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                           {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                           {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (Vector3& point : points) {
        point = point.Normalized();
    }

    for (int level = 0; level < levels; ++level) {
        std::unordered_map<std::uint64_t, std::uint32_t> middles;
        const auto middle = [&](std::uint32_t a, std::uint32_t b) {
            const std::uint64_t key = std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
            const auto [place, added] = middles.try_emplace(key, static_cast<std::uint32_t>(points.size()));
            if (added) {
                points.push_back(((points[a] + points[b]) * 0.5f).Normalized());
            }
            return place->second;
        };
        std::vector<std::array<std::uint32_t, 3>> finer;
        finer.reserve(triangles.size() * 4);
        for (const auto [a, b, c] : triangles) {
            const std::uint32_t ab = middle(a, b);
            const std::uint32_t bc = middle(b, c);
            const std::uint32_t ca = middle(c, a);
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        triangles = std::move(finer);
    }

    RandomGenerator random(seed);
    const float edge = 1.1f / static_cast<float>(1 << levels);
    for (Vector3& point : points) {
        const Vector3 jitter{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const Vector3 along = jitter - point * Dot(jitter, point);
        const Vector3 moved = (point + along * (edge / 3.0f)).Normalized();
        const float waves = 0.15f * std::sin(5.0f * moved.x + 1.0f) * std::cos(3.0f * moved.y) +
                            0.08f * std::sin(11.0f * moved.z + 7.0f * moved.x);
        point = moved * (1.0f + waves + random.Range(-0.3f, 0.3f) * edge);
    }

    std::vector<std::uint32_t>& indices = ball.SubMeshes.emplace_back();
    indices.reserve(triangles.size() * 3);
    for (const auto& triangle : triangles) {
        indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
    ball.MarkChanged();
    return ball;
}

/// The editable form of the first sub-mesh: one vertex for each position, shared by the faces that index it, and
/// one material, none, so that the export keeps every face.
inline MeshPtr Editable(const Engine::Mesh& source) {
    const auto mesh = std::make_shared<Mesh>();
    mesh->materials.push_back(nullptr);
    mesh->vertices.reserve(source.Positions.size());
    for (const Vector3 position : source.Positions) {
        mesh->vertices.push_back(std::make_shared<Vertex>(Vertex{.pos = position}));
    }
    const std::vector<std::uint32_t>& indices = source.SubMeshes[0];
    mesh->faces.reserve(indices.size() / 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        mesh->faces.push_back(std::make_shared<Face>(nullptr, mesh->vertices[indices[i]],
                                                     mesh->vertices[indices[i + 1]], mesh->vertices[indices[i + 2]]));
    }
    return mesh;
}

} // namespace Valdrenne::Util

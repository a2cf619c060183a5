/*
 * Merges opaque static meshes into world-space chunks and picks from them the triangles each view
 * needs. Update compares every member with the state it was merged in, and returns the active
 * renderers that the chunks do not show. It rebuilds everything when too many are new or all
 * members are gone. The two Collect methods filter pieces by the flags that Refresh sets, so
 * Update must run before them. Both fill the same scratch buffer and chunk index buffers, so the
 * items of one must be drawn before the other is called.
 */
#include "engine/render/Scenery.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

/// Small enough that the lights of one draw suffice for a chunk, large enough that a view holds few.
constexpr float CellSize = 6.0f;
/// Merging a level again would stall a frame, so up to one latecomer for this many members is drawn by itself.
constexpr std::size_t MembersPerNewcomer = 50;

/// Null unless the renderer can be merged. What is transparent cannot, since it has to be sorted.
MeshRenderer* AsScenery(ObjectRenderer* renderer) {
    auto* plain = dynamic_cast<MeshRenderer*>(renderer);
    // Merge depends on these tests: it looks up vertices by index without a check, and subtracts 1
    // from the number of materials, which would wrap around at zero.
    if (!plain || !plain->Static || !plain->Mesh || !plain->Mesh->HasValidIndices() || plain->Materials.empty()) {
        return nullptr;
    }
    // One missing or transparent material keeps the whole renderer out, since members are merged
    // whole.
    const bool opaque = std::ranges::all_of(plain->Materials, [](const std::shared_ptr<Material>& material) {
        return material && material->GetShader() && !material->GetShader()->Transparent;
    });
    return opaque ? plain : nullptr;
}

Bounds BoxAround(const std::array<Vector3, 3>& corners) {
    return {Min(corners[0], Min(corners[1], corners[2])), Max(corners[0], Max(corners[1], corners[2]))};
}

} // namespace

std::vector<ObjectRenderer*> Scenery::Update(std::span<ObjectRenderer* const> renderers) {
    std::size_t living = 0;
    for (Member& member : members_) {
        Refresh(member);
        living += static_cast<bool>(member.Renderer);
    }

    std::vector<ObjectRenderer*> alone;
    std::size_t newcomers = 0;
    for (ObjectRenderer* renderer : renderers) {
        const Member* member = Find(*renderer);
        if (!member || !member->Shown) {
            alone.push_back(renderer);
            // A member that is merely hidden, such as one that has moved, is drawn alone but does
            // not count towards a rebuild.
            newcomers += !member && AsScenery(renderer);
        }
    }

    const bool unloaded = living == 0 && !members_.empty();
    // With 100 living members, two newcomers (2 * 50 = 100) are still drawn alone and a third
    // (150) causes a rebuild. With none living, the first newcomer does. Unloading also rebuilds,
    // so that dead chunks are released.
    if (unloaded || newcomers * MembersPerNewcomer > living) {
        Rebuild(renderers);
        // The second pass sets the Shown, Layer and Casts that Rebuild leaves at their defaults.
        // It cannot rebuild again, since every renderer that qualifies is now a member.
        return Update(renderers);
    }
    return alone;
}

const Scenery::Member* Scenery::Find(const ObjectRenderer& renderer) const {
    const auto found = places_.find(&renderer);
    // A destroyed member's address may have gone to a new renderer.
    return found != places_.end() && members_[found->second].Renderer ? &members_[found->second] : nullptr;
}

bool Scenery::CastsFor(const ObjectRenderer& renderer) const {
    const Member* member = Find(renderer);
    return member && member->Casts;
}

void Scenery::Refresh(Member& member) {
    const MeshRenderer* renderer = member.Renderer;
    // Asks whether the merged vertices still stand for the renderer. The recorded state is not
    // updated, so a member that moves away and back is shown again without a rebuild.
    const bool inPlace = renderer && renderer->IsActiveAndEnabled() && renderer->Mesh == member.Mesh &&
                         member.Mesh->GetRevision().Number() == member.MeshRevision &&
                         renderer->Materials == member.Materials && renderer->Object()->LocalToWorld() == member.Model;

    member.Shown = inPlace;
    for (std::size_t i = 0; member.Shown && i < member.Materials.size(); ++i) {
        const Material* drawn = renderer->DrawnMaterial(i);
        // The material actually drawn may differ from the listed one. The chunk draws with the
        // listed one, so a substitute is accepted only if it looks the same.
        member.Shown = drawn == member.Materials[i].get() || (drawn && drawn->LooksLike(*member.Materials[i]));
    }
    if (member.Shown) {
        // Layers are read anew each time and checked for each piece, so changing one needs no
        // rebuild.
        member.Layer = renderer->Object()->GetLayer();
    }

    // A faded wall keeps its shadow.
    const bool casts = inPlace && renderer->CastShadows;
    // Adds 1 for each member whose casting flips, which tells ScenePainter to redraw the scenery's
    // shadow map.
    casterRevision_ += casts != std::exchange(member.Casts, casts);
}

void Scenery::Rebuild(std::span<ObjectRenderer* const> renderers) {
    members_.clear();
    places_.clear();
    chunks_.clear();
    // New members start out not casting, so a rebuild that leaves no casters would flip no flag
    // and the old shadows would stay.
    ++casterRevision_;

    ChunkGrid grid;
    for (ObjectRenderer* candidate : renderers) {
        MeshRenderer* renderer = AsScenery(candidate);
        if (!renderer) {
            continue;
        }
        places_[renderer] = members_.size();
        members_.push_back({renderer, renderer->Mesh, renderer->Mesh->GetRevision().Number(), renderer->Materials,
                            renderer->Object()->LocalToWorld()});
        for (std::size_t subMesh = 0; subMesh < renderer->Mesh->SubMeshes.size(); ++subMesh) {
            Merge(members_.size() - 1, subMesh, grid);
        }
    }
    for (Chunk& chunk : chunks_) {
        chunk.Geometry.SetVertices(std::exchange(chunk.Vertices, {}));
        // Three indices for each triangle of the largest chunk, so 500 triangles need 1500. The
        // Collect methods write here without checking the size.
        picked_.resize(std::max(picked_.size(), 3 * chunk.Triangles.size()));
    }
}

void Scenery::Merge(std::size_t member, std::size_t subMesh, ChunkGrid& grid) {
    const Member& source = members_[member];
    // The last material serves all remaining submeshes: four submeshes with two materials use 0,
    // 1, 1, 1.
    const Material* material = source.Materials[std::min(subMesh, source.Materials.size() - 1)].get();
    const std::vector<Vertex>& vertices = source.Mesh->Vertices();
    const std::vector<std::uint32_t>& indices = source.Mesh->SubMeshes[subMesh];
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    const Matrix4 normalMatrix = source.Model.Inverse().Transposed();
    const bool mirrored = source.Model.Determinant() < 0.0f;
    // For each vertex, the chunk that last took it and its index there.
    std::vector<std::pair<const Chunk*, std::uint32_t>> taken(vertices.size());

    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        std::array triangle{indices[first], indices[first + 1], indices[first + 2]};
        if (mirrored) {
            // A mirroring transform, such as a scale of (-1, 1, 1), reverses the winding. Swapping
            // two corners restores it, or the plane below would face backwards.
            std::swap(triangle[1], triangle[2]);
        }
        std::array<Vector3, 3> corners;
        std::ranges::transform(triangle, corners.begin(),
                               [&](std::uint32_t i) { return source.Model.TransformPoint(vertices[i].Position); });
        const Bounds box = BoxAround(corners);

        const Vector3 cell = box.Center() / CellSize;
        // A triangle goes whole into the cell of its box's centre, and height is ignored: a centre
        // at x = 13, z = -2 falls into cell (2, -1).
        Chunk*& chunk = grid[{material, Math::FloorToInt(cell.x), Math::FloorToInt(cell.z)}];
        if (!chunk) {
            // The grid and the draw items point at chunks, which is why they live in a deque:
            // adding to its end does not move the others.
            chunk = &chunks_.emplace_back(material, box);
        }
        // Members are merged one after another, so a member's triangles in a chunk are contiguous
        // and only the last piece needs checking. If the chunk holds 12 triangles and the next
        // member adds 5, its piece runs from 12 up to, but not including, 17.
        if (chunk->Pieces.empty() || chunk->Pieces.back().Member != member) {
            chunk->Pieces.push_back({member, chunk->Triangles.size(), chunk->Triangles.size(), box});
        }

        for (std::size_t corner = 0; corner < triangle.size(); ++corner) {
            auto& [owner, index] = taken[triangle[corner]];
            // Triangles in the same chunk share the vertex. One that goes to chunk A, then B, then
            // A again is stored twice in A, since only the last taker is remembered.
            if (std::exchange(owner, chunk) != chunk) {
                index = static_cast<std::uint32_t>(chunk->Vertices.size());
                Vertex& vertex = chunk->Vertices.emplace_back(vertices[triangle[corner]]);
                vertex.Position = corners[corner];
                vertex.Normal = normalMatrix.TransformVector(vertex.Normal);
            }
            triangle[corner] = index;
        }
        // Left unnormalised because only the sign is used. Corners (0,0,0), (1,0,0), (0,1,0) give
        // the plane (0,0,1,0), and an eye at z = 5 yields 5, which is in front. A triangle without
        // area yields 0 and is dropped unless two-sided.
        const Vector3 front = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        chunk->Triangles.push_back(triangle);
        chunk->Planes.push_back(ToVector4(front, -Dot(front, corners[0])));
        chunk->Box.Encapsulate(box);
        chunk->Pieces.back().Box.Encapsulate(box);
        ++chunk->Pieces.back().EndTriangle;
    }
}

void Scenery::CollectVisible(const Viewpoint& viewpoint, std::vector<DrawItem>& items) {
    const Frustum frustum(viewpoint.ViewProjection);
    for (Chunk& chunk : chunks_) {
        if (!frustum.Touches(chunk.Box) || !chunk.Material->GetShader()) {
            continue;
        }
        const bool twoSided = chunk.Material->GetShader()->TwoSided;
        std::size_t count = 0;
        for (const Piece& piece : chunk.Pieces) {
            const Member& member = members_[piece.Member];
            if (!member.Shown || !viewpoint.Layers.Contains(member.Layer) || !frustum.Touches(piece.Box)) {
                continue;
            }
            for (std::size_t triangle = piece.FirstTriangle; triangle < piece.EndTriangle; ++triangle) {
                // Always written and only sometimes kept, since a branch here could not be predicted.
                std::ranges::copy(chunk.Triangles[triangle], &picked_[count]);
                // Advances by 3 or 0, so the next triangle overwrites a rejected one. If the
                // second of three faces away, the writes go to 0, 3 and 3, and count ends at 6.
                count += 3 * (twoSided | (Dot(chunk.Planes[triangle], viewpoint.Eye) > 0.0f));
            }
        }
        Emit(chunk, count, items);
    }
}

void Scenery::CollectCasters(std::vector<DrawItem>& items) {
    for (Chunk& chunk : chunks_) {
        std::size_t count = 0;
        for (const Piece& piece : chunk.Pieces) {
            // Neither Shown, the view nor facing is tested, because the shadow map is kept for
            // later views.
            if (!members_[piece.Member].Casts) {
                continue;
            }
            for (std::size_t triangle = piece.FirstTriangle; triangle < piece.EndTriangle; ++triangle) {
                std::ranges::copy(chunk.Triangles[triangle], &picked_[count]);
                count += 3;
            }
        }
        Emit(chunk, count, items);
    }
}

void Scenery::Emit(Chunk& chunk, std::size_t indexCount, std::vector<DrawItem>& items) {
    if (indexCount > 0) {
        // The indices are copied to the chunk's own geometry, which frees picked_ for the next
        // chunk. The item names no model matrix, as the vertices are already in world space.
        chunk.Geometry.SetIndices(std::span(picked_).first(indexCount));
        items.push_back({{&chunk.Geometry, 0, static_cast<std::uint32_t>(indexCount), chunk.Material}, chunk.Box});
    }
}

} // namespace Valdrenne::Engine

#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Viewpoint.h"

#include <deque>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace Valdrenne::Engine {

/// The static renderers, merged into one chunk for each material in each cell of a grid on the ground.
///
/// A chunk's vertices are uploaded once. Its indices are picked anew for each view, from the pieces that are in
/// sight and their triangles that face the eye: a software rasteriser takes far longer to reject a triangle.
class Scenery {
public:
    /// Takes the renderers that are active now, and returns those that have to be drawn by themselves. The chunks
    /// are built again when more than a few static renderers are new to them.
    std::vector<ObjectRenderer*> Update(std::span<ObjectRenderer* const> renderers);

    /// Appends what a viewpoint sees. The items are good until the next call.
    void CollectVisible(const Viewpoint& viewpoint, std::vector<DrawItem>& items);
    /// The same for all that casts a shadow, wherever it is.
    void CollectCasters(std::vector<DrawItem>& items);

    /// Changes whenever the shadow casters do.
    std::uint64_t CasterRevision() const { return casterRevision_; }
    /// Whether a renderer's shadow is among those of `CollectCasters`, even if it is drawn by itself.
    bool CastsFor(const ObjectRenderer& renderer) const;

private:
    /// A renderer as it was when it was merged.
    struct Member {
        Ref<MeshRenderer> Renderer;
        std::shared_ptr<Engine::Mesh> Mesh;
        std::uint64_t MeshRevision = 0;
        MaterialList Materials;
        Matrix4 Model;
        Engine::Layer Layer = Engine::Layer::Default;
        bool Shown = false;
        bool Casts = false;
    };

    /// One member's triangles within one chunk.
    struct Piece {
        std::size_t Member = 0;
        std::size_t FirstTriangle = 0;
        std::size_t EndTriangle = 0;
        Bounds Box;
    };

    struct Chunk {
        const Engine::Material* Material = nullptr;
        Bounds Box;
        std::vector<Piece> Pieces;
        std::vector<std::array<std::uint32_t, 3>> Triangles;
        std::vector<Vector4> Planes;  ///< One for each triangle; positive in front.
        std::vector<Vertex> Vertices; ///< Emptied once uploaded.
        Gl::Geometry Geometry;
    };

    using ChunkGrid = std::map<std::tuple<const Material*, int, int>, Chunk*>;

    void Rebuild(std::span<ObjectRenderer* const> renderers);
    void Merge(std::size_t member, std::size_t subMesh, ChunkGrid& grid);
    void Refresh(Member& member);
    void Emit(Chunk& chunk, std::size_t indexCount, std::vector<DrawItem>& items);
    const Member* Find(const ObjectRenderer& renderer) const;

    std::vector<Member> members_;
    std::unordered_map<const ObjectRenderer*, std::size_t> places_;
    std::deque<Chunk> chunks_;
    std::vector<std::uint32_t> picked_; ///< Room for the indices of the largest chunk.
    std::uint64_t casterRevision_ = 0;
};

} // namespace Valdrenne::Engine

#pragma once

#include "engine/assets/Asset.h"
#include "engine/navigation/NavPath.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Valdrenne::Engine {

struct AssetFile;

/// Where characters can walk in one scene, in world space. Queries share working memory: one thread at a time.
class NavMesh final : public Asset {
public:
    static constexpr std::string_view Extension = ".navmesh";

    /// From the contents of a file. Throws `std::runtime_error` when they are damaged or of another version.
    explicit NavMesh(std::string_view file);
    ~NavMesh() override;

    /// The contents of a file that holds this Detour tile.
    static std::string Pack(std::string_view tile);
    /// The tile within such contents. Throws like the constructor.
    static std::string_view Unpack(std::string_view file);

    /// A start counts as on the mesh when it is within 1 unit of it sideways and 2 up or down.
    NavPath FindPath(Vector3 start, Vector3 goal) const;

    /// The nearest point of the mesh, if it is within `radius`. A point on the mesh is found with a radius of 0.
    std::optional<Vector3> Nearest(Vector3 position, float radius) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

std::shared_ptr<Asset> LoadNavMesh(const AssetFile& file);

} // namespace Valdrenne::Engine

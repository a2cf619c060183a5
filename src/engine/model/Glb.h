#pragma once

#include "base/math/Quaternion.h"
#include "base/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Engine {

class AnimationClip;
class Mesh;

/// The content of a glTF binary in the engine's space and colours. It covers what the bake writes: triangles with
/// float attributes, one skin, and linear animation of nodes.
struct Glb {
    static constexpr int None = -1;

    struct Node {
        std::string Name;
        int Parent = None; ///< Always an earlier node.
        Vector3 Position;
        Quaternion Rotation;
        int Shape = None;
        bool Skinned = false;
    };

    struct Shape {
        std::string Name;
        std::shared_ptr<Engine::Mesh> Mesh;
        std::vector<std::string> Materials; ///< The asset key for each sub-mesh.
    };

    struct Animation {
        std::string Name;
        std::shared_ptr<AnimationClip> Clip;
    };

    std::vector<Node> Nodes;
    std::vector<int> Joints; ///< The node of each bone of the skin.
    std::vector<Shape> Shapes;
    std::vector<Animation> Animations;

    /// Throws an exception for a file that is corrupt or needs more than that.
    static Glb Decode(std::string_view bytes);
};

} // namespace Valdrenne::Engine

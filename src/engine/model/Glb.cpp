/*
 * Decodes a glTF binary held in memory into nodes, meshes and animation clips, mirrored from
 * glTF's space into the engine's. `Decode` parses the bytes, then converts nodes, joints, shapes
 * and animations in that order. A shape's bind poses are read before its primitives, because the
 * primitives check their bone numbers against them. Accessor data goes through one reader that
 * checks layout and range before it copies, and a failed check ends the decoding with an
 * exception.
 */
#include "engine/model/Glb.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <tiny_gltf.h>

namespace Valdrenne::Engine {
namespace {

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw std::runtime_error(problem);
    }
}

// glTF is right-handed: x changes its sign, and a front face runs the other way round.
Vector3 LeftHanded(Vector3 point) {
    return {-point.x, point.y, point.z};
}

// The mirror flips the axis's x and also reverses the sense of the turn. For x the two cancel out,
// which leaves y and z negated: a quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707,
// 0, 0.707).
Quaternion LeftHanded(Quaternion rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

// The sRGB transfer curve, with its straight piece near black. A linear 0.5 becomes about 0.735.
float ToDisplayed(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

/// The elements of a tightly packed accessor. `Element` consists of nothing but numbers of the component type.
template <class Element>
std::vector<Element> Read(const tinygltf::Model& file, int index, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    // tinygltf marks an absent reference with -1. As an unsigned index that is huge, so `at`
    // throws for a missing accessor or view.
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
    // The stride must equal the element's size, because the data is copied in one block.
    // Interleaved attributes are therefore refused.
    Require(accessor.componentType == componentType && accessor.ByteStride(view) == sizeof(Element),
            "an accessor has an unsupported layout");
    // An offset is subtracted only once it is known to fit, and the count is compared by division,
    // so nothing wraps around. With a buffer of 100 bytes, a view at 40 and an accessor at 12, 48
    // bytes remain, which is room for four elements of 12 bytes. Empty accessors are refused too,
    // and callers that take a maximum of the result rely on that.
    Require(view.byteOffset <= buffer.size() && accessor.byteOffset <= buffer.size() - view.byteOffset &&
                accessor.count > 0 &&
                accessor.count <= (buffer.size() - view.byteOffset - accessor.byteOffset) / sizeof(Element),
            "an accessor does not lie within its buffer");
    std::vector<Element> elements(accessor.count);
    std::memcpy(elements.data(), buffer.data() + view.byteOffset + accessor.byteOffset,
                accessor.count * sizeof(Element));
    return elements;
}

void AddPrimitive(Mesh& mesh, const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a primitive is not made of triangles");
    // The file numbers a primitive's vertices from 0, but the mesh keeps the vertices of its
    // primitives in shared arrays. After a first primitive of 24 vertices, the second one's index
    // 0 has to become 24.
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    // Positions, normals and colours are required: `at` throws when the primitive lacks one of
    // them.
    for (const Vector3 position : Read<Vector3>(file, primitive.attributes.at("POSITION"))) {
        mesh.Positions.push_back(LeftHanded(position));
    }
    for (const Vector3 normal : Read<Vector3>(file, primitive.attributes.at("NORMAL"))) {
        mesh.Normals.push_back(LeftHanded(normal));
    }
    for (const Vector3 color : Read<Vector3>(file, primitive.attributes.at("COLOR_0"))) {
        mesh.Colors.push_back({ToDisplayed(color.x), ToDisplayed(color.y), ToDisplayed(color.z), 1});
    }
    if (primitive.attributes.contains("JOINTS_0")) {
        const auto joints = Read<std::array<std::uint16_t, 4>>(file, primitive.attributes.at("JOINTS_0"),
                                                               TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        const auto weights = Read<std::array<float, 4>>(file, primitive.attributes.at("WEIGHTS_0"));
        for (std::size_t i = 0; i < joints.size(); ++i) {
            // `ReadShape` has filled the bind poses by now. Without a skin there are none, so any
            // bone number fails here.
            Require(std::ranges::max(joints[i]) < mesh.BindPoses.size(), "a vertex names a bone that does not exist");
            mesh.BoneWeights.push_back({{joints[i][0], joints[i][1], joints[i][2], joints[i][3]}, weights.at(i)});
        }
    }
    const std::size_t count = mesh.Positions.size();
    // The totals include earlier primitives, which passed the same check, so a mismatch comes from
    // this one. Once the file has a skin, each vertex needs bone weights; without a skin there
    // must be none.
    Require(mesh.Normals.size() == count && mesh.Colors.size() == count &&
                mesh.BoneWeights.size() == (mesh.BindPoses.empty() ? 0 : count),
            "the attributes of a primitive differ in length");

    std::vector indices = Read<std::uint32_t>(file, primitive.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    // The indices are still relative to this primitive, so the limit is its own vertex count and
    // not the mesh's.
    Require(indices.size() % 3 == 0 && std::ranges::max(indices) < count - first, "a primitive has bad indices");
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Swapping two corners, (0, 1, 2) to (0, 2, 1), restores the facing that the mirrored
        // positions have reversed.
        std::swap(indices[i + 1], indices[i + 2]);
    }
    std::ranges::for_each(indices, [&](std::uint32_t& index) { index += first; });
    mesh.SubMeshes.push_back(std::move(indices));
}

Glb::Shape ReadShape(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    Glb::Shape shape{source.name, std::make_shared<Mesh>(), {}};
    if (!file.skins.empty()) {
        // A scale of (-1, 1, 1), which is its own inverse. Put on both sides of a pose, it takes a
        // mirrored vertex back to glTF's space, applies the pose there and mirrors the result.
        const Matrix4 mirror = Matrix4::Compose({}, {}, LeftHanded(Vector3::One));
        for (const Matrix4& pose : Read<Matrix4>(file, file.skins[0].inverseBindMatrices)) {
            shape.Mesh->BindPoses.push_back(mirror * pose * mirror);
        }
        // Bind pose and joint belong together by position, and the vertices' bone numbers index
        // both lists.
        Require(shape.Mesh->BindPoses.size() == file.skins[0].joints.size(), "the skin lacks a bind pose");
    }
    for (const tinygltf::Primitive& primitive : source.primitives) {
        AddPrimitive(*shape.Mesh, file, primitive);
        // Sub-meshes and material names are added in step, so they match by position. A primitive
        // without a material has the index -1, for which `at` throws.
        shape.Materials.push_back(file.materials.at(primitive.material).name);
    }
    shape.Mesh->MarkChanged();
    return shape;
}

std::vector<Glb::Node> ReadNodes(const tinygltf::Model& file) {
    std::vector<Glb::Node> nodes(file.nodes.size());
    for (int index = 0; index < std::ssize(nodes); ++index) {
        const tinygltf::Node& source = file.nodes[index];
        // `None` is -1, as is tinygltf's mark for a node without a mesh, so the number can be
        // copied as it is.
        Require(source.mesh >= Glb::None && source.mesh < std::ssize(file.meshes), "a node's mesh does not exist");
        Glb::Node& node = nodes[index];
        node.Name = source.name;
        node.Shape = source.mesh;
        node.Skinned = source.skin >= 0;
        // The vector is empty when the file gives no translation, and the node then keeps its
        // default. The rotation below works the same way.
        if (const std::vector<float> t(source.translation.begin(), source.translation.end()); t.size() == 3) {
            node.Position = LeftHanded(Vector3{t[0], t[1], t[2]});
        }
        if (const std::vector<float> r(source.rotation.begin(), source.rotation.end()); r.size() == 4) {
            node.Rotation = LeftHanded(Quaternion{r[0], r[1], r[2], r[3]});
        }
        for (const int child : source.children) {
            // With parents first, one forward pass can build the tree, and no node can be its own
            // ancestor.
            Require(child > index, "a node comes before its parent");
            nodes.at(child).Parent = index;
        }
    }
    return nodes;
}

AnimationCurve ReadCurve(const tinygltf::Model& file, const tinygltf::AnimationChannel& channel,
                         const tinygltf::AnimationSampler& sampler) {
    Require(sampler.interpolation == "LINEAR", "an animation is not linear");
    // The curve finds its target by the node's name and not by its index.
    AnimationCurve curve{.Target = file.nodes.at(channel.target_node).name};
    std::vector<Vector4> values;
    if (channel.target_path == "rotation") {
        curve.Channel = AnimationChannel::Rotation;
        for (const Quaternion stored : Read<Quaternion>(file, sampler.output)) {
            const Quaternion rotation = LeftHanded(stored);
            values.push_back({rotation.x, rotation.y, rotation.z, rotation.w});
        }
    } else {
        const bool scale = channel.target_path == "scale";
        curve.Channel = scale ? AnimationChannel::Scale : AnimationChannel::Position;
        for (const Vector3 stored : Read<Vector3>(file, sampler.output)) {
            // A scale along the axes has no handedness, so it is not mirrored.
            const Vector3 value = scale ? stored : LeftHanded(stored);
            values.push_back({value.x, value.y, value.z, 0});
        }
    }
    for (const float time : Read<float>(file, sampler.input)) {
        // Equal times pass, so a value may jump: 0, 0.5, 0.5, 1 is accepted, while 0, 0.5, 0.4 is
        // not. A negative first time also fails.
        Require(time >= (curve.Keys.empty() ? 0 : curve.Keys.back().Time), "an animation's keys are out of order");
        // The number of keys so far is the index of the matching value. `at` throws when there are
        // fewer values than times.
        curve.Keys.push_back({time, values.at(curve.Keys.size())});
    }
    return curve;
}

/// Null where a value is not an object or lacks the member.
const tinygltf::Value& Member(const tinygltf::Value& value, const std::string& name) {
    // Static, because a reference to it is returned.
    static const tinygltf::Value Missing;
    return value.Has(name) ? value.Get(name) : Missing;
}

std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    auto clip = std::make_shared<AnimationClip>();
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        clip->Curves.push_back(ReadCurve(file, channel, animation.samplers.at(channel.sampler)));
    }
    clip->Loop = Member(animation.extras, "loop").Get<bool>();
    for (const tinygltf::Value& event : Member(animation.extras, "events").Get<tinygltf::Value::Array>()) {
        clip->Events.push_back(
            {static_cast<float>(Member(event, "time").GetNumberAsDouble()), Member(event, "name").Get<std::string>()});
    }
    clip->Length = clip->Duration();
    return clip;
}

} // namespace

Glb Glb::Decode(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    // A model is one file: none that it names is opened.
    parser.SetFsCallbacks({});
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("not a glTF binary: " + error);
    }

    Glb glb{.Nodes = ReadNodes(file)};
    if (!file.skins.empty()) {
        glb.Joints = file.skins[0].joints;
    }
    // `LoadModel` uses these numbers as indices without a check of its own.
    for (const int joint : glb.Joints) {
        Require(joint >= 0 && joint < std::ssize(glb.Nodes), "a joint is not a node");
    }
    for (const tinygltf::Mesh& mesh : file.meshes) {
        glb.Shapes.push_back(ReadShape(file, mesh));
    }
    for (const tinygltf::Animation& animation : file.animations) {
        glb.Animations.push_back({animation.name, ReadClip(file, animation)});
    }
    return glb;
}

} // namespace Valdrenne::Engine

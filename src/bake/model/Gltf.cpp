/*
 * Converts a model from the engine's space into a binary glTF held in memory. The constructor of
 * GltfWriter fills the file in a fixed order: bones become nodes first, so that a bone's index is
 * also its node's index, then faces become meshes, and clips become animations that target those
 * nodes. Faces are gathered into Primitive arrays by owner and material, and AddAccessor appends
 * each array to one shared buffer and hands back the index by which the file refers to it. Bytes
 * then serialises the result.
 */
#include "bake/model/Gltf.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <tiny_gltf.h>

namespace Valdrenne::Bake {
namespace {

// glTF is right-handed: x changes its sign, and a front face runs the other way round.
Frame RightHanded(const Frame& frame) {
    // glTF demands unit quaternions. Mirroring x reverses turns about y and z and keeps those
    // about x.
    const Quaternion q = frame.Rotation.Normalized();
    return {MirroredPoint(frame.Position), {q.x, -q.y, -q.z, q.w}};
}

float ToLinear(float displayed) {
    const float value = std::clamp(displayed, 0.0f, 1.0f);
    // This is the sRGB curve, since glTF takes vertex colours as linear: 0.5 becomes about 0.214.
    // The outer limit catches a power that rounds to just above 1.
    return std::min(value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f), 1.0f);
}

void Push(std::vector<float>& numbers, Vector3 value) {
    numbers.insert(numbers.end(), {value.x, value.y, value.z});
}

/// The vertices of the faces that share a mesh and a material.
struct Primitive {
    // Positions, Normals and Colors hold three numbers a vertex, Joints and Weights four. They
    // must grow in step, because one index serves them all; without a skin the last two stay
    // empty.
    std::vector<float> Positions;
    std::vector<float> Normals;
    std::vector<float> Colors;
    std::vector<std::uint16_t> Joints;
    std::vector<float> Weights;
    std::vector<std::uint32_t> Indices;

    /// `skin` is null for a plain mesh, which lies in the space that `toLocal` leads to.
    void Add(const Face& face, const Frame& toLocal, const Skeleton* skin) {
        constexpr float Flat = 0.9999f;
        const Vector3 faceNormal = face.Normal();
        // Corners are shared within this one face only, so neighbouring faces keep their own
        // normals and a hard edge between them.
        std::map<int, std::uint32_t> shared;
        for (const auto& [a, b, c] : face.Triangles()) {
            const Vector3 normal = Face{.Corners = {face.Corners[a], face.Corners[b], face.Corners[c]}}.Normal();
            // In a face that is not plane, a triangle may turn away from the overall normal. It
            // then gets its own normal and three vertices of its own.
            const bool flat = Dot(normal, faceNormal) > Flat;
            // The order a, c, b turns the winding round, which the mirrored x calls for.
            for (const int corner : {a, c, b}) {
                const auto next = static_cast<std::uint32_t>(Positions.size() / 3);
                // A new vertex would get the index next. A corner met before yields its older
                // index instead, so the test below adds nothing: a flat quad of two triangles
                // stores 4 vertices and 6 indices.
                Indices.push_back(flat ? shared.try_emplace(corner, next).first->second : next);
                if (Indices.back() == next) {
                    AddVertex(face.Corners[corner], flat ? faceNormal : normal, toLocal);
                    if (skin != nullptr) {
                        // A skinned mesh needs influences for each vertex, so a face without bones
                        // follows bone 0.
                        AddInfluences(skin->Influences(face.Corners[corner].Position,
                                                       face.Bones.empty() ? std::vector{0} : face.Bones));
                    }
                }
            }
        }
    }

    void AddVertex(const Corner& corner, Vector3 normal, const Frame& toLocal) {
        Push(Positions, MirroredPoint(toLocal * corner.Position));
        Push(Normals, MirroredPoint(toLocal.Rotation * normal));
        Push(Colors, {ToLinear(corner.Color.x), ToLinear(corner.Color.y), ToLinear(corner.Color.z)});
    }

    void AddInfluences(std::vector<Influence> influences) {
        // The joint and weight attributes take exactly four entries a vertex. Shorter lists are
        // filled up with default influences, and longer ones lose their tail.
        influences.resize(4);
        for (const Influence& influence : influences) {
            Joints.push_back(static_cast<std::uint16_t>(influence.Bone));
            Weights.push_back(influence.Weight);
        }
    }
};

using Primitives = std::map<std::string, Primitive>;

class GltfWriter {
public:
    explicit GltfWriter(const Model& model) : model_(model) {
        file_.asset.generator = "valdrenne-bake";
        file_.buffers.emplace_back();
        file_.scenes.emplace_back();
        file_.defaultScene = 0;
        AddBones();
        AddMeshes();
        std::ranges::for_each(model.Clips, [this](const Clip& clip) { AddClip(clip); });
    }

    std::string Bytes() {
        std::ostringstream stream;
        // The two flags ask for no pretty printing and for the binary container.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, stream, false, true)) {
            throw std::runtime_error("the model cannot be written as glTF");
        }
        return std::move(stream).str();
    }

private:
    /// A bone's node has the bone's index.
    void AddBones() {
        for (const Bone& bone : model_.Bones.Bones()) {
            // The node is not added yet, so the node count is this bone's index. A parent has to
            // come before its children, as AddNode looks up the parent's node at once.
            const auto [at, turn] = RightHanded(model_.Bones.LocalRest(static_cast<int>(file_.nodes.size())));
            tinygltf::Node& node = AddNode(bone.Name, bone.Parent);
            node.translation = {at.x, at.y, at.z};
            node.rotation = {turn.x, turn.y, turn.z, turn.w};
        }
    }

    // The index is pushed before the node exists, while the count still equals it. The returned
    // reference holds only until the next node is added, since the vector may move its elements.
    tinygltf::Node& AddNode(const std::string& name, int parent) {
        (parent == Bone::None ? file_.scenes[0].nodes : file_.nodes[parent].children)
            .push_back(static_cast<int>(file_.nodes.size()));
        file_.nodes.emplace_back().name = name;
        return file_.nodes.back();
    }

    void AddMeshes() {
        const std::vector<Bone>& bones = model_.Bones.Bones();
        // Unless the model is rigid, one face with a bone is enough to skin it all, and the faces
        // then share a single mesh.
        const bool skinned =
            !model_.Rigid && std::ranges::any_of(model_.Faces, [](const Face& face) { return !face.Bones.empty(); });
        std::map<int, Primitives> meshes;
        for (const Face& face : model_.Faces) {
            // In a rigid model a face goes to its first bone. Its corners are moved into that
            // bone's rest space, because the node they hang on already carries the rest placement.
            const int owner = skinned || face.Bones.empty() ? Bone::None : face.Bones.front();
            meshes[owner][face.Material].Add(face, owner == Bone::None ? Frame{} : bones[owner].Rest.Inverse(),
                                             skinned ? &model_.Bones : nullptr);
        }
        for (const auto& [owner, primitives] : meshes) {
            // Neither AddMesh nor AddSkin adds a node, so this reference stays valid to the end of
            // the step.
            tinygltf::Node& node = owner == Bone::None ? AddNode("Body", Bone::None) : file_.nodes[owner];
            node.mesh = AddMesh(node.name, primitives);
            // A skinned model has a single owner, so AddSkin runs once and the index 0 it returns
            // is the right one.
            node.skin = skinned ? AddSkin() : -1;
        }
    }

    int AddMesh(const std::string& name, const Primitives& primitives) {
        constexpr int Vertices = TINYGLTF_TARGET_ARRAY_BUFFER;
        tinygltf::Mesh mesh;
        mesh.name = name;
        for (const auto& [material, data] : primitives) {
            tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            primitive.material = AddMaterial(material);
            primitive.indices = AddAccessor(data.Indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            primitive.attributes["POSITION"] = AddBoundedAccessor(data.Positions, TINYGLTF_TYPE_VEC3, Vertices);
            primitive.attributes["NORMAL"] = AddAccessor(data.Normals, TINYGLTF_TYPE_VEC3, Vertices);
            primitive.attributes["COLOR_0"] = AddAccessor(data.Colors, TINYGLTF_TYPE_VEC3, Vertices);
            if (!data.Joints.empty()) {
                primitive.attributes["JOINTS_0"] = AddAccessor(data.Joints, TINYGLTF_TYPE_VEC4, Vertices);
                primitive.attributes["WEIGHTS_0"] = AddAccessor(data.Weights, TINYGLTF_TYPE_VEC4, Vertices);
            }
        }
        file_.meshes.push_back(std::move(mesh));
        return static_cast<int>(file_.meshes.size()) - 1;
    }

    int AddMaterial(const std::string& name) {
        // Materials are told apart by name alone, so primitives of different meshes can refer to
        // one entry.
        const auto index =
            std::ranges::find(file_.materials, name, &tinygltf::Material::name) - file_.materials.begin();
        if (index == std::ssize(file_.materials)) {
            file_.materials.emplace_back().name = name;
            // glTF reads a missing metallic factor as 1, which is full metal.
            file_.materials.back().pbrMetallicRoughness.metallicFactor = 0;
        }
        return static_cast<int>(index);
    }

    int AddSkin() {
        tinygltf::Skin skin;
        std::vector<float> matrices;
        for (const Bone& bone : model_.Bones.Bones()) {
            // Joint, bone and node numbers coincide, so the bone indices stored in the vertices
            // need no translation.
            skin.joints.push_back(static_cast<int>(skin.joints.size()));
            // Writes sixteen numbers a bone, column by column: three turned axes that end in 0,
            // then the position, which ends in 1. An unturned bone resting at x = 2 is mirrored to
            // -2, so its last column starts with 2.
            const Frame inverse = RightHanded(bone.Rest).Inverse();
            for (const Vector3 axis : {Vector3::Right, Vector3::Up, Vector3::Forward}) {
                Push(matrices, inverse.Rotation * axis);
                matrices.push_back(0);
            }
            Push(matrices, inverse.Position);
            matrices.push_back(1);
        }
        skin.inverseBindMatrices = AddAccessor(matrices, TINYGLTF_TYPE_MAT4);
        file_.skins.push_back(std::move(skin));
        return 0;
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.Name;
        for (const Clip::Track& track : clip.Tracks) {
            const bool rotation = track.What == Clip::Channel::Rotation;
            const bool position = track.What == Clip::Channel::Position;
            std::vector<float> values;
            for (const auto& [x, y, z, w] : track.Values) {
                // Positions change the sign of x, rotations are mirrored and keep w as a fourth
                // number, and scales are the same on either side.
                Push(values, rotation ? MirroredAngles({x, y, z}) : Vector3{position ? -x : x, y, z});
                if (rotation) {
                    values.push_back(w);
                }
            }
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            // Channels and samplers are added in pairs, so the count before adding is the index of
            // the sampler that follows.
            channel.sampler = static_cast<int>(animation.samplers.size());
            channel.target_node = track.Bone;
            channel.target_path = rotation ? "rotation" : position ? "translation" : "scale";
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            // glTF requires bounds on the key times, as it does on vertex positions.
            sampler.input = AddBoundedAccessor(track.Times, TINYGLTF_TYPE_SCALAR);
            sampler.output = AddAccessor(values, rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
        }

        using tinygltf::Value;
        Value::Array events;
        for (const auto& [time, name] : clip.Events) {
            events.emplace_back(Value::Object{{"time", Value(static_cast<double>(time))}, {"name", Value(name)}});
        }
        animation.extras = Value(Value::Object{{"loop", Value(clip.Loop)}, {"events", Value(std::move(events))}});
        file_.animations.push_back(std::move(animation));
    }

    /// Every element that is stored is a multiple of four bytes long, so nothing needs padding.
    template <class Number>
    int AddAccessor(const std::vector<Number>& numbers, int type, int target = 0) {
        std::vector<unsigned char>& buffer = file_.buffers[0].data;
        tinygltf::BufferView& view = file_.bufferViews.emplace_back();
        view.buffer = 0;
        // The numbers go to the end of the shared buffer, so its present size is their offset.
        // This has to be read before the insertion.
        view.byteOffset = buffer.size();
        view.byteLength = numbers.size() * sizeof(Number);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(numbers.data());
        buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = file_.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file_.bufferViews.size()) - 1;
        accessor.type = type;
        // Counts elements and not numbers: 12 floats of a three-part type make 4.
        accessor.count = numbers.size() / tinygltf::GetNumComponentsInType(type);
        // Meant for floats and for unsigned integers of 16 or 32 bits; any other type that is not
        // two bytes long would be labelled as a 32-bit unsigned integer.
        accessor.componentType = std::is_same_v<Number, float> ? TINYGLTF_COMPONENT_TYPE_FLOAT
                                 : sizeof(Number) == 2         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                                               : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        return static_cast<int>(file_.accessors.size()) - 1;
    }

    int AddBoundedAccessor(const std::vector<float>& numbers, int type, int target = 0) {
        const int index = AddAccessor(numbers, type, target);
        tinygltf::Accessor& accessor = file_.accessors[index];
        const auto width = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(type));
        accessor.minValues.assign(width, INFINITY);
        accessor.maxValues.assign(width, -INFINITY);
        // The parts of an element lie next to each other, so the remainder picks the part: with
        // width 3, the number at index 7 is the y of the third element.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            accessor.minValues[i % width] = std::min<double>(accessor.minValues[i % width], numbers[i]);
            accessor.maxValues[i % width] = std::max<double>(accessor.maxValues[i % width], numbers[i]);
        }
        return index;
    }

    const Model& model_;
    tinygltf::Model file_;
};

} // namespace

std::string ToGlb(const Model& model) {
    return GltfWriter(model).Bytes();
}

} // namespace Valdrenne::Bake

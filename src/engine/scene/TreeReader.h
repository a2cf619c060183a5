#pragma once

#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace Valdrenne::Engine {

/// Reads a template file into an inert tree, in two walks over the JSON: the first makes every object and
/// component, so that the second, which fills the fields, can resolve a reference to any of them.
class TreeReader final : JsonReader {
public:
    TreeReader() : JsonReader(Mode::Strict) {}

    /// Throws `JsonError`, naming the place.
    std::unique_ptr<SceneObject> Read(const Json& json);

private:
    std::unique_ptr<SceneObject> Build(const Json& json);
    void Apply(SceneObject& object, const Json& json);
    void ApplyMember(SceneObject& object, const Json::Member& member);
    void BuildComponents(SceneObject& object, const Json::Member& group);
    void Fill(const Json& json);
    void FillComponent(const Json& json);
    Tracked* ResolveLink(std::string_view link, LinkFilter accepts) override;

    std::unordered_map<const Json*, Ref<Component>> components_; ///< What the first walk made for each entry.
    SceneObject* holder_ = nullptr;                              ///< The object whose fields are being filled.
};

} // namespace Valdrenne::Engine

/*
 * Turns an object tree into template JSON in one recursive walk, leaving out what equals its
 * default. Each object writes its own members, then its components, then its children. A component
 * is compared member by member with a fresh instance of its type, whose JSON is made on first use
 * and kept by type name. Links are described relative to the root and to the object whose
 * components are being written, so that object must be noted before its components are.
 */
#include "engine/scene/ObjectLink.h"
#include "engine/scene/Template.h"

namespace Valdrenne::Engine {
namespace {

class TreeWriter final : JsonWriter {
public:
    explicit TreeWriter(const SceneObject& root) : root_(root) {}

    Json Write(const SceneObject& object) {
        Json json;
        json.Set("Name", object.Name);
        if (!object.IsActiveSelf()) {
            json.Set("Active", false);
        }
        if (object.GetLayer() != Layer::Default) {
            json.Set("Layer", std::string(EnumName(object.GetLayer())));
        }
        SetUnlessDefault(json, "Position", object.LocalPosition(), Vector3::Zero);
        SetUnlessDefault(json, "Rotation", object.LocalRotation(), Quaternion::Identity);
        SetUnlessDefault(json, "Scale", object.LocalScale(), Vector3::One);

        if (!object.Components().empty()) {
            json.Set("Components", WriteComponents(object));
        }
        if (!object.Children().empty()) {
            Json::Array children;
            for (const SceneObject* child : object.Children()) {
                children.push_back(Write(*child));
            }
            json.Set("Children", std::move(children));
        }
        return json;
    }

private:
    template <class T>
    static void SetUnlessDefault(Json& json, std::string_view name, const T& value, const T& byDefault) {
        if (value != byDefault) {
            json.Set(name, WriteJson(value));
        }
    }

    Json WriteComponents(const SceneObject& object) {
        // `DescribeLink` reads this while the components are written. The recursion into children
        // may overwrite it, because an object's own components are finished by then.
        holder_ = &object;
        Json groups;
        for (const auto& component : object.Components()) {
            const std::string& name = component->Type().Name();
            Json entry;
            try {
                entry = WriteComponent(*component);
            } catch (const JsonError& error) {
                throw JsonError(object.Path() + ": " + name + ": " + error.what());
            }
            if (const Json* earlier = groups.Find(name)) {
                // One component of a type gives a plain entry, a second turns it into an array of
                // two, and a third is appended to that array. The earlier entry is copied out
                // before `Set` puts the new value under its name.
                Json::Array several = earlier->IsArray() ? earlier->AsArray() : Json::Array(1, *earlier);
                several.push_back(std::move(entry));
                entry = std::move(several);
            }
            groups.Set(name, std::move(entry));
        }
        return groups;
    }

    Json WriteComponent(const Component& component) {
        const Json& defaults = DefaultsOf(component.Type());
        Json json = component.Type().Write(component.Address(), *this);
        // The lookup relies on a type writing the same member names for every instance.
        std::erase_if(json.AsObject(), [&](const Json::Member& m) { return m.Value == *defaults.Find(m.Name); });
        if (!component.IsEnabled()) {
            json.Set("Enabled", false);
        }
        return json;
    }

    const Json& DefaultsOf(const TypeInfo& type) {
        // An entry starts out null and is filled on first use. A map keeps the reference valid
        // when other types are added.
        Json& defaults = defaults_[type.Name()];
        if (defaults.IsNull()) {
            const auto* kind = Factory<Component>::Find(type.Name());
            if (!kind) {
                throw JsonError("the component is not registered");
            }
            defaults = type.Write(kind->Create()->Address(), *this);
        }
        return defaults;
    }

    std::string DescribeLink(const Tracked& target, LinkFilter accepts) override {
        return ObjectLink::Describe(root_, *holder_, target, accepts);
    }

    const SceneObject& root_;
    const SceneObject* holder_ = nullptr;
    std::map<std::string, Json> defaults_;
};

} // namespace

Json SaveTemplate(const SceneObject& root) {
    return TreeWriter(root).Write(root);
}

} // namespace Valdrenne::Engine

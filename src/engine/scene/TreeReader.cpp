/*
 * Reads a tree of objects from JSON in two passes. `Build` makes the objects with their names,
 * placements and components, and `Fill` then reads the components' fields, so that a link can name
 * an object that stands later in the file. `components_` joins the passes: it maps the address of
 * a JSON entry to its component, so the JSON must stay in place between them.
 */
#include "engine/scene/TreeReader.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectLink.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeCopier.h"

#include <span>

namespace Valdrenne::Engine {
namespace {

/// A component's entry is one object, or a list of them for several components of one type.
std::span<const Json> Entries(const Json& group) {
    // Views the entries themselves, since `components_` is keyed by their addresses; a copied
    // entry would not be found again.
    return group.IsArray() ? std::span(group.AsArray()) : std::span(&group, 1);
}

/// What an error calls a child: its name where it has one, else its index.
std::variant<std::string_view, std::size_t> Label(const Json::Array& children, std::size_t index) {
    if (const Json* name = children[index].Find("Name"); name && name->IsText()) {
        return name->AsText();
    }
    return index;
}

template <class T>
T ReadAs(const Json& json, JsonReader& reader) {
    // Starts from `T{}`, so a part the codec leaves unset does not keep the object's former value.
    T value{};
    Codec<T>::Read(value, json, reader);
    return value;
}

} // namespace

std::unique_ptr<SceneObject> TreeReader::Read(const Json& json) {
    std::unique_ptr<SceneObject> root;
    Guard([&] {
        root = Build(json);
        Fill(json);
    });
    return root;
}

std::unique_ptr<SceneObject> TreeReader::Build(const Json& json) {
    std::unique_ptr<SceneObject> object;
    // The included tree is copied before any other member is applied, wherever `Template` stands
    // in the JSON, so that the others can override it.
    if (const Json* included = json.Find("Template")) {
        At("Template", [&] { object = TreeCopier::Copy(*Assets::Require<Template>(included->AsText())->Root()); });
    } else {
        object = Lifecycle::NewObject("");
    }
    for (const Json::Member& member : json.AsObject()) {
        if (member.Name != "Template") {
            At(member.Name, [&] { ApplyMember(*object, member); });
        }
    }
    return object;
}

void TreeReader::Apply(SceneObject& object, const Json& json) {
    for (const Json::Member& member : json.AsObject()) {
        At(member.Name, [&] { ApplyMember(object, member); });
    }
}

void TreeReader::ApplyMember(SceneObject& object, const Json::Member& member) {
    const auto& [name, value] = member;
    if (name == "Name") {
        object.Name = value.AsText();
    } else if (name == "Active") {
        // Set directly, as `SetActive` would notify the parent's components, which are inert here.
        object.activeSelf_ = value.AsBool();
    } else if (name == "Layer") {
        object.layer_ = ReadAs<Layer>(value.AsText(), *this);
    } else if (name == "Position") {
        object.SetLocalPosition(ReadAs<Vector3>(value, *this));
    } else if (name == "Rotation") {
        object.SetLocalRotation(ReadAs<Quaternion>(value, *this));
    } else if (name == "Scale") {
        object.SetLocalScale(ReadAs<Vector3>(value, *this));
    } else if (name == "Components") {
        for (const Json::Member& group : value.AsObject()) {
            At(group.Name, [&] { BuildComponents(object, group); });
        }
    } else if (name == "Children") {
        const Json::Array& children = value.AsArray();
        for (std::size_t i = 0; i < children.size(); ++i) {
            At(Label(children, i), [&] { object.Adopt(Build(children[i]).release()); });
        }
    } else if (name == "Overrides") {
        for (const Json::Member& change : value.AsObject()) {
            // Members are applied in file order, so the path must lead to an object that is
            // already there, from the included template or an earlier `Children`.
            At(change.Name, [&] { Apply(ObjectLink::FollowPath(object, change.Name), change.Value); });
        }
    } else if (name != "Comment") {
        throw JsonError("an object has no such member");
    }
}

void TreeReader::BuildComponents(SceneObject& object, const Json::Member& group) {
    const auto* kind = Factory<Component>::Find(group.Name);
    if (!kind) {
        throw JsonError("unknown component");
    }
    const auto sameKind = [kind](const auto& component) { return &component->Type() == kind->Type; };
    if (group.Value.IsNull()) {
        // Null drops every component of exactly this type that the object has so far.
        std::erase_if(object.components_, sameKind);
        return;
    }

    // Entries override the included components of their type in order; any further ones are new.
    std::vector<Component*> included = object.GetComponents<Component>();
    std::erase_if(included, std::not_fn(sameKind));
    std::size_t index = 0;
    for (const Json& entry : Entries(group.Value)) {
        // With two included components and three entries, the first two entries override and the
        // third attaches a new one. A single object instead of a list touches only the first.
        components_[&entry] = index < included.size() ? included[index++] : &object.Attach(*kind);
    }
}

// Visits only the members that can hold components, by the same route as `Build`. Override paths
// are not followed again, as an entry's address already leads to its component.
void TreeReader::Fill(const Json& json) {
    for (const Json::Member& member : json.AsObject()) {
        At(member.Name, [&] {
            if (member.Name == "Components") {
                for (const Json::Member& group : member.Value.AsObject()) {
                    for (const Json& entry : Entries(group.Value)) {
                        At(group.Name, [&] { FillComponent(entry); });
                    }
                }
            } else if (member.Name == "Children") {
                const Json::Array& children = member.Value.AsArray();
                for (std::size_t i = 0; i < children.size(); ++i) {
                    At(Label(children, i), [&] { Fill(children[i]); });
                }
            } else if (member.Name == "Overrides") {
                for (const Json::Member& change : member.Value.AsObject()) {
                    At(change.Name, [&] { Fill(change.Value); });
                }
            }
        });
    }
}

void TreeReader::FillComponent(const Json& json) {
    Component* component = components_[&json];
    if (!component) {
        return; // Removed by a null entry.
    }
    // Links in the fields are resolved from this object, so it is set before the type reads them.
    holder_ = component->Object();
    component->Type().Read(component->Address(), json, *this, "Enabled");
    if (const Json* enabled = json.Find("Enabled")) {
        At("Enabled", [&] { component->SetEnabled(enabled->AsBool()); });
    }
}

Tracked* TreeReader::ResolveLink(std::string_view link, LinkFilter accepts) {
    // Needs `holder_`, which `FillComponent` sets before each read.
    return &ObjectLink::Resolve(*holder_, link, accepts);
}

} // namespace Valdrenne::Engine

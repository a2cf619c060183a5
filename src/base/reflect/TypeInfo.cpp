/*
 * Applies a type's description to objects known only by address. Read, Write, CopyFields and
 * Relink go through the fields, locate each one inside the object and hand it to the operations
 * for its type. Inherit fills a derived type's lists with wrappers that first convert the address
 * to the base. Nothing checks the address, so it must belong to an instance of exactly the
 * described type.
 */
#include "base/reflect/TypeInfo.h"

#include <cxxabi.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>

namespace Valdrenne {
namespace {

std::string SimpleName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // Looks for the last scope before any template arguments, so that "A::Box<B::C>" gives
    // "Box<B::C>" and not "C>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

/// Searches from the back, so that a class's own member hides an inherited one.
template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
    const auto found = std::find_if(infos.rbegin(), infos.rend(), [name](const Info& i) { return i.Name == name; });
    return found == infos.rend() ? nullptr : &*found;
}

const FieldInfo* FindInAnyCase(const std::vector<FieldInfo>& fields, std::string_view name) {
    const auto found = std::ranges::find_if(fields, [name](const FieldInfo& field) {
        // A string_view need not end in a NUL, so equal sizes are required first and then bound
        // the comparison.
        return field.Name.size() == name.size() && strncasecmp(field.Name.data(), name.data(), name.size()) == 0;
    });
    return found == fields.end() ? nullptr : &*found;
}

} // namespace

TypeInfo::TypeInfo(const std::type_info& type) : id_(&type), name_(SimpleName(type)) {}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindNamed(fields_, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindNamed(methods_, name);
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    return FindNamed(properties_, name);
}

void TypeInfo::Read(void* object, const Json& json, JsonReader& reader, std::string_view skipped) const {
    // Fields that the JSON does not mention are left as they are. Members are applied in order, so
    // a repeated name reads into the same field again.
    for (const Json::Member& member : json.AsObject()) {
        if (!skipped.empty() && member.Name == skipped) {
            continue;
        }
        const FieldInfo* field = FindField(member.Name);
        if (!field && reader.IsStrict()) {
            throw JsonError(name_ + " has no field \"" + member.Name + '"');
        }
        if (!field) {
            // Tried after the exact search, so an exact match wins over one that differs in case.
            field = FindInAnyCase(fields_, member.Name);
        }
        if (field) {
            // The place takes the field's name, not the member's: it is a view of a string
            // literal, which is still valid when an error is reported after the JSON is gone.
            reader.At(field->Name, [&] { field->Ops->Read(field->Locate(object), member.Value, reader); });
        }
    }
}

Json TypeInfo::Write(const void* object, JsonWriter& writer) const {
    Json::Object members;
    members.reserve(fields_.size());
    for (const FieldInfo& field : fields_) {
        // Locate takes a mutable address because reading shares it; the cast is sound here since
        // Ops->Write takes the value as const.
        members.push_back({std::string(field.Name), field.Ops->Write(field.Locate(const_cast<void*>(object)), writer)});
    }
    return members;
}

void TypeInfo::CopyFields(void* to, const void* from) const {
    for (const FieldInfo& field : fields_) {
        field.Ops->Copy(field.Locate(to), field.Locate(const_cast<void*>(from)));
    }
}

void TypeInfo::Relink(void* object, const LinkMap& map) const {
    for (const FieldInfo& field : fields_) {
        if (field.Ops->Relink) {
            field.Ops->Relink(field.Locate(object), map);
        }
    }
}

// Descriptions live as long as the process, so the wrappers can point into the base's.
void TypeInfo::Inherit(const TypeInfo& base, void* (*upcast)(void*)) {
    // The wrappers refer to the base's entries, so its lists must be complete and must not grow
    // afterwards. Each level adds one conversion: a field from a grandparent is located by going
    // to the parent first and from there to the grandparent.
    for (const FieldInfo& field : base.fields_) {
        fields_.push_back(
            {field.Name, field.Ops, [&field, upcast](void* object) { return field.Locate(upcast(object)); }});
    }
    for (const MethodInfo& method : base.methods_) {
        methods_.push_back({method.Name, [&method, upcast](void* object, const Argument& argument) {
                                return method.Call(upcast(object), argument);
                            }});
    }
    for (const PropertyInfo& property : base.properties_) {
        properties_.push_back({property.Name, [&property, upcast](const void* object) {
                                   return property.Get(upcast(const_cast<void*>(object)));
                               }});
    }
}

} // namespace Valdrenne

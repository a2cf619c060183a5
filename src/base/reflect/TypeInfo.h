#pragma once

#include "base/reflect/Argument.h"
#include "base/reflect/JsonReader.h"

#include <functional>
#include <typeinfo>

namespace Valdrenne {

/// The operations on values of one type, for code that knows it only at run time.
struct ValueOps {
    const std::type_info& Type;
    void (*Read)(void* value, const Json& json, JsonReader& reader);
    Json (*Write)(const void* value, JsonWriter& writer);
    void (*Copy)(void* to, const void* from);
    void (*Relink)(void* value, const LinkMap& map); ///< Null when the type cannot hold a `Ref`.
};

// In everything below, `object` is the address of an instance of exactly the described type.

struct FieldInfo {
    std::string_view Name;
    const ValueOps* Ops = nullptr;
    std::function<void*(void* object)> Locate;

    /// The field's value inside `object`; null when it is not a `T`.
    template <class T>
    T* As(void* object) const {
        return Ops->Type == typeid(T) ? static_cast<T*>(Locate(object)) : nullptr;
    }
};

struct MethodInfo {
    std::string_view Name;
    /// Returns false, without a call, when the argument does not fit. A method without parameters ignores it.
    std::function<bool(void* object, const Argument& argument)> Call;
};

/// A number that content can test. A bool reads as 0 or 1, an enumeration as its value.
struct PropertyInfo {
    std::string_view Name;
    std::function<double(const void* object)> Get;
};

/// All that is known about a described type, inherited members included.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type);

    /// The class name without its namespaces.
    const std::string& Name() const { return name_; }
    const std::type_info& Id() const { return *id_; }

    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const std::vector<MethodInfo>& Methods() const { return methods_; }
    const std::vector<PropertyInfo>& Properties() const { return properties_; }

    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;

    /// Reads the members of a JSON object into the fields they name, but for the member `skipped`.
    void Read(void* object, const Json& json, JsonReader& reader, std::string_view skipped = {}) const;
    Json Write(const void* object, JsonWriter& writer) const;
    void CopyFields(void* to, const void* from) const;
    void Relink(void* object, const LinkMap& map) const;

private:
    template <class T>
    friend class TypeBuilder;

    /// Takes over the members of a base class, which `upcast` reaches from this type.
    void Inherit(const TypeInfo& base, void* (*upcast)(void*));

    const std::type_info* id_;
    std::string name_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<PropertyInfo> properties_;
};

} // namespace Valdrenne

#pragma once

#include "base/reflect/MathCodecs.h"
#include "base/reflect/TypeInfo.h"

namespace Valdrenne {

template <class T>
class TypeBuilder;

/// A class that describes itself with `static void Describe(TypeBuilder<T>& type)`.
template <class T>
concept Described = requires(TypeBuilder<T>& type) { T::Describe(type); };

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

template <class T>
constexpr auto RelinkOf() -> void (*)(void*, const LinkMap&) {
    if constexpr (HoldsLinks<T>) {
        return [](void* value, const LinkMap& map) { Codec<T>::Relink(*static_cast<T*>(value), map); };
    } else {
        return nullptr;
    }
}

template <class T>
inline constexpr ValueOps OpsOf{
    typeid(T),
    [](void* value, const Json& json, JsonReader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    [](const void* value, JsonWriter& writer) { return Codec<T>::Write(*static_cast<const T*>(value), writer); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    RelinkOf<T>(),
};

} // namespace Detail

/// Collects a type's one description, which drives JSON, templates, cloning and calls by name. A copy of a
/// component carries its described fields and nothing else. Names must be string literals.
///
///     void TorchLight::Describe(TypeBuilder<TorchLight>& type) {
///         type.Field("Light", &TorchLight::Light);
///         type.Method("OnGust", &TorchLight::OnGust);
///     }
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Takes over everything that a base class describes.
    template <class Base>
    void Inherits() {
        info_.Inherit(TypeOf<Base>(),
                      [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
    }

    /// A stored field, of any type that has a `Codec`.
    template <class Value, class Owner>
    void Field(std::string_view name, Value Owner::* member) {
        info_.fields_.push_back({name, &Detail::OpsOf<Value>,
                                 [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); }});
    }

    /// A method that can be called by name. It takes nothing, or what one alternative of `Argument` holds.
    template <class Result, class Owner, class... Parameters>
    void Method(std::string_view name, Result (Owner::*method)(Parameters...)) {
        AddMethod<std::remove_cvref_t<Parameters>...>(name, method);
    }

    template <class Result, class Owner, class... Parameters>
    void Method(std::string_view name, Result (Owner::*method)(Parameters...) const) {
        AddMethod<std::remove_cvref_t<Parameters>...>(name, method);
    }

    /// A number that content can test. `getter` is a data member, a const method or a function of `const T&`.
    template <class Getter>
    void Property(std::string_view name, Getter getter) {
        info_.properties_.push_back({name, [getter](const void* object) {
                                         return static_cast<double>(
                                             std::invoke(getter, *static_cast<const T*>(object)));
                                     }});
    }

private:
    template <class... Parameters, class Pointer>
    void AddMethod(std::string_view name, Pointer method) {
        info_.methods_.push_back({name, [method](void* object, const Argument& argument) {
                                      return Detail::CallWith<Parameters...>(argument, [&](const auto&... values) {
                                          (static_cast<T*>(object)->*method)(values...);
                                      });
                                  }});
    }

    TypeInfo& info_;
};

/// The description of `T`; an empty one when the class has no `Describe`. Safe to call from any thread.
template <class T>
const TypeInfo& TypeOf() {
    [[clang::no_destroy]] static const TypeInfo info = [] {
        TypeInfo built(typeid(T));
        if constexpr (Described<T>) {
            TypeBuilder<T> builder(built);
            T::Describe(builder);
        } else {
            static_assert(!requires { &T::Describe; }, "A class with a described base needs its own Describe");
        }
        return built;
    }();
    return info;
}

/// A described record is a JSON object of its fields.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const Json& json, JsonReader& reader) { TypeOf<T>().Read(&value, json, reader); }
    static Json Write(const T& value, JsonWriter& writer) { return TypeOf<T>().Write(&value, writer); }
    static void Relink(T& value, const LinkMap& map) { TypeOf<T>().Relink(&value, map); }
};

} // namespace Valdrenne

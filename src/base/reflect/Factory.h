#pragma once

#include "base/reflect/Type.h"

namespace Valdrenne {

/// Every type added to any `Factory`, in order of registration.
const std::vector<const TypeInfo*>& RegisteredTypes();

namespace Detail {
void NoteRegistered(const TypeInfo& type);
}

/// The classes derived from `Base` that content may name. Registration happens on the main thread at start-up.
template <class Base>
class Factory {
public:
    struct Entry {
        const TypeInfo* Type;
        std::unique_ptr<Base> (*Create)();
    };

    /// The entry of `T`, registered or not.
    template <std::derived_from<Base> T>
    static const Entry& EntryOf() {
        static const Entry entry{&TypeOf<T>(), []() -> std::unique_ptr<Base> { return std::make_unique<T>(); }};
        return entry;
    }

    /// Registers `T` under its class name. Adding it again changes nothing.
    template <std::derived_from<Base> T>
    static void Add() {
        const Entry& entry = EntryOf<T>();
        const auto [place, added] = Entries().emplace(entry.Type->Name(), entry);
        if (added) {
            Detail::NoteRegistered(*entry.Type);
        } else if (place->second.Type != entry.Type) {
            throw std::logic_error("two types are named " + entry.Type->Name());
        }
    }

    static const Entry* Find(std::string_view name) {
        const auto found = Entries().find(name);
        return found == Entries().end() ? nullptr : &found->second;
    }

    /// Makes the object that `json` describes: its member "Type" names the class, the others are its fields.
    static std::unique_ptr<Base> Read(const Json& json, JsonReader& reader) {
        const Json* name = json.Find("Type");
        if (!name) {
            throw JsonError("expected an object with a \"Type\"");
        }
        const Entry* entry = Find(name->AsText());
        if (!entry) {
            throw JsonError("unknown type \"" + name->AsText() + '"');
        }
        std::unique_ptr<Base> object = entry->Create();
        entry->Type->Read(dynamic_cast<void*>(object.get()), json, reader, "Type");
        return object;
    }

    /// The form that `Read` takes. Throws `JsonError` when the object's class is not registered.
    static Json Write(const Base& object, JsonWriter& writer) {
        for (const auto& [name, entry] : Entries()) {
            if (entry.Type->Id() == typeid(object)) {
                Json json = entry.Type->Write(dynamic_cast<const void*>(&object), writer);
                json.AsObject().insert(json.AsObject().begin(), {"Type", name});
                return json;
            }
        }
        throw JsonError("a " + TypeInfo(typeid(object)).Name() + " made at run time cannot be stored");
    }

private:
    static std::map<std::string, Entry, std::less<>>& Entries() {
        static std::map<std::string, Entry, std::less<>> entries;
        return entries;
    }
};

} // namespace Valdrenne

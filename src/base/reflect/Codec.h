#pragma once

#include "base/reflect/EnumNames.h"
#include "base/reflect/JsonReader.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace Valdrenne {

/// How values of one type are stored. Specialise it to give a type a JSON form of its own:
///
///     static void Read(T& value, const Json& json, JsonReader& reader);   // throws JsonError
///     static Json Write(const T& value, JsonWriter& writer);
///     static void Relink(T& value, const LinkMap& map);                   // only if it can hold a Ref
template <class T>
struct Codec;

template <class T>
concept HoldsLinks = requires(T& value, const LinkMap& map) { Codec<T>::Relink(value, map); };

template <>
struct Codec<bool> {
    static void Read(bool& value, const Json& json, JsonReader&) { value = json.AsBool(); }
    static Json Write(bool value, JsonWriter&) { return value; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, JsonReader&) {
        if (!std::in_range<T>(json.AsInteger())) {
            throw JsonError("the number is out of range");
        }
        value = static_cast<T>(json.AsInteger());
    }
    static Json Write(T value, JsonWriter&) { return static_cast<std::int64_t>(value); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const Json& json, JsonReader&);
    static Json Write(float value, JsonWriter&) { return value; }
};

template <>
struct Codec<double> {
    static void Read(double& value, const Json& json, JsonReader&) { value = json.AsNumber(); }
    static Json Write(double value, JsonWriter&) { return value; }
};

/// Null reads as the empty text.
template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Json& json, JsonReader&) { value = json.IsNull() ? "" : json.AsText(); }
    static Json Write(const std::string& value, JsonWriter&) { return value; }
};

template <>
struct Codec<Json> {
    static void Read(Json& value, const Json& json, JsonReader&) { value = json; }
    static Json Write(const Json& value, JsonWriter&) { return value; }
};

namespace Detail {
[[noreturn]] void ThrowUnknownEnumerator(std::string_view name, const std::vector<std::string_view>& names);
}

/// Written as the number; read from the number or the enumerator's name.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, JsonReader& reader) {
        if (!json.IsText()) {
            std::underlying_type_t<T> number{};
            Codec<decltype(number)>::Read(number, json, reader);
            value = static_cast<T>(number);
        } else if (const std::optional<T> named = ParseEnum<T>(json.AsText())) {
            value = *named;
        } else {
            Detail::ThrowUnknownEnumerator(json.AsText(), EnumNames<T>());
        }
    }
    static Json Write(T value, JsonWriter&) { return static_cast<std::int64_t>(value); }
};

namespace Detail {

/// What lists of either length share.
template <class List, class T = typename List::value_type>
struct ListCodec {
    static void ReadItems(List& list, const Json::Array& items, JsonReader& reader) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            reader.At(i, [&] { Codec<T>::Read(list[i], items[i], reader); });
        }
    }
    static Json Write(const List& list, JsonWriter& writer) {
        Json::Array items;
        items.reserve(list.size());
        for (const T& item : list) {
            items.push_back(Codec<T>::Write(item, writer));
        }
        return items;
    }
    static void Relink(List& list, const LinkMap& map)
        requires HoldsLinks<T>
    {
        for (T& item : list) {
            Codec<T>::Relink(item, map);
        }
    }
};

} // namespace Detail

/// Reading replaces the whole list. Null reads as the empty list.
template <class T>
struct Codec<std::vector<T>> : Detail::ListCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, JsonReader& reader) {
        list.clear();
        if (!json.IsNull()) {
            list.resize(json.AsArray().size());
            Codec::ReadItems(list, json.AsArray(), reader);
        }
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : Detail::ListCodec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const Json& json, JsonReader& reader) {
        if (json.AsArray().size() != Size) {
            throw JsonError("expected a list of " + std::to_string(Size));
        }
        Codec::ReadItems(list, json.AsArray(), reader);
    }
};

/// Reading adds to the entries already there, so a template can override a single one.
template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& entries, const Json& json, JsonReader& reader) {
        if (json.IsNull()) {
            entries.clear();
            return;
        }
        for (const Json::Member& member : json.AsObject()) {
            reader.At(member.Name, [&] { Codec<T>::Read(entries[member.Name], member.Value, reader); });
        }
    }
    static Json Write(const Map& entries, JsonWriter& writer) {
        Json::Object members;
        for (const auto& [name, value] : entries) {
            members.push_back({name, Codec<T>::Write(value, writer)});
        }
        return members;
    }
    static void Relink(Map& entries, const LinkMap& map)
        requires HoldsLinks<T>
    {
        for (auto& entry : entries) {
            Codec<T>::Relink(entry.second, map);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, JsonReader& reader) {
        if (json.IsNull()) {
            value.reset();
        } else {
            Codec<T>::Read(value ? *value : value.emplace(), json, reader);
        }
    }
    static Json Write(const std::optional<T>& value, JsonWriter& writer) {
        return value ? Codec<T>::Write(*value, writer) : Json();
    }
    static void Relink(std::optional<T>& value, const LinkMap& map)
        requires HoldsLinks<T>
    {
        if (value) {
            Codec<T>::Relink(*value, map);
        }
    }
};

/// A record that may be absent. Reading makes a new one; copies of the owner share it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Value = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& value, const Json& json, JsonReader& reader) {
        std::shared_ptr<Value> fresh;
        if (!json.IsNull()) {
            fresh = std::make_shared<Value>();
            Codec<Value>::Read(*fresh, json, reader);
        }
        value = std::move(fresh);
    }
    static Json Write(const std::shared_ptr<T>& value, JsonWriter& writer) {
        return value ? Codec<Value>::Write(*value, writer) : Json();
    }
};

template <class T>
struct Codec<Ref<T>> {
    static bool Accepts(const Tracked& target) { return dynamic_cast<const T*>(&target) != nullptr; }

    static void Read(Ref<T>& link, const Json& json, JsonReader& reader) {
        link = json.IsNull() ? nullptr : static_cast<T*>(reader.ResolveLink(json.AsText(), Accepts));
    }
    static Json Write(const Ref<T>& link, JsonWriter& writer) {
        return link ? Json(writer.DescribeLink(*link, Accepts)) : Json();
    }
    static void Relink(Ref<T>& link, const LinkMap& map) {
        link = static_cast<T*>(map.Map(link.GetHandle()).Resolve());
    }
};

/// Reads `json` over `value`; what it leaves out keeps its value. Throws `JsonError`, naming the place, and may
/// then leave `value` partly changed.
template <class T>
void ReadJson(T& value, const Json& json, JsonReader::Mode mode = JsonReader::Mode::Lenient) {
    JsonReader reader(mode);
    reader.Guard([&] { Codec<T>::Read(value, json, reader); });
}

template <class T>
Json WriteJson(const T& value) {
    JsonWriter writer;
    return Codec<T>::Write(value, writer);
}

} // namespace Valdrenne

#pragma once

#include "base/reflect/Type.h"

#include <filesystem>
#include <functional>
#include <span>
#include <sstream>

/// Records as JSON text, bytes and files. But for the stream forms, nothing here throws: a failure is one line in
/// the log and an empty result. An absent record is an empty `optional` or `shared_ptr`.
namespace Valdrenne::Util::Serialize {
namespace Detail {

/// "" for null and on failure.
std::string WriteText(const std::function<Json()>& write);

/// False for an empty text, for null and on failure.
bool ReadText(std::string_view text, const std::function<void(const Json&)>& read);

bool WriteFile(const std::string& text, const std::filesystem::path& path, std::string_view key);
std::string ReadFile(const std::filesystem::path& path, std::string_view key);
Json ReadStream(std::istream& stream);

} // namespace Detail

/// Compact JSON; "" for an absent record and on failure.
template <class T>
std::string ToJson(const T& record) {
    return Detail::WriteText([&] { return WriteJson(record); });
}

/// Member names match in any letter case, unknown members are ignored, and missing ones keep their defaults.
/// Nothing for an empty text, for "null" and on failure.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    T record{};
    if (!Detail::ReadText(text, [&](const Json& json) { ReadJson(record, json); })) {
        return std::nullopt;
    }
    return record;
}

template <class T>
std::vector<std::uint8_t> ToBin(const T& record) {
    const std::string text = ToJson(record);
    return {text.begin(), text.end()};
}

template <class T>
std::optional<T> FromBin(std::span<const std::uint8_t> bytes) {
    return FromJson<T>({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

/// Writes UTF-8 with a byte-order mark, DES-encrypted if there is a key. Whatever fails, the old file stays.
template <class T>
bool ToFile(const T& record, const std::filesystem::path& path, std::string_view key = {}) {
    return !path.empty() && Detail::WriteFile(ToJson(record), path, key);
}

/// A missing or empty file gives nothing, without a line in the log.
template <class T>
std::optional<T> FromFile(const std::filesystem::path& path, std::string_view key = {}) {
    return FromJson<T>(Detail::ReadFile(path, key));
}

/// An in-memory copy of the record. Throws `JsonError`.
template <class T>
std::stringstream ToStream(const T& record) {
    return std::stringstream(WriteJson(record).ToText());
}

/// Rewinds the stream and reads what `ToStream` wrote. Throws `JsonError`.
template <class T>
T FromStream(std::istream& stream) {
    T record{};
    ReadJson(record, Detail::ReadStream(stream));
    return record;
}

} // namespace Valdrenne::Util::Serialize

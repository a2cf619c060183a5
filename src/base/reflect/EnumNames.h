#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Valdrenne {

namespace Detail {

/// The compiler's own text for this function lists the values by name where they have one.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<std::string_view> SplitSpelledValues(std::string_view spelled);

} // namespace Detail

/// The enumerators' names, indexed by value; empty where a value has none. Only the values 0 to 255 have names.
template <class Enum>
const std::vector<std::string_view>& EnumNames() {
    static const std::vector<std::string_view> names = []<int... Values>(std::integer_sequence<int, Values...>) {
        return Detail::SplitSpelledValues(Detail::SpellValues<static_cast<Enum>(Values)...>());
    }(std::make_integer_sequence<int, 256>{});
    return names;
}

/// The enumerator's name, or "" when it has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view();
}

/// The enumerator of exactly that name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto& names = EnumNames<Enum>();
    const auto found = std::find(names.begin(), names.end(), name);
    if (name.empty() || found == names.end()) {
        return std::nullopt;
    }
    return static_cast<Enum>(found - names.begin());
}

} // namespace Valdrenne

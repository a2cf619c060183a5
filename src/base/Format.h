#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Valdrenne {

/// One value for `Format`. Texts are borrowed, not copied.
class FormatArgument {
public:
    using Variant = std::variant<std::string_view, char, std::int64_t, std::uint64_t, float, double>;

    FormatArgument(std::string_view text) : value_(text) {}
    FormatArgument(const std::string& text) : value_(std::string_view(text)) {}
    FormatArgument(const char* text) : value_(std::string_view(text ? text : "")) {}
    FormatArgument(char character) : value_(character) {}
    FormatArgument(float number) : value_(number) {}
    FormatArgument(double number) : value_(number) {}
    FormatArgument(std::same_as<bool> auto flag) : value_(std::string_view(flag ? "True" : "False")) {}

    template <class T>
        requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>))
    FormatArgument(T number)
        : value_(static_cast<std::conditional_t<std::is_unsigned_v<T>, std::uint64_t, std::int64_t>>(number)) {}

    const Variant& Value() const { return value_; }

private:
    Variant value_;
};

/// `Format` for a list of values that is only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Replaces "{0}", "{1}"... by the arguments; "{{" and "}}" stand for braces. A number takes a style after a colon:
///
///     {0:N2}  1,234.50    {0:F1}  1234.5    {0:00} or {0:D2}  07    {0:0.##}  1.5    {0:X2}  0A
///
/// Halves round away from zero. Patterns come from data, so none is an error: a placeholder that is malformed or
/// has no argument is left as it stands, and an unknown style is ignored.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

} // namespace Valdrenne

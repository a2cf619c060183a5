#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Letter case and blanks mean those of ASCII; no locale is consulted.
namespace Valdrenne::Text {

/// Without leading and trailing blanks, tabs and line breaks.
std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than separators. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Without the UTF-8 byte-order mark, if it starts with one.
std::string_view SkipByteOrderMark(std::string_view text);
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// UTF-8 text from bytes that are UTF-8 unless a byte-order mark says UTF-16 or UTF-32. The mark is dropped, and
/// what is malformed becomes U+FFFD.
std::string Decode(std::string_view bytes);

/// The decimal number that is the whole text; nothing when there is anything else, or it does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace Valdrenne::Text

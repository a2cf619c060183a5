/*
 * Fills numbered placeholders such as {0} or {1:N2} in a pattern. FormatList finds the braces,
 * Substitute picks the argument and its style, and FormatValue makes the text according to the
 * value's type. Numbers with a decimal style are first written out as plain digits, then rounded,
 * padded and grouped as text. Bad input is not reported: a placeholder that cannot be filled stays
 * as written, and an unknown style gives the plain number.
 */
#include "base/Format.h"

#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace Valdrenne {
namespace {

struct NumberStyle {
    std::size_t MinWholeDigits = 1;
    std::size_t MinDecimals = 0;
    std::size_t MaxDecimals = 0;
    bool Grouped = false;
};

/// The count after a style's letter. Two digits at most, so that no pattern can ask for a huge text.
std::optional<std::size_t> ParseCount(std::string_view digits, std::size_t fallback) {
    if (digits.empty()) {
        return fallback;
    }
    return digits.size() <= 2 ? Text::ParseNumber<std::size_t>(digits) : std::nullopt;
}

std::optional<NumberStyle> ParseStyle(std::string_view style) {
    // A style drawn as a picture: "#,##0.0#" asks for at least one whole digit, one or two
    // decimals, and grouping.
    if (style.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::string_view whole = style.substr(0, style.find('.'));
        const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
        return NumberStyle{.MinWholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
                           .MinDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
                           .MaxDecimals = decimals.size(),
                           .Grouped = whole.find(',') != std::string_view::npos};
    }
    // Needs at least one character, which FormatValue makes sure of. A bare D means 1 digit, a
    // bare N or F 2 decimals.
    const std::optional<std::size_t> count = ParseCount(style.substr(1), style[0] == 'D' ? 1 : 2);
    if (count && style[0] == 'D') {
        return NumberStyle{.MinWholeDigits = *count};
    }
    if (count && (style[0] == 'N' || style[0] == 'F')) {
        return NumberStyle{.MinDecimals = *count, .MaxDecimals = *count, .Grouped = style[0] == 'N'};
    }
    return std::nullopt;
}

/// The shortest digits that read back as the same number, with no exponent.
template <class Number>
std::string PlainDigits(Number number) {
    char buffer[400];
    if constexpr (std::floating_point<Number>) {
        return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
    } else {
        return {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
    }
}

// Adds one to a number held as text. 199 becomes 200, but 999 becomes 1000 and grows by a digit,
// so ApplyStyle counts the decimals from the end.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

/// Rounds the decimal digits and not the binary value, so 1.005 gives 1.01 as its author would expect.
std::string ApplyStyle(std::string_view plain, const NumberStyle& style) {
    const bool negative = plain.starts_with('-');
    plain.remove_prefix(negative ? 1 : 0);
    const std::size_t point = std::min(plain.find('.'), plain.size());

    // With two decimals and grouping, 999.996 becomes 999996; its last digit rounds 99999 up to
    // 100000, which splits into 1000 and 00 and ends as 1,000.00.
    std::string digits(plain);
    digits.erase(point, 1);
    // Keeps one digit beyond the wanted decimals, adding zeros where there are too few; that digit
    // alone decides the rounding.
    digits.resize(point + style.MaxDecimals + 1, '0');
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) {
        Increment(digits);
    }
    // Tested after rounding, so -0.001 with two decimals gives 0.00 without a sign.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    std::string decimals = digits.substr(digits.size() - style.MaxDecimals);
    while (decimals.size() > style.MinDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    std::string whole = digits.substr(0, digits.size() - style.MaxDecimals);
    // Padding comes before grouping, so 7 in the style "0,000" gives 0,007.
    whole.insert(0, std::max(style.MinWholeDigits, whole.size()) - whole.size(), '0');
    for (std::size_t end = whole.size(); style.Grouped && end > 3; end -= 3) {
        whole.insert(end - 3, 1, ',');
    }
    return (negative && !zero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string FormatValue(std::string_view text, std::string_view) {
    return std::string(text);
}

// As an ordinary function this wins over the template below, which would write a char as its
// number.
std::string FormatValue(char character, std::string_view) {
    return {character};
}

template <class Number>
std::string FormatValue(Number number, std::string_view style) {
    if constexpr (std::floating_point<Number>) {
        if (!std::isfinite(number)) {
            return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
        }
    } else if (style.starts_with('X')) {
        // 255 gives FF for X and 00FF for X4. A count that cannot be read falls back to 1.
        return fmt::format("{:0{}X}", number, ParseCount(style.substr(1), 1).value_or(1));
    }
    // The comparison also catches -0.0, which would otherwise be written with a minus.
    const std::string plain = PlainDigits(number == 0 ? Number{} : number);
    const std::optional<NumberStyle> parsed = style.empty() ? std::nullopt : ParseStyle(style);
    return parsed ? ApplyStyle(plain, *parsed) : plain;
}

/// The text for what stands between two braces.
std::optional<std::string> Substitute(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<std::size_t> index = Text::ParseNumber<std::size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        return std::nullopt;
    }
    const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    return std::visit([style](auto value) { return FormatValue(value, style); }, arguments[*index].Value());
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        // Drops the first of two braces; the end of the loop then copies the second as plain text,
        // so "{{0}}" gives "{0}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (pattern.starts_with('{')) {
            // Stopping at either kind of brace lets "{a{0}" keep its first brace as text and still
            // fill {0}.
            const std::size_t end = pattern.find_first_of("{}", 1);
            const bool closed = end != std::string_view::npos && pattern[end] == '}';
            if (const auto text = closed ? Substitute(pattern.substr(1, end - 1), arguments) : std::nullopt) {
                // Goes straight to the result, so braces inside an argument are not read as
                // placeholders.
                result += *text;
                pattern.remove_prefix(end + 1);
                continue;
            }
        }
        result += pattern.front();
        pattern.remove_prefix(1);
    }
    return result;
}

} // namespace Valdrenne

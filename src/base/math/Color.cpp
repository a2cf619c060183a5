/*
 * Turns hexadecimal colour text into a `Color`, giving nothing for a wrong prefix, length or
 * digit.
 */
#include "base/math/Color.h"

#include <charconv>

namespace Valdrenne {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        // Parsing stops at the first character that is not a hex digit, so the end pointer shows
        // whether the whole group was read.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) {
            return std::nullopt;
        }
        if (digits == 1) {
            // Repeats the digit: "#F80" gives 255, 136 and 0, and alpha keeps its preset 255.
            channels[i] *= 0x11;
        }
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace Valdrenne

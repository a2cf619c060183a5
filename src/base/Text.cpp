/*
 * Works on UTF-8 text byte by byte and converts other Unicode encodings to it. Changing case
 * touches only A to Z, so multi-byte characters pass through unaltered. Trimming, splitting and
 * skipping the mark return views into the caller's text, which must outlive them; replacing,
 * lowering and decoding build new strings.
 */
#include "base/Text.h"

#include <algorithm>
#include <iconv.h>

namespace Valdrenne::Text {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

struct Encoding {
    std::string_view Mark;
    const char* Name;
    std::size_t UnitSize;
};

/// The first whose mark starts the bytes applies; the last has none.
constexpr Encoding Encodings[] = {
    {{"\xFF\xFE\0\0", 4}, "UTF-32LE", 4}, {{"\0\0\xFE\xFF", 4}, "UTF-32BE", 4}, {"\xFF\xFE", "UTF-16LE", 2},
    {"\xFE\xFF", "UTF-16BE", 2},          {ByteOrderMark, "UTF-8", 1},          {"", "UTF-8", 1},
};

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    // In a text of blanks alone the search gives `npos`, which `min` turns into the full length,
    // so all of it goes.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // If nothing is left, `npos` + 1 wraps round to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text unchanged. Inserted text is
    // not searched again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view SkipByteOrderMark(std::string_view text) {
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

std::string Decode(std::string_view bytes) {
    constexpr std::string_view replacement = "\uFFFD";
    // The UTF-32LE mark begins with the UTF-16LE one, so it must stand earlier in the table. The
    // empty mark at the end matches everything, so the search always finds an entry.
    const Encoding& encoding =
        *std::ranges::find_if(Encodings, [&](const Encoding& candidate) { return bytes.starts_with(candidate.Mark); });
    bytes.remove_prefix(encoding.Mark.size());

    // No byte can grow into more than one replacement character.
    std::string text(bytes.size() * replacement.size(), '\0');
    char* in = const_cast<char*>(bytes.data());
    char* out = text.data();
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = text.size();
    const iconv_t converter = iconv_open("UTF-8", encoding.Name);
    // On malformed input `iconv` stops with the pointers and counts moved past what it has
    // converted. The loop then writes one U+FFFD, skips one unit and resumes, so the bytes 41 FF
    // 42 become "A", U+FFFD, "B".
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        // A cut-off unit at the end may be shorter than the unit size.
        const std::size_t skipped = std::min(encoding.UnitSize, inLeft);
        in += skipped;
        inLeft -= skipped;
        out = std::ranges::copy(replacement, out).out;
        outLeft -= replacement.size();
    }
    iconv_close(converter);
    // What `outLeft` still counts is the unused tail of the buffer.
    text.resize(text.size() - outLeft);
    return text;
}

} // namespace Valdrenne::Text

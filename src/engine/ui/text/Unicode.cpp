/*
 * Wraps ICU for the text code: converts UTF-8, finds line breaks and caret stops, and classifies
 * characters. ICU counts UTF-16 units while callers count whole characters, so FindBoundaries
 * translates between the two. Each kind of break iterator is made at first use and then shared by
 * later calls, which give it a new text, so two calls of the same function must not overlap.
 */
#include "engine/ui/text/Unicode.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

namespace Valdrenne::Engine::Unicode {
namespace {

using BreakFactory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

// The factory hands over ownership of the iterator. FindBoundaries copes with a null result.
std::unique_ptr<icu::BreakIterator> MakeIterator(BreakFactory factory) {
    UErrorCode status = U_ZERO_ERROR;
    // The strict rules keep small kana and the long-vowel mark off the start of a line.
    return std::unique_ptr<icu::BreakIterator>(factory(icu::Locale("@lb=strict"), status));
}

icu::UnicodeString ToIcu(std::u32string_view text) {
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                         static_cast<std::int32_t>(text.size()));
}

std::vector<bool> FindBoundaries(icu::BreakIterator* iterator, std::u32string_view text) {
    // Without an iterator each position counts as a boundary, so text still wraps and the caret
    // still moves. The extra element is the position behind the last character.
    std::vector<bool> boundaries(text.size() + 1, iterator == nullptr);
    if (!iterator) {
        return boundaries;
    }
    const icu::UnicodeString units = ToIcu(text);
    // The iterator refers to this string instead of copying it, so the string has to live until
    // the loop is done.
    iterator->setText(units);
    std::size_t position = 0;
    std::int32_t previous = 0;
    for (std::int32_t unit = iterator->first(); unit != icu::BreakIterator::DONE; unit = iterator->next()) {
        // Counts the characters since the previous boundary. An emoji outside the basic plane
        // followed by a letter has caret boundaries at units 0, 2 and 3, which become positions 0,
        // 1 and 2.
        position += static_cast<std::size_t>(units.countChar32(previous, unit - previous));
        boundaries[position] = true;
        previous = unit;
    }
    return boundaries;
}

bool IsHangul(char32_t character) {
    return ScriptOf(character) == USCRIPT_HANGUL;
}

/// Whether the hyphens that end just before `end` begin a word, as in an option "--data-dir".
bool FollowsWordInitialHyphens(std::u32string_view text, std::size_t end) {
    // In "ls --data-dir" the walk back from the first 'd' reaches a space, so the answer is true.
    // From the second 'd' it reaches an 'a', so it is false and that hyphen still allows a break.
    std::size_t start = end;
    while (start > 0 && text[start - 1] == U'-') {
        --start;
    }
    return start < end && (start == 0 || u_isUWhiteSpace(static_cast<UChar32>(text[start - 1])));
}

} // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string text;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    for (std::size_t i = 0; i < utf8.size();) {
        UChar32 character = 0;
        // The macro moves `i` past the sequence it read, be it valid or not.
        U8_NEXT_OR_FFFD(bytes, i, utf8.size(), character);
        text.push_back(static_cast<char32_t>(character));
    }
    return text;
}

std::string Encode(std::u32string_view text) {
    std::string utf8;
    return ToIcu(text).toUTF8String(utf8);
}

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    static const auto iterator = MakeIterator(icu::BreakIterator::createLineInstance);
    std::vector<bool> breaks = FindBoundaries(iterator.get(), text);
    // Only takes away breaks that ICU allowed. Hangul syllables count as alphanumeric, so Korean
    // text keeps its breaks after spaces and punctuation but not inside a word.
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Korean has spaces, and short texts read badly when a word is split.
        if (breaks[i] && IsHangul(text[i]) && u_isalnum(static_cast<UChar32>(text[i - 1]))) {
            breaks[i] = false;
        }
        // A hyphen that begins a word belongs to it, as newer rules than this library's say.
        if (breaks[i] && u_isalnum(static_cast<UChar32>(text[i])) && FollowsWordInitialHyphens(text, i)) {
            breaks[i] = false;
        }
    }
    return breaks;
}

std::vector<bool> FindCaretStops(std::u32string_view text) {
    static const auto iterator = MakeIterator(icu::BreakIterator::createCharacterInstance);
    return FindBoundaries(iterator.get(), text);
}

bool IsAttached(char32_t character) {
    // Covers the mark categories and Cf, the format characters, to which the zero-width joiner
    // belongs.
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

int ScriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
    // Inherited characters take the script of their neighbours, so they are treated as common,
    // whose code is 0, and do not end a run.
    return script == USCRIPT_INHERITED ? USCRIPT_COMMON : script;
}

} // namespace Valdrenne::Engine::Unicode

/*
 * Splits a script into numbered command lines and reads a command's arguments from front to back.
 * Each reader of Arguments shortens the remaining text, so the order of calls is the order of the
 * arguments, and End closes the sequence.
 */
#include "playtest/Script.h"

#include "base/Format.h"
#include "base/Text.h"

#include <cmath>
#include <utility>

namespace Valdrenne::Playtest {

// Only a view is kept, so the text must outlive this object.
Arguments::Arguments(std::string_view text) : rest_(Text::Trim(text)) {}

std::string Arguments::Word(std::string_view what) {
    if (IsEmpty()) {
        throw Failure(Format("expected {0}", what));
    }
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Text::Trim(rest_.substr(word.size()));
    return std::string(word);
}

float Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    const std::optional<float> number = Text::ParseNumber<float>(word);
    // Infinity and NaN are refused even if they parse.
    if (!number || !std::isfinite(*number)) {
        throw Failure(Format("expected {0}, not \"{1}\"", what, word));
    }
    return *number;
}

float Arguments::Seconds() {
    const float seconds = Number("a number of seconds");
    if (seconds < 0.0f) {
        throw Failure("a number of seconds cannot be negative");
    }
    return seconds;
}

std::string Arguments::Text() {
    // Leaves nothing behind, so a later End succeeds.
    return std::string(std::exchange(rest_, {}));
}

void Arguments::End() const {
    if (!IsEmpty()) {
        throw Failure(Format("unexpected \"{0}\"", rest_));
    }
}

std::vector<ScriptLine> CommandLines(std::string_view script) {
    std::vector<ScriptLine> lines;
    int number = 0;
    for (const std::string_view line : Text::Split(Text::SkipByteOrderMark(script), '\n')) {
        // Counted before the test, so skipped lines keep their numbers: a command after two
        // comment lines is number 3.
        ++number;
        if (!Arguments(line).IsEmpty()) {
            lines.push_back({number, std::string(Text::Trim(line))});
        }
    }
    return lines;
}

} // namespace Valdrenne::Playtest

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Playtest {

/// A command that is malformed or did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What follows a command's name. Each reader takes from the front, and throws `Failure` when it does not fit.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    /// Whether nothing but a comment is left.
    bool IsEmpty() const { return rest_.empty() || rest_.starts_with('#'); }

    /// Up to the next blank. `what` names the argument in a failure.
    std::string Word(std::string_view what);
    float Number(std::string_view what);

    /// A number that is not negative.
    float Seconds();
    float SecondsOr(float fallback) { return IsEmpty() ? fallback : Seconds(); }

    /// All that is left, blanks and '#' included.
    std::string Text();

    /// Fails if anything but a comment is left.
    void End() const;

private:
    std::string_view rest_;
};

struct ScriptLine {
    int Number = 0; ///< From 1.
    std::string Text;
};

/// The lines that hold a command: not the empty ones, nor those that begin with '#'.
std::vector<ScriptLine> CommandLines(std::string_view script);

} // namespace Valdrenne::Playtest

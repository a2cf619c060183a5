#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Bench {

/// Prints figures, one a line, and remembers whether all of them kept their limits.
class Report {
public:
    void AtMost(std::string_view name, double value, double limit);
    void AtLeast(std::string_view name, double value, double limit);
    /// A figure with no limit, printed for orientation.
    void Note(std::string_view name, double value, std::string_view unit);

    bool Passed() const { return passed_; }

private:
    void Judge(std::string_view name, double value, std::string_view relation, double limit, bool kept);

    bool passed_ = true;
};

/// Wall-clock seconds that one call of `work` takes, over several timed batches.
struct BatchTimes {
    /// The fastest batch: the figure least disturbed by whatever else the machine is doing. For a ratio whose two
    /// sides are both timed so, which compares like with like.
    double Best = 0.0;
    /// The middle batch: what a run usually sees, other programs included. For a figure that stands alone.
    double Median = 0.0;
};
BatchTimes TimeBatches(const std::function<void()>& work);

/// The middle one of an odd count; the upper of the two middle ones of an even count.
double Median(std::vector<double> values);

/// `TimeBatches(work).Best`.
double SecondsPerCall(const std::function<void()>& work);

/// Adds a measurement to a group of ./bench. Define one at namespace scope:
///
///     const Measurement Cloning("frame", [](Report& report) { report.AtMost("clone / load", a / b, 0.5); });
class Measurement {
public:
    Measurement(std::string_view group, void (*measure)(Report&)) noexcept;
};

/// What a measurement has to run in a process of its own, such as the game's start. It writes what it measured to
/// the file descriptor `ChildPipe` and gives the exit status. Define one at namespace scope, as a `Measurement`.
class ChildProgram {
public:
    ChildProgram(std::string_view name, int (*run)()) noexcept;
};

inline constexpr int ChildPipe = 3;

struct ChildRun {
    std::chrono::steady_clock::time_point Started; ///< Just before the `exec`.
    std::string Output;                            ///< All that the child wrote to `ChildPipe`.
};

/// Starts this program again, from `exec`, as the child program of that name, and waits for it to end. Throws when it
/// cannot be started or fails.
ChildRun RunChild(std::string_view name);

} // namespace Valdrenne::Bench

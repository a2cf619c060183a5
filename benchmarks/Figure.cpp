/*
 * Runs groups of measurements and prints their figures against limits. Measurement and
 * ChildProgram objects at namespace scope register themselves before main starts; main then passes
 * one Report through the chosen entries, and its verdict becomes the exit status. RunChild starts
 * this same executable again with a variable in its environment, which makes main run the named
 * child program instead.
 */
#include "Figure.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace Valdrenne::Bench {
namespace {

constexpr int Batches = 5; ///< Odd, so that one batch is the median.
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double BatchSeconds = 0.1;

struct Entry {
    std::string_view Group;
    void (*Measure)(Report&);
};

// A local static is built on first use, so a Measurement in another source file can register
// whatever the order in which static objects are initialised.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

/// Names the child program that a process runs instead of the measurements.
constexpr std::string_view ChildVariable = "VALDRENNE_BENCH_CHILD";

struct Child {
    std::string_view Name;
    int (*Run)();
};

std::vector<Child>& Children() {
    static std::vector<Child> children;
    return children;
}

/// Closes a file descriptor when it goes.
struct Descriptor {
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() { Close(); }

    void Close() {
        if (Fd >= 0) {
            close(Fd);
            // Forgetting the number keeps the destructor from closing a descriptor that has since
            // been given to something else.
            Fd = -1;
        }
    }

    int Fd = -1;
};

/// Keeps the seconds per call of each batch.
class EachBatch final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean, which must
            // not count as batches.
            if (run.run_type == Run::RT_Iteration) {
                // The accumulated time covers the whole batch: 0.1 s over 1000 iterations gives
                // 0.0001 s.
                Seconds.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
            }
        }
    }

    std::vector<double> Seconds;
};

void PrintLine(std::string_view name, double value, const std::string& remark) {
    std::printf("%-100s %10.2f  %s\n", std::string(name).c_str(), value, remark.c_str());
    std::fflush(stdout);
}

} // namespace

void Report::AtMost(std::string_view name, double value, double limit) {
    Judge(name, value, "at most", limit, value <= limit);
}

void Report::AtLeast(std::string_view name, double value, double limit) {
    Judge(name, value, "at least", limit, value >= limit);
}

void Report::Note(std::string_view name, double value, std::string_view unit) {
    PrintLine(name, value, std::string(unit));
}

// One missed limit keeps passed_ false for good. A NaN fails both comparisons, so it counts as
// missed.
void Report::Judge(std::string_view name, double value, std::string_view relation, double limit, bool kept) {
    char number[32];
    std::snprintf(number, sizeof number, " %g", limit);
    PrintLine(name, value, std::string(relation) + number + (kept ? "" : "  MISSED"));
    passed_ = passed_ && kept;
}

BatchTimes TimeBatches(const std::function<void()>& work) {
    const auto batch = [&work](benchmark::State& state) {
        while (state.KeepRunning()) {
            work();
        }
    };
    benchmark::RegisterBenchmark("work", batch)->UseRealTime()->MinTime(BatchSeconds)->Repetitions(Batches);
    EachBatch batches;
    benchmark::RunSpecifiedBenchmarks(&batches);
    // The library's registry is global: left in place, this entry would run again in the next
    // call, with a reference to a `work` that is gone.
    benchmark::ClearRegisteredBenchmarks();
    std::vector<double>& seconds = batches.Seconds;
    if (seconds.empty()) {
        // Without a batch the time is infinite, so that a limit on it is missed, which a zero
        // would not do.
        return {Infinity, Infinity};
    }
    std::ranges::sort(seconds);
    return {seconds.front(), seconds[seconds.size() / 2]};
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        throw std::invalid_argument("no values have a median");
    }
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double SecondsPerCall(const std::function<void()>& work) {
    return TimeBatches(work).Best;
}

Measurement::Measurement(std::string_view group, void (*measure)(Report&)) noexcept {
    Entries().push_back({group, measure});
}

ChildProgram::ChildProgram(std::string_view name, int (*run)()) noexcept {
    Children().push_back({name, run});
}

ChildRun RunChild(std::string_view name) {
    // The link gives the running executable whatever argv[0] or the working directory is.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> variables{std::string(ChildVariable) + "=" + std::string(name)};
    for (char** variable = environ; *variable; ++variable) {
        // An inherited value is dropped, so that the child finds just the one set above.
        if (!std::string_view(*variable).starts_with(std::string(ChildVariable) + "=")) {
            variables.emplace_back(*variable);
        }
    }
    std::vector<char*> environment;
    // The pointers are taken once `variables` has stopped growing, since a reallocation would move
    // the characters of short strings.
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);

    int ends[2];
    // Both ends close on exec; the duplicate made below lacks that flag and is the one the child
    // keeps.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    Descriptor reading;
    Descriptor writing;
    reading.Fd = ends[0];
    writing.Fd = ends[1];
    if (writing.Fd == ChildPipe) {
        // Duplicating a descriptor onto itself would keep it closed on exec.
        writing.Fd = fcntl(ends[1], F_DUPFD_CLOEXEC, ChildPipe + 1);
        close(ends[1]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // If the reading end is descriptor 3, this replaces it in the child alone, and the parent goes
    // on reading from its own.
    posix_spawn_file_actions_adddup2(&actions, writing.Fd, ChildPipe);
    std::string argument0 = program;
    char* arguments[] = {argument0.data(), nullptr};

    ChildRun run;
    pid_t child = 0;
    // On Linux the steady clock is shared by all processes, so times that the child reports can be
    // compared with this one.
    run.Started = std::chrono::steady_clock::now();
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    // While the parent held a writing end, the loop below would not see the end of the output.
    writing.Close();
    char buffer[4096];
    // Reads to the end before waiting, because a child that fills the pipe blocks until someone
    // reads.
    for (ssize_t got = 0; (got = read(reading.Fd, buffer, sizeof buffer)) != 0;) {
        if (got > 0) {
            run.Output.append(buffer, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A death by signal counts as a failure, as does status 2, which main gives for an unknown
    // name.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the child program " + std::string(name) + " failed");
    }
    return run;
}

} // namespace Valdrenne::Bench

int main(int argc, char** argv) {
    using namespace Valdrenne::Bench;

    if (const char* name = std::getenv(std::string(ChildVariable).c_str())) {
        const auto child = std::ranges::find(Children(), std::string_view(name), &Child::Name);
        return child == Children().end() ? 2 : child->Run();
    }

    const std::string_view group = argc > 1 ? argv[1] : "";
    const auto chosen = [group](const Entry& entry) { return group.empty() || entry.Group == group; };
    if (argc > 2 || std::ranges::none_of(Entries(), chosen)) {
        std::fputs("usage: ./bench [net|frame|mesh]\n", stderr);
        return 2;
    }

    // A count of 1 hides the group name from the library, which would otherwise look for its own
    // flags there.
    int programNameOnly = 1;
    benchmark::Initialize(&programNameOnly, argv);
    Report report;
    for (const Entry& entry : Entries()) {
        if (chosen(entry)) {
            entry.Measure(report);
        }
    }
    return report.Passed() ? 0 : 1;
}

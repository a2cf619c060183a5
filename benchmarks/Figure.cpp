#include "Figure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace Valdrenne::Bench {
namespace {

constexpr int Batches = 5; ///< Odd, so that one batch is the median.
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double BatchSeconds = 0.1;

struct Entry {
    std::string_view Group;
    void (*Measure)(Report&);
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

/// Keeps the seconds per call of each batch.
class EachBatch final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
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
    benchmark::ClearRegisteredBenchmarks();
    std::vector<double>& seconds = batches.Seconds;
    if (seconds.empty()) {
        return {Infinity, Infinity};
    }
    std::ranges::sort(seconds);
    return {seconds.front(), seconds[seconds.size() / 2]};
}

double SecondsPerCall(const std::function<void()>& work) {
    return TimeBatches(work).Best;
}

Measurement::Measurement(std::string_view group, void (*measure)(Report&)) noexcept {
    Entries().push_back({group, measure});
}

} // namespace Valdrenne::Bench

int main(int argc, char** argv) {
    using namespace Valdrenne::Bench;

    const std::string_view group = argc > 1 ? argv[1] : "";
    const auto chosen = [group](const Entry& entry) { return group.empty() || entry.Group == group; };
    if (argc > 2 || std::ranges::none_of(Entries(), chosen)) {
        std::fputs("usage: ./bench [net|frame|mesh]\n", stderr);
        return 2;
    }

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

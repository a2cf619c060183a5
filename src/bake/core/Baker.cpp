/*
 * Runs the steps stage by stage and redoes the jobs whose recipe, inputs or outputs no longer
 * agree with the ledger of the previous bake. The content files are first shared out among the
 * steps; then each stage is planned, its stale jobs run in worker processes, and their reports are
 * turned into records here, in the parent. Outputs are published after the whole stage is
 * recorded, which is what lets later stages see them. At the end leftovers are removed, or kept on
 * record after a failure, and the ledger and the index are saved.
 */
#include "bake/core/Baker.h"

#include "bake/core/Ledger.h"
#include "bake/core/Workers.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/assets/AssetSource.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Valdrenne::Bake {
namespace {

constexpr const char* LedgerFile = "Bake.ledger";
// `Run` walks this list, so a step whose stage is not in it would not be planned.
constexpr std::array Stages{Stage::Convert, Stage::Compose, Stage::Picture, Stage::Pack, Stage::Check};

// `Kind` points into the caller's span of steps, which must outlive the bake.
struct PlannedJob {
    const Step* Kind;
    JobId Id;
    Digest Recipe;
};

/// Never 0, which stands for a missing file and for a failed job.
Digest DigestOf(std::string_view bytes) {
    // Setting the lowest bit costs one bit of the hash: 6 and 7 both become 7, and 0 becomes 1.
    return std::hash<std::string_view>()(bytes) | 1;
}

std::string Lower(std::string text) {
    // Taken as `unsigned char` because `std::tolower` is undefined for negative values, which
    // bytes beyond ASCII may have as plain `char`.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Runs in the worker, so whatever the step changes in memory is lost except for the returned
// report. After an exception the report still holds the inputs and outputs noted until then.
JobReport Perform(const PlannedJob& planned, const Catalog& baked) {
    Job job(baked, planned.Id.Subject);
    Log::SetConsoleLevel(Log::Level::Error);
    try {
        planned.Kind->Run(job);
    } catch (const std::exception& error) {
        job.Fail(error.what());
    }
    return job.Report();
}

/// One run of the bake.
class Baker {
public:
    Baker(const Folders& folders, std::span<const Step> steps, int workers)
        : steps_(steps), workers_(workers), baked_{.Where = folders}, earlier_(ReadLedger(folders.Out / LedgerFile)) {}

    Outcome Run() {
        ShareOutSources();
        for (const Stage stage : Stages) {
            RunStage(stage);
            if (!outcome_.Errors.empty()) {
                break;
            }
        }
        if (outcome_.Errors.empty()) {
            RemoveLeftovers();
        } else {
            KeepLeftovers();
        }
        // Saved after a failure too, so that the jobs that succeeded need not run again next time.
        Save(LedgerFile, FormatLedger(ledger_));
        Save(Engine::FolderSource::IndexFile, Index());
        return outcome_;
    }

private:
    void ShareOutSources() {
        if (!std::filesystem::is_directory(baked_.Where.Content)) {
            throw std::runtime_error(baked_.Where.Content.string() + " is not a folder");
        }
        Catalog left{.Files = Engine::FolderSource(baked_.Where.Content).ListFiles()};
        // Drops hidden files and all that lies in hidden folders. The added slash lets one search
        // find a dot at the start as well: ".git/config" becomes "/.git/config".
        std::erase_if(left.Files, [](const std::string& file) { return ('/' + file).find("/.") != std::string::npos; });
        for (const Step& step : steps_) {
            const std::vector<std::string>& taken = sources_[&step] = left.Match(step.Sources);
            // The binary search needs `taken` sorted; `Match` keeps the order of the list it
            // filters. A step without `Sources` has an empty pattern, which matches no file, and
            // so takes nothing.
            std::erase_if(left.Files, [&](const std::string& file) { return std::ranges::binary_search(taken, file); });
        }
    }

    std::vector<std::string> Subjects(const Step& step) const {
        if (!step.Sources.empty()) {
            return sources_.at(&step);
        }
        return step.Plan ? step.Plan(baked_) : std::vector{step.Name};
    }

    std::vector<PlannedJob> Plan(Stage stage) {
        std::vector<PlannedJob> jobs;
        for (const Step& step : steps_) {
            if (step.When != stage) {
                continue;
            }
            // A step that cannot be planned adds an error but no jobs; the other steps of the
            // stage still run.
            try {
                const std::string fingerprint = step.Fingerprint ? step.Fingerprint(baked_) : "";
                // The records name inputs by absolute path, so they say nothing about another content folder.
                const Digest recipe = DigestOf(Format("{0} {1} {2} {3}", step.Version, baked_.Where.Content.string(),
                                                      baked_.Where.Out.string(), fingerprint));
                for (std::string& subject : Subjects(step)) {
                    jobs.push_back({&step, {step.Name, std::move(subject)}, recipe});
                }
            } catch (const std::exception& error) {
                outcome_.Errors.push_back(step.Name + ": " + error.what());
            }
        }
        return jobs;
    }

    void RunStage(Stage stage) {
        const std::vector<PlannedJob> jobs = Plan(stage);
        std::vector<const PlannedJob*> stale;
        std::vector<std::function<JobReport()>> tasks;
        for (const PlannedJob& job : jobs) {
            if (IsFresh(job)) {
                ledger_[job.Id] = earlier_.at(job.Id);
            } else {
                stale.push_back(&job);
                // The task refers to the element of `jobs` itself, as `stale` does, so `jobs` must
                // not change until the reports are recorded.
                tasks.emplace_back([&] { return Perform(job, baked_); });
            }
        }

        const std::vector<JobReport> reports = RunInWorkers(tasks, workers_);
        // Relies on the reports coming back in the order of the tasks.
        for (std::size_t i = 0; i < stale.size(); ++i) {
            Record(*stale[i], reports[i]);
        }
        // Fresh jobs are published too: their files must be visible to later stages and escape
        // `RemoveLeftovers`.
        for (const PlannedJob& job : jobs) {
            Publish(job.Id);
        }
        std::ranges::sort(baked_.Files);
    }

    // A failed job has recipe 0, which no planned recipe equals, so it is stale. An input that was
    // missing and still is compares 0 with 0 and keeps the job fresh.
    bool IsFresh(const PlannedJob& job) {
        const auto found = earlier_.find(job.Id);
        if (found == earlier_.end() || found->second.Recipe != job.Recipe) {
            return false;
        }
        const auto sameInput = [&](const auto& file) { return InputDigest(file.first) == file.second; };
        const auto sameOutput = [&](const auto& file) { return FileDigest(OutPath(file.first)) == file.second; };
        return std::ranges::all_of(found->second.Inputs, sameInput) &&
               std::ranges::all_of(found->second.Outputs, sameOutput);
    }

    void Record(const PlannedJob& job, const JobReport& report) {
        ++outcome_.JobsRun;
        // The record must exist before `Fail` is called, which looks it up with `at`.
        JobRecord& record = ledger_[job.Id];
        record.Recipe = job.Recipe;
        for (const std::string& input : report.Inputs) {
            record.Inputs[input] = InputDigest(input);
        }
        for (const std::string& output : report.Outputs) {
            // `IsFresh` may have cached the digest of the file as it was before the worker rewrote
            // it.
            digests_.erase(OutPath(output));
            record.Outputs[output] = FileDigest(OutPath(output));
        }
        for (const std::string& error : report.Errors) {
            Fail(job.Id, error);
        }
    }

    /// Shows a job's files to the later stages.
    void Publish(const JobId& job) {
        for (const auto& [file, digest] : ledger_.at(job).Outputs) {
            // `emplace` leaves the first maker in place, so with "Icon/A.png" and "icon/a.png" the
            // job published second is the one that fails.
            const auto [maker, first] = makers_.emplace(Lower(file), job);
            if (first) {
                baked_.Files.push_back(file);
                published_.insert(OutPath(file));
            } else {
                Fail(job, Format("{0} is also made from {1}", file, maker->second.Subject));
            }
        }
    }

    void Fail(const JobId& job, const std::string& error) {
        // Recipe 0 makes the job run again in the next bake, even if its files are unchanged.
        ledger_.at(job).Recipe = 0;
        outcome_.Errors.push_back(error.starts_with(job.Subject) ? error : job.Subject + ": " + error);
    }

    void RemoveLeftovers() {
        for (const auto& [job, record] : earlier_) {
            for (const auto& [file, digest] : record.Outputs) {
                if (!published_.contains(OutPath(file))) {
                    outcome_.FilesRemoved += std::filesystem::remove(OutPath(file)) ? 1 : 0;
                }
            }
        }
    }

    /// After a failure nothing is removed, so the records must go on naming every file that is there.
    void KeepLeftovers() {
        for (const auto& [job, before] : earlier_) {
            // A job that this bake did not reach keeps its earlier record whole, recipe included,
            // and can still be fresh next time.
            JobRecord& record = ledger_.try_emplace(job, before).first->second;
            for (const auto& output : before.Outputs) {
                if (record.Outputs.insert(output).second) {
                    // The record now mixes the outputs of two runs, so it must not pass for the
                    // result of either.
                    record.Recipe = 0;
                }
            }
        }
    }

    /// A file that an earlier bake left in the output folder counts as missing until this one has vouched for it.
    Digest InputDigest(const std::string& file) {
        // `OutPath("")` ends in a slash, so with "/out" as the folder, "/out2/a" is not taken for
        // an output.
        const bool leftover = file.starts_with(OutPath("")) && !published_.contains(file);
        return leftover ? 0 : FileDigest(file);
    }

    // Reads a file at most once until its entry is erased; a missing file is remembered as 0.
    Digest FileDigest(const std::string& file) {
        const auto [known, added] = digests_.try_emplace(file);
        if (added) {
            const std::optional<std::string> bytes = Files::Read(file);
            known->second = bytes ? DigestOf(*bytes) : 0;
        }
        return known->second;
    }

    std::string OutPath(const std::string& file) const { return (baked_.Where.Out / file).string(); }

    std::string Index() const {
        // The set sorts the names and drops repeats, so the same files give the same text.
        std::set<std::string> files;
        for (const auto& [job, record] : ledger_) {
            for (const auto& [file, digest] : record.Outputs) {
                files.insert(file);
            }
        }
        std::string index;
        for (const std::string& file : files) {
            index += file + '\n';
        }
        return index;
    }

    void Save(const std::string& file, const std::string& text) const {
        // An unchanged file is left untouched, with its modification time.
        if (Files::Read(OutPath(file)) != text && !Files::WriteAtomically(OutPath(file), text)) {
            throw std::system_error(errno, std::generic_category(), "cannot write " + OutPath(file));
        }
    }

    std::span<const Step> steps_;
    int workers_;
    Catalog baked_;
    const Ledger earlier_;
    Ledger ledger_;
    std::map<const Step*, std::vector<std::string>> sources_;
    std::map<std::string, JobId> makers_; ///< By file name in lower case, as assets are looked up.
    std::set<std::string> published_;
    std::map<std::string, Digest> digests_;
    Outcome outcome_;
};

} // namespace

Outcome BakeContent(const Folders& folders, std::span<const Step> steps, int workers) {
    // Inputs are compared as text with paths below `Out`, so both folders need one absolute
    // spelling, without links or "..".
    const Folders absolute{std::filesystem::weakly_canonical(std::filesystem::absolute(folders.Content)),
                           std::filesystem::weakly_canonical(std::filesystem::absolute(folders.Out))};
    return Baker(absolute, steps, workers).Run();
}

} // namespace Valdrenne::Bake

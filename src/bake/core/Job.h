#pragma once

#include "bake/core/Catalog.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Bake {

/// What a job did, as its worker reports it.
struct JobReport {
    std::set<std::string> Inputs;  ///< Absolute paths.
    std::set<std::string> Outputs; ///< Relative to the output folder.
    std::vector<std::string> Errors;
};

/// One piece of work of a step, run in a process of its own. It runs again only when a file that it read has
/// changed, so everything it reads and writes goes through here. An exception that escapes the step fails the job.
class Job {
public:
    Job(const Catalog& baked, std::string subject);

    const Folders& Where() const { return baked_.Where; }
    const Catalog& Baked() const { return baked_; }

    /// What the job is about: a source such as "Model/Hero01.json", or a name from the step's plan.
    const std::string& Subject() const { return subject_; }

    /// The subject without its extension: "Model/Hero01".
    std::string Key() const;

    /// Reads a file of the content folder; throws when it cannot.
    std::string Read(std::string_view source);

    /// Reads a file that an earlier stage made; throws when it cannot.
    std::string ReadBaked(std::string_view name);

    /// Names an input that is read some other way. It need not exist: its appearing counts as a change.
    void DependOn(const std::filesystem::path& file);

    /// Makes a file below the output folder; throws when it cannot.
    void Write(std::string_view name, std::string_view bytes);

    /// Fails the job but lets it go on, so that one run shows every fault. The subject is added to the message.
    void Fail(std::string message);

    const JobReport& Report() const { return report_; }

private:
    std::string ReadFile(const std::filesystem::path& file);

    const Catalog& baked_;
    std::string subject_;
    JobReport report_;
};

} // namespace Valdrenne::Bake

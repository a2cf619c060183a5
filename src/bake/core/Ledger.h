#pragma once

#include <compare>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace Valdrenne::Bake {

/// A digest of some bytes. It only has to notice edits, so it is quick rather than cryptographic.
using Digest = std::size_t;

struct JobId {
    std::string Step;
    std::string Subject;

    auto operator<=>(const JobId&) const = default;
};

/// How a job's last run went.
struct JobRecord {
    Digest Recipe = 0; ///< Of the step's version and fingerprint; 0 after a failure.
    std::map<std::string, Digest> Inputs;
    std::map<std::string, Digest> Outputs;
};

/// The bake's memory between runs.
using Ledger = std::map<JobId, JobRecord>;

/// Empty when the file is missing, so that everything is baked. A damaged line makes its job stale.
Ledger ReadLedger(const std::filesystem::path& file);
std::string FormatLedger(const Ledger& ledger);

} // namespace Valdrenne::Bake

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Valdrenne::Bake {

/// Where a bake reads and writes.
struct Folders {
    std::filesystem::path Content;
    std::filesystem::path Out;
};

/// The files that a stage has to work with.
struct Catalog {
    Folders Where;
    std::vector<std::string> Files; ///< Relative names, sorted. For a step: what the earlier stages made.

    /// The files that match a pattern, in which `*` stands for anything, slashes included.
    std::vector<std::string> Match(const std::string& pattern) const;
};

/// A step's fingerprint that changes with the files of the earlier stages, for a step that asks which assets exist.
std::string ListFiles(const Catalog& baked);

} // namespace Valdrenne::Bake

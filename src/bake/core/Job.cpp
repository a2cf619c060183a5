/*
 * Gives a step its access to files and notes each one in the report, from which the baker later
 * decides whether the job is stale. Names are noted before the file is touched, so a failed read
 * or write is reported too.
 */
#include "bake/core/Job.h"

#include "base/Files.h"

#include <fstream>
#include <system_error>

namespace Valdrenne::Bake {

Job::Job(const Catalog& baked, std::string subject) : baked_(baked), subject_(std::move(subject)) {}

std::string Job::Key() const {
    return std::filesystem::path(subject_).replace_extension().string();
}

std::string Job::Read(std::string_view source) {
    return ReadFile(Where().Content / source);
}

std::string Job::ReadBaked(std::string_view name) {
    return ReadFile(Where().Out / name);
}

void Job::DependOn(const std::filesystem::path& file) {
    // Normalized so that "a/../b" and "b" count as one input.
    report_.Inputs.insert(file.lexically_normal().string());
}

void Job::Write(std::string_view name, std::string_view bytes) {
    // Normalizing first exposes hidden climbs: "a/../../x" becomes "../x" and is refused, while
    // "a/../x" becomes "x".
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw std::runtime_error(std::string(name) + " lies outside the output folder");
    }
    report_.Outputs.insert(relative.string());

    // A half-written file is noticed by its digest, so there is no need to wait for the disk.
    const std::filesystem::path file = Where().Out / relative;
    std::filesystem::create_directories(file.parent_path());
    // The flush brings write errors out here; the destructor would swallow them.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
    }
}

void Job::Fail(std::string message) {
    report_.Errors.push_back(std::move(message));
}

std::string Job::ReadFile(const std::filesystem::path& file) {
    DependOn(file);
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) {
        throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    }
    return std::move(*bytes);
}

} // namespace Valdrenne::Bake

#pragma once

#include <filesystem>

namespace Valdrenne {

/// Claims a folder against every other `FolderLock`, in this process or another. It leaves nothing on disk, and the
/// claim ends with its process however that ends.
class FolderLock {
public:
    /// Never waits.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether somebody else was there first. A file system that has no locks always says no.
    bool IsHeldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_;
    bool heldElsewhere_;
};

} // namespace Valdrenne

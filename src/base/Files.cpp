/*
 * Reads whole files into memory, replaces them by way of a temporary neighbour, and works out
 * where assets and player data lie. Interrupted reads and writes are tried again. A replacement
 * keeps a strict order: write, flush, rename, then flush the folder.
 */
#include "base/Files.h"

#include "base/Random.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Valdrenne::Files {
namespace {

namespace fs = std::filesystem;

// Sole owner of one descriptor; a copy would close the same number twice. O_CLOEXEC keeps it from
// programs that this process starts.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0) : fd_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (IsOpen()) {
            close(fd_);
        }
    }

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }

private:
    int fd_;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop goes on with the rest.
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> Read(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    struct stat status{};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        return std::nullopt;
    }
    std::string bytes;
    // Only a hint: the loop below reads to the end whatever size was reported.
    bytes.reserve(S_ISREG(status.st_mode) ? status.st_size : 0);
    char chunk[1 << 16];
    while (const ssize_t count = read(file.Get(), chunk, sizeof chunk)) {
        if (count > 0) {
            bytes.append(chunk, count);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return bytes;
}

bool WriteAtomically(const fs::path& path, std::string_view bytes, std::optional<fs::perms> permissions) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ignored;
    // If the folder could not be made, opening the temporary file fails and sets errno.
    fs::create_directories(folder, ignored);
    if (const fs::file_status old = fs::status(path, ignored); !permissions && fs::exists(old)) {
        permissions = old.permissions();
    }

    // In the same folder because a rename cannot cross file systems.
    const fs::path temporary = folder / ("." + SecureRandom::NewGuid() + ".tmp");
    const mode_t mode = permissions ? static_cast<mode_t>(*permissions) : 0666;
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file.IsOpen()) {
        return false;
    }
    // The umask may have cut the mode given to open, so wanted permissions are set again, before
    // any content is written.
    const bool written = (!permissions || fchmod(file.Get(), mode) == 0) && WriteAll(file, bytes);
    // Without the flush before the rename, a power cut could leave the new name on incomplete
    // content.
    if (!written || fsync(file.Get()) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        // The clean-up may overwrite errno, which the caller reads.
        const int reason = errno;
        unlink(temporary.c_str());
        errno = reason;
        return false;
    }

    // The new name is only safe from a power cut once its folder is on disk too.
    if (const Descriptor parent(folder, O_RDONLY | O_DIRECTORY); parent.IsOpen()) {
        fsync(parent.Get());
    }
    return true;
}

fs::path AssetsFolder() {
    std::error_code ignored;
    // A program at "/opt/game/bin/run" gets "/opt/game/assets".
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

fs::path DefaultDataFolder() {
    // A relative value is ignored, as the XDG specification asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "valdrenne";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/valdrenne";
}

} // namespace Valdrenne::Files

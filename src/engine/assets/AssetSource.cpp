/*
 * Lists and reads the files of a folder, taking the list from its index or else from a walk
 * through the tree.
 */
#include "engine/assets/AssetSource.h"

#include "base/Files.h"

#include <algorithm>
#include <fstream>

namespace Valdrenne::Engine {

std::vector<std::string> FolderSource::ListFiles() const {
    std::vector<std::string> files;
    if (std::ifstream index(folder_ / IndexFile); index) {
        for (std::string file; std::getline(index, file);) {
            files.push_back(file);
        }
        return files;
    }
    // With an error code the walk does not throw: a missing folder gives an empty list.
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        // Uses its own error code, so that a file deleted meanwhile is passed over and does not
        // end the walk.
        if (std::error_code vanished; entry->is_regular_file(vanished)) {
            files.push_back(entry->path().lexically_relative(folder_).generic_string());
        }
    }
    // Directory order is unspecified, and sorting makes the list repeatable.
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> FolderSource::ReadFile(const std::string& file) const {
    return Files::Read(folder_ / file);
}

} // namespace Valdrenne::Engine

/*
 * Filters and lists the file names of a catalog, keeping their order, so a sorted catalog gives
 * sorted results.
 */
#include "bake/core/Catalog.h"

#include <algorithm>
#include <fnmatch.h>
#include <iterator>

namespace Valdrenne::Bake {

std::vector<std::string> Catalog::Match(const std::string& pattern) const {
    std::vector<std::string> matches;
    std::ranges::copy_if(Files, std::back_inserter(matches),
                         [&](const std::string& file) { return fnmatch(pattern.c_str(), file.c_str(), 0) == 0; });
    return matches;
}

std::string ListFiles(const Catalog& baked) {
    std::string list;
    for (const std::string& file : baked.Files) {
        list += file + '\n';
    }
    return list;
}

} // namespace Valdrenne::Bake

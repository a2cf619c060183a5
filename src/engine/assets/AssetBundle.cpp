/*
 * Writes named byte strings one after another into a single file and reads them back into a map.
 * Each entry states its size ahead of its bytes, so content may hold line breaks or even the
 * trailer's text. `Open` unpacks the whole file at once, and later lookups work in memory.
 */
#include "engine/assets/AssetBundle.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"

namespace Valdrenne::Engine {
namespace {

constexpr std::string_view Header = "VALDRENNE BUNDLE 1\n";
constexpr std::string_view Trailer = "END\n";

std::optional<AssetBundle::Contents> Unpack(std::string_view bytes) {
    if (!bytes.starts_with(Header)) {
        return std::nullopt;
    }
    bytes.remove_prefix(Header.size());

    AssetBundle::Contents files;
    // The end is where the rest is exactly the trailer; a file cut short runs into the checks
    // below instead.
    while (bytes != Trailer) {
        const std::size_t blank = bytes.find(' ');
        const std::size_t lineEnd = bytes.find('\n', blank);
        const auto size = Text::ParseNumber<std::size_t>(bytes.substr(0, blank));
        // `lineEnd` is tested first because the subtraction needs a line that was found. Comparing
        // the size with what is left avoids a sum that a huge size could overflow.
        if (lineEnd == std::string_view::npos || !size || *size > bytes.size() - lineEnd - 1) {
            return std::nullopt;
        }
        // For "5 a.txt\nhello", `blank` is 1 and `lineEnd` is 7, so the content starts at 8 and 13
        // bytes are taken off.
        files.emplace(bytes.substr(blank + 1, lineEnd - blank - 1), bytes.substr(lineEnd + 1, *size));
        bytes.remove_prefix(lineEnd + 1 + *size);
    }
    return files;
}

} // namespace

std::string AssetBundle::Pack(const Contents& files) {
    std::string bytes(Header);
    // The map yields entries in order of name, so equal contents pack to equal bytes.
    for (const auto& [name, content] : files) {
        bytes += Format("{0} {1}\n", content.size(), name);
        bytes += content;
    }
    bytes += Trailer;
    return bytes;
}

std::shared_ptr<const AssetBundle> AssetBundle::Open(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    std::optional<Contents> files = bytes ? Unpack(*bytes) : std::nullopt;
    if (!files) {
        Log::Error(Format("The bundle {0} {1}.", path.string(), bytes ? "is damaged" : "cannot be read"));
        return nullptr;
    }
    return std::make_shared<AssetBundle>(std::move(*files));
}

std::vector<std::string> AssetBundle::ListFiles() const {
    std::vector<std::string> names;
    names.reserve(files_.size());
    for (const auto& [name, content] : files_) {
        names.push_back(name);
    }
    return names;
}

std::optional<std::string> AssetBundle::ReadFile(const std::string& file) const {
    const auto found = files_.find(file);
    return found != files_.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace Valdrenne::Engine

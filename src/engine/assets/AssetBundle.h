#pragma once

#include "engine/assets/AssetSource.h"

#include <map>
#include <memory>

namespace Valdrenne::Engine {

/// Asset files packed into one file, to be mounted like a folder.
///
/// The file is the line "VALDRENNE BUNDLE 1", then for each entry a line with its size in bytes, a blank and its
/// name, followed by that many bytes, and last the line "END".
class AssetBundle final : public AssetSource {
public:
    using Contents = std::map<std::string, std::string>; ///< Bytes by file name.

    static std::string Pack(const Contents& files);
    /// Null, with a line in the log, for a file that is missing, cut short or no bundle.
    static std::shared_ptr<const AssetBundle> Open(const std::filesystem::path& path);

    explicit AssetBundle(Contents files) : files_(std::move(files)) {}

    std::vector<std::string> ListFiles() const override;
    std::optional<std::string> ReadFile(const std::string& file) const override;

private:
    Contents files_;
};

} // namespace Valdrenne::Engine

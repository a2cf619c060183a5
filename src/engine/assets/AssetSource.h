#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Valdrenne::Engine {

/// A set of asset files. Their names are relative, with "/" and an extension: "UI/Lobby.json".
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual std::vector<std::string> ListFiles() const = 0;
    virtual std::optional<std::string> ReadFile(const std::string& file) const = 0;
};

/// The files below a folder.
class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::vector<std::string> ListFiles() const override;
    std::optional<std::string> ReadFile(const std::string& file) const override;

private:
    std::filesystem::path folder_;
};

} // namespace Valdrenne::Engine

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

/// The files below a folder: those that its index names, or all when it has none.
class FolderSource final : public AssetSource {
public:
    /// The bake's list of what it made, one name a line.
    static constexpr const char* IndexFile = "Assets.index";

    explicit FolderSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::vector<std::string> ListFiles() const override;
    std::optional<std::string> ReadFile(const std::string& file) const override;

private:
    std::filesystem::path folder_;
};

} // namespace Valdrenne::Engine

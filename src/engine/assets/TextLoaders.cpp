/*
 * Turns the bytes of a loaded file into an asset, parsed as JSON or kept as text.
 */
#include "engine/assets/TextLoaders.h"

#include "engine/scene/Template.h"

namespace Valdrenne::Engine {

std::shared_ptr<Asset> LoadJsonAsset(const AssetFile& file) {
    const Json json = Json::Parse(file.Bytes);
    if (!json.Find("Type")) {
        // Without a slash, `npos + 1` wraps to 0 and the whole key is passed.
        return std::make_shared<Template>(json, file.Key.substr(file.Key.rfind('/') + 1));
    }
    std::shared_ptr<Asset> asset;
    ReadJson(asset, json, JsonReader::Mode::Strict);
    return asset;
}

std::shared_ptr<Asset> LoadTextAsset(const AssetFile& file) {
    return std::make_shared<TextAsset>(file.Bytes);
}

} // namespace Valdrenne::Engine

/*
 * Keeps an asset's parts and turns a JSON field into an asset: text is a key that goes to the
 * shared store, while an object is built on the spot.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/Assets.h"

namespace Valdrenne::Engine {

std::string_view Asset::Name() const {
    // Without a separator, `npos + 1` wraps to 0 and the whole key is taken; "Model/Hero01#Run"
    // gives "Run".
    return std::string_view(key_).substr(key_.find_last_of("/#") + 1);
}

void Asset::AddPart(std::string name, std::shared_ptr<Asset> part) {
    parts_.insert_or_assign(std::move(name), std::move(part));
}

std::shared_ptr<Asset> Asset::FindPart(std::string_view name) const {
    const auto found = parts_.find(name);
    return found == parts_.end() ? nullptr : found->second;
}

std::shared_ptr<Asset> Detail::ReadAssetField(const Json& json, JsonReader& reader) {
    if (json.IsNull()) {
        return nullptr;
    }
    if (json.IsText()) {
        return Assets::RequireAny(json.AsText());
    }
    std::shared_ptr<Asset> asset = Factory<Asset>::Read(json, reader);
    // An object in place does not pass through the store, so its check is run here.
    asset->OnLoaded();
    return asset;
}

void Detail::ThrowWrongAssetType(const Asset& asset, const std::type_info& wanted) {
    throw JsonError('"' + asset.Key() + "\" is a " + TypeInfo(typeid(asset)).Name() + ", not a " +
                    TypeInfo(wanted).Name());
}

} // namespace Valdrenne::Engine

#pragma once

#include "engine/assets/Asset.h"

namespace Valdrenne::Testing {

/// A data asset written in place, as in a field of a template. Throws `JsonError`.
template <class T>
std::shared_ptr<T> ParseAsset(std::string_view json) {
    std::shared_ptr<T> asset;
    ReadJson(asset, Json::Parse(json), JsonReader::Mode::Strict);
    return asset;
}

} // namespace Valdrenne::Testing

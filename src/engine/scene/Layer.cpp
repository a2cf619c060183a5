/*
 * Converts a LayerMask to and from a JSON list of layer names.
 */
#include "engine/scene/Layer.h"

namespace Valdrenne {

using Engine::Layer;
using Engine::LayerMask;

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, JsonReader& reader) {
    std::vector<Layer> layers;
    Codec<std::vector<Layer>>::Read(layers, json, reader);
    mask = {};
    for (const Layer layer : layers) {
        // Must precede the LayerMask conversion, whose shift is undefined for values of 32 or
        // more.
        if (EnumName(layer).empty()) {
            throw JsonError("there is no layer " + std::to_string(static_cast<int>(layer)));
        }
        mask.Bits |= LayerMask(layer).Bits;
    }
}

Json Codec<LayerMask>::Write(LayerMask mask, JsonWriter&) {
    Json::Array names;
    // Bits without a named layer are dropped, so All() is written as the named layers and reads
    // back as just their bits.
    for (const std::string_view name : EnumNames<Layer>()) {
        if (const auto layer = ParseEnum<Layer>(name); layer && mask.Contains(*layer)) {
            names.emplace_back(std::string(name));
        }
    }
    return names;
}

} // namespace Valdrenne

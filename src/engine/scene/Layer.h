#pragma once

#include "base/reflect/Codec.h"

#include <cstdint>
#include <initializer_list>

namespace Valdrenne::Engine {

/// Sorts objects for casts and cameras. Every object is on exactly one layer.
enum class Layer : std::uint8_t { Default, Floor, Wall, Obstacle, Hit, Character, Trigger, UI, Minimap, RenderView };

/// A set of layers. Stored as a list of their names.
struct LayerMask {
    std::uint32_t Bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : Bits(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            Bits |= LayerMask(layer).Bits;
        }
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return (Bits & LayerMask(layer).Bits) != 0; }
    constexpr LayerMask operator~() const {
        LayerMask others;
        others.Bits = ~Bits;
        return others;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace Valdrenne::Engine

template <>
struct Valdrenne::Codec<Valdrenne::Engine::LayerMask> {
    static void Read(Engine::LayerMask& mask, const Json& json, JsonReader& reader);
    static Json Write(Engine::LayerMask mask, JsonWriter& writer);
};

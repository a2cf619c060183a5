/*
 * Reads and writes vectors, quaternions and colours by treating them as arrays of floats.
 * Codec::Read picks a ReadValue overload: the template serves the vectors, and the plain functions
 * for Quaternion and Color win over it. Writing has one form for all, the list of components, so a
 * colour read from text is written back as numbers.
 */
#include "base/reflect/MathCodecs.h"

#include <bit>
#include <charconv>

namespace Valdrenne {
namespace {

// Counts the floats from the type's size, so the types must consist of floats without padding;
// bit_cast then copies them in memory order.
template <class T>
using ComponentsOf = std::array<float, sizeof(T) / sizeof(float)>;

template <class T>
T ReadComponents(const Json& json, JsonReader& reader) {
    ComponentsOf<T> components{};
    Codec<ComponentsOf<T>>::Read(components, json, reader);
    return std::bit_cast<T>(components);
}

template <class Vector>
void ReadValue(Vector& value, const Json& json, JsonReader& reader) {
    if (!json.IsNumber()) {
        value = ReadComponents<Vector>(json, reader);
        return;
    }
    ComponentsOf<Vector> components{};
    Codec<float>::Read(components[0], json, reader);
    // The single number 2 read into a Vector3 gives [2, 2, 2].
    components.fill(components[0]);
    value = std::bit_cast<Vector>(components);
}

void ReadValue(Quaternion& value, const Json& json, JsonReader& reader) {
    value = json.AsArray().size() == 4 ? ReadComponents<Quaternion>(json, reader)
                                       : Quaternion::Euler(ReadComponents<Vector3>(json, reader));
}

Color ParseColor(const std::string& text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is checked first, so that text[0] exists and at most eight digits fill the 32
    // bits. Parsing must also reach the end: "#12G456" stops at the G and is refused.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw JsonError("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (text.size() == 7) {
        // Adds an opaque alpha: "#FF8000" becomes 0xFF8000FF, whose channels are 1, 128 / 255, 0
        // and 1.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(Color& value, const Json& json, JsonReader& reader) {
    if (json.IsText()) {
        value = ParseColor(json.AsText());
    } else if (json.AsArray().size() == 3) {
        const auto rgb = ReadComponents<Vector3>(json, reader);
        value = {rgb.x, rgb.y, rgb.z, 1.0f};
    } else {
        value = ReadComponents<Color>(json, reader);
    }
}

} // namespace

template <MathValue T>
void Codec<T>::Read(T& value, const Json& json, JsonReader& reader) {
    ReadValue(value, json, reader);
}

template <MathValue T>
Json Codec<T>::Write(const T& value, JsonWriter& writer) {
    return Codec<ComponentsOf<T>>::Write(std::bit_cast<ComponentsOf<T>>(value), writer);
}

// The member functions are defined in this file, so other files link against these instantiations;
// a type added to MathValue needs its own line here.
template struct Codec<Vector2>;
template struct Codec<Vector3>;
template struct Codec<Vector4>;
template struct Codec<Quaternion>;
template struct Codec<Color>;

} // namespace Valdrenne

#include "base/reflect/Codec.h"

#include <cmath>

namespace Valdrenne {

void Codec<float>::Read(float& value, const Json& json, JsonReader&) {
    const auto narrowed = static_cast<float>(json.AsNumber());
    if (!std::isfinite(narrowed)) {
        throw JsonError("the number is out of range");
    }
    value = narrowed;
}

void Detail::ThrowUnknownEnumerator(std::string_view name, const std::vector<std::string_view>& names) {
    std::string text = '"' + std::string(name) + "\" is not one of:";
    for (const std::string_view known : names) {
        if (!known.empty()) {
            text.append(" ").append(known);
        }
    }
    throw JsonError(text);
}

} // namespace Valdrenne

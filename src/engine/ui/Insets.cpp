/*
 * Reads edge insets from JSON in any of three lengths and writes them back as four numbers.
 */
#include "engine/ui/Insets.h"

namespace Valdrenne {

void Codec<Engine::Insets>::Read(Engine::Insets& value, const Json& json, JsonReader& reader) {
    std::vector<float> numbers;
    Codec<std::vector<float>>::Read(numbers, json.IsArray() ? json : Json(Json::Array{json}), reader);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) {
        throw JsonError("expected a number, [horizontal, vertical] or [left, top, right, bottom]");
    }
    // The remainder repeats short lists: [12, 8] picks indices 0, 1, 0, 1 and gives 12, 8, 12, 8.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

Json Codec<Engine::Insets>::Write(const Engine::Insets& value, JsonWriter&) {
    return Json::Array{value.Left, value.Top, value.Right, value.Bottom};
}

} // namespace Valdrenne

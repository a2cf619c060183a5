/*
 * Turns the steps that At has collected into a readable place in front of an error's text, and
 * supplies link functions that refuse every link unless a derived class overrides them.
 */
#include "base/reflect/JsonReader.h"

namespace Valdrenne {

Tracked* JsonReader::ResolveLink(std::string_view, LinkFilter) {
    throw JsonError("only a template or a scene can refer to an object");
}

void JsonReader::ThrowPlaced(const JsonError& error) {
    std::string text;
    for (const auto& step : place_) {
        if (const auto* name = std::get_if<std::string_view>(&step)) {
            text.append(text.empty() ? "" : ".").append(*name);
        } else {
            text += '[' + std::to_string(std::get<std::size_t>(step)) + ']';
        }
    }
    // At leaves its steps behind when an exception passes. Clearing them lets the reader be used
    // again, and an outer Guard then adds no second place.
    place_.clear();
    throw JsonError(text.empty() ? error.what() : text + ": " + error.what());
}

std::string JsonWriter::DescribeLink(const Tracked&, LinkFilter) {
    throw JsonError("only a template or a scene can refer to an object");
}

} // namespace Valdrenne

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math/Color.h"

namespace Valdrenne::Engine {

/// What the tags around a character ask for.
struct TextStyle {
    std::optional<Color> Tint; ///< Replaces the label's colour.
    float Scale = 1;           ///< Times the label's size.
    int Sprite = -1;           ///< From 0 up, the picture that stands in the character's place.

    bool operator==(const TextStyle&) const = default;
};

/// Characters, each with its style.
struct RichText {
    std::u32string Characters;
    std::vector<TextStyle> Styles;

    /// Takes the text as it stands.
    static RichText Plain(std::string_view utf8);

    /// Reads `<color=#RRGGBB>` (also with alpha, or a name such as red), `<size=24>` (also `+4`, `-4` and `80%`),
    /// their closing tags and `<sprite=0>`. A tag left open holds to the end; whatever is not a tag is text.
    static RichText Parse(std::string_view utf8, float baseSize);
};

} // namespace Valdrenne::Engine

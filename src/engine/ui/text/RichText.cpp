/*
 * Turns UTF-8 markup into characters with one style each. The parser walks the input piece by
 * piece: a recognised tag changes the colour or size stack or adds a sprite, and anything else is
 * decoded and appended with the styles on top of the stacks. The two stacks are separate, so
 * colour and size tags may overlap without nesting. Characters and Styles keep the same length,
 * because other code indexes one by positions in the other.
 */
#include "engine/ui/text/RichText.h"

#include "base/Text.h"
#include "engine/ui/text/Unicode.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

constexpr char32_t ObjectReplacement = U'\uFFFC';
constexpr float MinScale = 0.1f;
constexpr float MaxScale = 8;

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"black", "#000000"},  {"blue", "#5C9DFF"}, {"green", "#5FD35F"}, {"grey", "#9A9A9A"},  {"orange", "#FFA033"},
    {"purple", "#B56CFF"}, {"red", "#FF4D40"},  {"white", "#FFFFFF"}, {"yellow", "#FFE04D"}};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, code] : ColorNames) {
        if (value == name) {
            return Color::Parse(code);
        }
    }
    return Color::Parse(value);
}

// Gives a factor of the label's size. With a base of 20, "24" and "+4" both give 1.2, "-4" and
// "80%" give 0.8, and "+50%" gives 1.5.
std::optional<float> ParseScale(std::string_view value, float baseSize) {
    const bool isPercent = value.ends_with('%');
    const float sign = value.starts_with('+') ? 1.0f : value.starts_with('-') ? -1.0f : 0.0f;
    value.remove_suffix(isPercent ? 1 : 0);
    value.remove_prefix(sign != 0 ? 1 : 0);
    const std::optional<std::uint32_t> number = Text::ParseNumber<std::uint32_t>(value);
    if (!number) {
        return std::nullopt;
    }
    // The lower bound of 1 prevents a division by zero when the label has no size.
    const float share = static_cast<float>(*number) / (isPercent ? 100 : std::max(baseSize, 1.0f));
    // A large decrease would turn negative: "-30" at a base of 20 gives 1 - 1.5 = -0.5, which
    // becomes 0.1.
    return std::clamp(sign != 0 ? 1 + sign * share : share, MinScale, MaxScale);
}

class Parser {
public:
    explicit Parser(float baseSize) : baseSize_(baseSize) {}

    RichText Read(std::string_view utf8) {
        while (!utf8.empty()) {
            // The search starts behind the first byte, so a tag has to close before another
            // bracket opens. In "<b<size=24>" it stops at the second '<', "<b" becomes text and
            // the size tag is still read.
            const std::size_t end = utf8.find_first_of("<>", 1);
            if (utf8[0] == '<' && end != utf8.npos && utf8[end] == '>' && Apply(utf8.substr(1, end - 1))) {
                utf8.remove_prefix(end + 1);
                continue;
            }
            // Takes at least one byte even when it is a '<' that begins no tag, so the loop keeps
            // advancing.
            const std::string_view plain = utf8.substr(0, utf8.find('<', 1));
            Append(Unicode::Decode(plain), -1);
            utf8.remove_prefix(plain.size());
        }
        return std::move(text_);
    }

private:
    void Append(std::u32string_view characters, int sprite) {
        text_.Characters += characters;
        // Resizing fills in only the new elements; earlier characters keep the style they were
        // added with.
        text_.Styles.resize(text_.Characters.size(),
                            {.Tint = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                             .Scale = scales_.empty() ? 1 : scales_.back(),
                             .Sprite = sprite});
    }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        // A value that does not parse pushes nothing, and the false result makes the whole tag
        // appear as text.
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag without an opening one is swallowed rather than shown.
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }

    /// False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "/color") {
            return Close(colors_);
        }
        if (tag == "/size") {
            return Close(scales_);
        }
        // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which the prefix
        // checks below then reject.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            return Open(colors_, ParseColor(value));
        }
        if (tag.starts_with("size=")) {
            return Open(scales_, ParseScale(value, baseSize_));
        }
        if (const auto index = Text::ParseNumber<std::uint32_t>(value);
            tag.starts_with("sprite=") && index && *index < 1000) {
            // The placeholder gives the sprite a position of its own, so styles and line breaks
            // treat it like any other character.
            Append({&ObjectReplacement, 1}, static_cast<int>(*index));
            return true;
        }
        return false;
    }

    float baseSize_;
    RichText text_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
};

} // namespace

RichText RichText::Plain(std::string_view utf8) {
    RichText text{.Characters = Unicode::Decode(utf8)};
    text.Styles.resize(text.Characters.size());
    return text;
}

RichText RichText::Parse(std::string_view utf8, float baseSize) {
    return Parser(baseSize).Read(utf8);
}

} // namespace Valdrenne::Engine

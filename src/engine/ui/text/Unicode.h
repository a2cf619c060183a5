#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Engine::Unicode {

/// Every ill-formed sequence becomes U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

/// For each position from 0 to `text.size()`, whether a new line may begin there.
std::vector<bool> FindLineBreaks(std::u32string_view text);

/// For each position from 0 to `text.size()`, whether it lies between two characters as a reader counts them:
/// a letter and its marks are one.
std::vector<bool> FindCaretStops(std::u32string_view text);

/// True for marks and joiners, which have to be drawn with the face of the character before them.
bool IsAttached(char32_t character);

/// A number that is equal for characters of one script, and 0 for those that all scripts share.
int ScriptOf(char32_t character);

} // namespace Valdrenne::Engine::Unicode

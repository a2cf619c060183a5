/*
 * Picks the face that draws a character by walking a fixed list of font files for the typeface and
 * taking the first one that covers it. Faces are opened on demand and kept in a map from which
 * nothing is removed, so the pointers handed out stay valid. The chosen Han forms are shared state
 * that the next lookup reads.
 */
#include "engine/ui/text/Fonts.h"

#include <array>
#include <map>
#include <span>
#include <string>

#include "base/Log.h"
#include "engine/ui/text/FontFace.h"

namespace Valdrenne::Engine::Fonts {
namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts";

constexpr std::string_view Symbols = "truetype/noto/NotoSansSymbols-Regular.ttf";
constexpr std::string_view MoreSymbols = "truetype/noto/NotoSansSymbols2-Regular.ttf";

// The order is the priority. The first file that opens also serves characters that none of the
// files covers.
constexpr auto BodyFiles =
    std::to_array<std::string_view>({"truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSansThai-Regular.ttf",
                                     "opentype/noto/NotoSansCJK-Regular.ttc", Symbols, MoreSymbols});
constexpr auto BoldFiles =
    std::to_array<std::string_view>({"truetype/noto/NotoSans-Bold.ttf", "truetype/noto/NotoSansThai-Bold.ttf",
                                     "opentype/noto/NotoSansCJK-Bold.ttc", Symbols, MoreSymbols});
constexpr auto HeadingFiles = std::to_array<std::string_view>(
    {"truetype/vollkorn/Vollkorn-SemiBold.ttf", "truetype/noto/NotoSans-Bold.ttf",
     "truetype/noto/NotoSerifThai-Bold.ttf", "opentype/noto/NotoSerifCJK-Bold.ttc", Symbols, MoreSymbols});

HanForms hanForms = HanForms::Japanese;

std::span<const std::string_view> FilesOf(Typeface typeface) {
    switch (typeface) {
    case Typeface::Bold: return BoldFiles;
    case Typeface::Heading: return HeadingFiles;
    default: return BodyFiles;
    }
}

/// A file that cannot be opened is reported once.
const FontFace* Open(std::string_view file) {
    static std::map<std::pair<std::string_view, int>, std::unique_ptr<FontFace>> faces;

    // The enumerator's value is the face index within a collection, so TraditionalChinese opens
    // face 3. Other files have their single face at 0.
    const int index = file.ends_with(".ttc") ? static_cast<int>(hanForms) : 0;
    // A failed open stays in the map as null, so later lookups do not try the disk again. The keys
    // view string literals, which outlive the map.
    const auto [entry, isNew] = faces.try_emplace({file, index});
    if (isNew) {
        const std::filesystem::path path = std::filesystem::path(FontFolder) / file;
        entry->second = FontFace::Open(path, index);
        if (!entry->second) {
            Log::Error("Cannot open the font " + path.string());
        }
    }
    return entry->second.get();
}

} // namespace

const FontFace* Find(Typeface typeface, char32_t character) {
    const FontFace* mainFace = nullptr;
    for (const std::string_view file : FilesOf(typeface)) {
        const FontFace* face = Open(file);
        if (face && face->Has(character)) {
            return face;
        }
        // Remembers the first face that opened rather than the first in the list, so a missing
        // main file hands its role to the next one.
        mainFace = mainFace ? mainFace : face;
    }
    return mainFace;
}

void SetHanForms(HanForms forms) {
    hanForms = forms;
}

HanForms GetHanForms() {
    return hanForms;
}

} // namespace Valdrenne::Engine::Fonts

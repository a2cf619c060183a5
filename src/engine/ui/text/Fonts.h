#pragma once

namespace Valdrenne::Engine {

class FontFace;

/// A family of faces that together cover every language of the interface.
enum class Typeface { Body, Bold, Heading };

/// Whose forms are used for the ideographs that these languages share. In the order of the font collection's faces.
enum class HanForms { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

/// The installed fonts, each opened when first needed. Main thread only.
namespace Fonts {

/// The first face of the family that has the character, or else the family's main face, which draws a box for it.
/// Null only when no font is installed. Faces live as long as the process.
const FontFace* Find(Typeface typeface, char32_t character);

/// To be set with the interface's language. Labels follow by themselves.
void SetHanForms(HanForms forms);
HanForms GetHanForms();

} // namespace Fonts
} // namespace Valdrenne::Engine

/*
 * Checks text from parsing to editing: glyph coverage, line breaks, rich text tags, a label's
 * shrinking and an input field's keys. Wrap runs the layout directly and turns its lines back into
 * strings, while the label and the field are shown on a canvas and driven through their methods or
 * through input events.
 */
#include "engine/platform/TextInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Samples.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/text/Unicode.h"

namespace Valdrenne::Engine {
namespace {

using testing::ElementsAre;
using TextTest = Testing::UiTest;

std::vector<std::string> Wrap(std::string_view text, float ems) {
    const ShapedText shaped(RichText::Plain(text), Typeface::Body);
    const std::u32string& characters = shaped.Source.Characters;
    // Lines count glyphs but the text is cut by characters, and the two counts can differ. This
    // maps a glyph to its character, and an index past the last glyph to the end of the text.
    const auto at = [&](std::size_t i) {
        return i < shaped.Glyphs.size() ? shaped.Glyphs[i].Character : characters.size();
    };
    std::vector<std::string> lines;
    // The minimum equals the size, so text that is too wide has to wrap rather than shrink.
    for (const auto& line : TextLayout(shaped, {.Width = ems * 20, .FontSize = 20, .MinFontSize = 20}).Lines) {
        lines.push_back(Unicode::Encode(characters.substr(at(line.First), at(line.End) - at(line.First))));
    }
    return lines;
}

TEST_F(TextTest, EveryLanguageHasItsGlyphsInEveryTypeface) {
    for (const Typeface typeface : {Typeface::Body, Typeface::Bold, Typeface::Heading}) {
        for (const std::string_view sample : Testing::LanguageSamples) {
            for (const ShapedText::Glyph& glyph : ShapedText(RichText::Plain(sample), typeface).Glyphs) {
                // Index 0 is the glyph a font uses for characters it lacks.
                EXPECT_NE(glyph.Index, 0u) << sample << " at " << glyph.Character;
            }
        }
    }
}

TEST_F(TextTest, LinesBreakWhereEachLanguageAllows) {
    EXPECT_THAT(Wrap("one two three\n\nfour", 5), ElementsAre("one two ", "three\n", "\n", "four"));
    EXPECT_THAT(Wrap("ผู้กล้าพบทอง", 4.2f), ElementsAre("ผู้กล้าพบ", "ทอง"));
    // Four characters fit, but 。 may not start a line, so た moves down with it.
    EXPECT_THAT(Wrap("見つけた。次", 4), ElementsAre("見つけ", "た。次"));
    EXPECT_THAT(Wrap("지하 묘지에서", 4), ElementsAre("지하 ", "묘지에서"));
    EXPECT_THAT(Wrap("mmm", 0), ElementsAre("m", "m", "m"));
    EXPECT_THAT(Wrap("or with --data-dir", 5), ElementsAre("or with ", "--data-dir"));
}

TEST_F(TextTest, TagsNestAndWhatIsMalformedStaysText) {
    const RichText text = RichText::Parse("a<color=#FF0000>b<size=120%>c</size></color><sprite=3><size=10>d", 20);
    // With a base of 20, 120% is a scale of 1.2 and a size of 10 is 0.5. The nested size keeps the
    // colour around it.
    EXPECT_THAT(text.Styles, ElementsAre(TextStyle{}, TextStyle{.Tint = Color::Red}, TextStyle{Color::Red, 1.2f},
                                         TextStyle{.Sprite = 3}, TextStyle{.Scale = 0.5f}));
    for (const std::string_view plain :
         {"1 < 2 > 0", "<color=#12>x", "<size=>", "<sprite=-1>", "<color=red", "<", "<>"}) {
        EXPECT_EQ(Unicode::Encode(RichText::Parse(plain, 20).Characters), plain);
    }
    // A closing tag that was not opened vanishes. The invalid byte and the cut-off sequence become
    // one replacement character apiece.
    EXPECT_EQ(RichText::Parse("a\xFF</color>\xE2\x82", 20).Characters, U"a\uFFFD\uFFFD");
}

TEST_F(TextTest, ALabelShrinksRatherThanSplitAWordOrOverflow) {
    Show(R"({"Name": "Text", "Components": {"AnchoredRect": {"Size": [150, 80]}, "Label": {"Size": 30}}})");
    Label& label = Get<Label>("Text");
    label.SetText("<color=red>Two</color> short lines");
    EXPECT_EQ(label.ShownText(), "Two short lines");
    EXPECT_EQ(label.ShownSize(), 30);

    label.SetText("Einstellungen");
    EXPECT_THAT(label.ShownSize(), testing::AllOf(testing::Gt(18), testing::Lt(25)));
    EXPECT_FALSE(label.Overflows());

    label.SetText(std::string(200, 'W'));
    // Shrinking stops at 18, and what still does not fit is reported as overflow.
    EXPECT_EQ(label.ShownSize(), 18);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, AnInputFieldIsEditedByKeysAnInputMethodAndTheClipboard) {
    Show(R"({"Name": "Msg", "Components": {"AnchoredRect": {"Size": [400, 200]},
        "InputField": {"Multiline": true, "MaxLength": 8, "Placeholder": "Hint"}}, "Children": [{"Name": "Hint"}]})");
    const InputField& field = Get<InputField>("Msg");
    const auto press = [this](Key key) {
        Feed(KeyEvent{.Key = key, .Down = true, .Symbol = DefaultSymbol(key)});
        Feed(KeyEvent{.Key = key});
    };
    Feed(TextEvent{"unheard"});
    Tap({640, 360});
    EXPECT_TRUE(TextInput::IsActive());
    EXPECT_TRUE(Find("Hint")->IsActive());

    Feed(CompositionEvent{"하"});
    EXPECT_EQ(field.Text(), "하");
    EXPECT_FALSE(Find("Hint")->IsActive());
    // Takes the place of the composed text. The Thai syllable has three code points, and one
    // Backspace removes it whole.
    Feed(TextEvent{"한ชิ้"});
    press(Key::Backspace);
    press(Key::Return);
    Feed(TextEvent{"b"});
    press(Key::Up);
    press(Key::Home);
    Feed(TextEvent{"a"});
    EXPECT_EQ(field.Text(), "a한\nb");

    // Ctrl is not released again, so the later A, X and V presses act as shortcuts.
    Feed(KeyEvent{.Key = Key::LeftCtrl, .Down = true});
    press(*KeyFromName("A"));
    press(*KeyFromName("X"));
    EXPECT_EQ(Clipboard::Text(), "a한\nb");
    Clipboard::SetText("x\r\n<y>\xFF too long");
    press(*KeyFromName("V"));
    // The line end becomes \n, the tag stays text and the bad byte is replaced. The cut at
    // MaxLength leaves 8 characters.
    EXPECT_EQ(field.Text(), "x\n<y>\uFFFD t");

    Tap({10, 10});
    EXPECT_FALSE(TextInput::IsActive());
    Tap({640, 360});
    DestroyImmediate(Find("Msg"));
    EXPECT_FALSE(TextInput::IsActive());
}

} // namespace
} // namespace Valdrenne::Engine

/*
 * Tells a playtest where to touch an object, what its label reads, and which labels show a bare
 * key. TouchPoint asks the UI system what lies at the centre of the object's rectangle and accepts
 * the point only if the touch ends up with that object. LabelText and MissingKeys both report the
 * text as shown. A failed lookup is thrown as Failure, while missing keys come back as sentences.
 */
#include "playtest/Interface.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Script.h"

namespace Valdrenne::Playtest::Interface {
namespace {

using namespace Engine;

/// The object that acts on a touch of this one.
const SceneObject* HandlerOf(const SceneObject* object) {
    while (object && !PointerRouter::HasHandler(*object)) {
        object = object->Parent();
    }
    return object;
}

// "(like_this)" passes; "(2x)" fails for want of a leading letter, and "(see below)" for its
// blank. The size test comes first, since front, back and line[1] need those characters to exist.
bool IsKeyInParentheses(std::string_view line) {
    const auto isKeyCharacter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    return line.size() > 2 && line.front() == '(' && line.back() == ')' &&
           std::isalpha(static_cast<unsigned char>(line[1])) != 0 &&
           std::ranges::all_of(line.substr(1, line.size() - 2), isKeyCharacter);
}

} // namespace

Vector2 TouchPoint(const SceneObject& object) {
    auto* rect = object.GetComponent<AnchoredRect>();
    if (!rect) {
        throw Failure(Format("{0} is not part of the interface", object.Path()));
    }
    const Vector2 point = rect->ScreenRect().Center();
    const SceneObject* hit = GetService<UiSystem>().HitTest(point);
    if (!hit) {
        throw Failure(Format("a touch at {0:0}, {1:0} hits nothing", point.x, point.y));
    }
    // A button's caption stands for the button.
    const bool sameControl = HandlerOf(hit) && HandlerOf(hit) == HandlerOf(&object);
    // A null handler never counts as the same control, or two objects without handlers would pass
    // for each other.
    if (!hit->IsInside(&object) && !sameControl) {
        throw Failure(Format("the touch hits {0}", hit->Path()));
    }
    return point;
}

std::string LabelText(const SceneObject& object) {
    auto* label = object.GetComponentInChildren<Label>();
    if (!label) {
        throw Failure(Format("{0} has no label", object.Path()));
    }
    return label->ShownText();
}

std::vector<std::string> MissingKeys() {
    std::vector<std::string> sentences;
    for (Label* label : Scene::FindComponents<Label>()) {
        if (!label->IsEnabled() || label->Text().find('(') == std::string::npos) {
            continue;
        }
        const std::string shown = label->ShownText();
        // Lines are tested one by one, so a key is found among other text, and a label with two
        // such lines gives two sentences.
        for (const std::string_view line : Text::Split(shown, '\n')) {
            if (IsKeyInParentheses(Text::Trim(line))) {
                sentences.push_back(Format("{0} shows the missing key {1}", label->Object()->Path(), Text::Trim(line)));
            }
        }
    }
    return sentences;
}

} // namespace Valdrenne::Playtest::Interface

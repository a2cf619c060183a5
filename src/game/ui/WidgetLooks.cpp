/*
 * Writes texts, textures, colours and opacity into an object's components. Where there is a form
 * that takes the component itself, the object form looks the component up and hands over to it,
 * and null ends the call there. List forms repeat the call for each entry. Numbers are turned into
 * text first and then take the text route.
 */
#include "game/ui/Widgets.h"

#include "base/math/ColorFunc.h"
#include "engine/render/ObjectRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game::GameUtil {

using namespace Util::ObjectFunc;

void SetText(SceneObject* object, std::string_view text) {
    // An object with both gets the text in its label alone, and `GetText` reads in the same order.
    if (auto* label = GetComponentInGameObject<Label>(object)) {
        label->SetText(text);
    } else if (auto* field = GetComponentInGameObject<InputField>(object)) {
        field->SetText(text);
    }
}

void SetText(SceneObject* object, int number) {
    SetText(object, std::to_string(number));
}

void SetText(SceneObject* object, std::string_view text, Color color) {
    // An input field is left alone here: neither text nor colour is set.
    if (auto* label = GetComponentInGameObject<Label>(object)) {
        label->SetText(text);
        label->Color = color;
    }
}

void SetText(SceneObject* object, int number, Color color) {
    SetText(object, std::to_string(number), color);
}

void SetText(const ObjectList& objects, std::string_view text) {
    for (SceneObject* object : objects) {
        SetText(object, text);
    }
}

void SetText(const ObjectList& objects, int number) {
    // Converted once here, then shared by the whole list.
    SetText(objects, std::to_string(number));
}

void SetText(const ObjectList& objects, std::string_view text, Color color) {
    for (SceneObject* object : objects) {
        SetText(object, text, color);
    }
}

void SetText(const ObjectList& objects, int number, Color color) {
    SetText(objects, std::to_string(number), color);
}

std::string GetText(const SceneObject* object) {
    if (const auto* label = GetComponentInGameObject<Label>(object)) {
        return label->Text();
    }
    const auto* field = GetComponentInGameObject<InputField>(object);
    // An empty result may also mean that there is no text component.
    return field ? field->Text() : "";
}

void SetImage(RawImage* image, const std::shared_ptr<Texture>& texture) {
    if (image) {
        // Null disables the component and also drops the texture it held; a later call with a
        // texture enables it again.
        image->SetEnabled(texture != nullptr);
        image->Texture = texture;
    }
}

void SetImage(SceneObject* object, const std::shared_ptr<Texture>& texture) {
    SetImage(GetComponentInGameObject<RawImage>(object), texture);
}

void SetImage(const std::vector<RawImage*>& images, const std::shared_ptr<Texture>& texture) {
    for (RawImage* image : images) {
        SetImage(image, texture);
    }
}

void SetImage(const ObjectList& objects, const std::shared_ptr<Texture>& texture) {
    for (SceneObject* object : objects) {
        SetImage(object, texture);
    }
}

void SetRenderTexture(ObjectRenderer* renderer, const std::shared_ptr<Texture>& texture) {
    // Both a missing renderer and a missing material end here.
    if (const auto material = renderer ? renderer->OwnMaterial() : nullptr) {
        material->SetMainTexture(texture);
    }
}

void SetRenderTexture(SceneObject* object, const std::shared_ptr<Texture>& texture) {
    SetRenderTexture(GetComponentInGameObject<ObjectRenderer>(object), texture);
}

void SetRenderTexture(const std::vector<ObjectRenderer*>& renderers, const std::shared_ptr<Texture>& texture) {
    for (ObjectRenderer* renderer : renderers) {
        SetRenderTexture(renderer, texture);
    }
}

void SetRenderTexture(const ObjectList& objects, const std::shared_ptr<Texture>& texture) {
    for (SceneObject* object : objects) {
        SetRenderTexture(object, texture);
    }
}

void SetColor(SceneObject* object, Color color) {
    if (object) {
        // Loops over `GetComponents` instead of taking a single one, as an object may carry
        // several graphics.
        for (Graphic* graphic : object->GetComponents<Graphic>()) {
            SetColor(graphic, color);
        }
    }
}

void SetColor(Graphic* graphic, Color color) {
    if (graphic) {
        graphic->Color = color;
    }
}

void SetAlpha(SceneObject* object, float alpha) {
    if (object) {
        for (Graphic* graphic : object->GetComponents<Graphic>()) {
            SetAlpha(graphic, alpha);
        }
    }
}

void SetAlpha(Graphic* graphic, float alpha) {
    if (graphic) {
        // Starts from the graphic's present colour, so two graphics of different colours on one
        // object stay different at the same alpha.
        graphic->Color = Util::ColorFunc::SetAlpha(graphic->Color, alpha);
    }
}

void SetCanvasAlpha(SceneObject* object, float alpha) {
    // Sets the group's own value; the graphic colours that `SetAlpha` changes stay as they are.
    SetCanvasAlpha(GetComponentInGameObject<CanvasGroup>(object), alpha);
}

void SetCanvasAlpha(CanvasGroup* group, float alpha) {
    if (group) {
        group->Alpha = alpha;
    }
}

} // namespace Valdrenne::Game::GameUtil

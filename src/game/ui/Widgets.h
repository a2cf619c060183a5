#pragma once

#include "base/math/Color.h"
#include "common/records/GameData.h"
#include "common/tables/HeroTables.h"
#include "common/tables/StageTables.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class CanvasGroup;
class Graphic;
class Image;
class ListView;
class ObjectRenderer;
class RawImage;
class Slider;
class Texture;
} // namespace Valdrenne::Engine

namespace Valdrenne::Game {
class UIAniValue;
class UIButton;
class UIButtonCheck;
class UIButtonHold;
class UIButtonSelect;
class UICheck;
class UISelector;
} // namespace Valdrenne::Game

/// How pages fill their screens. Given an object, a helper looks for its component on that object itself. With a
/// missing object or component it does nothing, or gives false, 0 or an empty text.
namespace Valdrenne::Game::GameUtil {

using ObjectList = std::vector<SceneObject*>;

// --- Activation and controls (Widgets.cpp)

void SetActive(SceneObject* object, bool active);
void SetActive(UIButton* button, bool active);
/// With all its ancestors.
bool IsActive(const SceneObject* object);
void SetEnable(Component* component, bool enable);

/// Shown before a request, and hidden in its answer.
void ShowWait(bool show);
void ShowLoading(bool show);

void SetButtonEnable(SceneObject* object, bool enable);
void SetButtonEnable(UIButton* button, bool enable);
void SetButtonEnable(UIButtonHold* button, bool enable);
/// Switches the component itself, so pointers pass it by. Its look and its `Enable` stay as they are.
void SetButtonEnable(UIButtonCheck* button, bool enable);

void SetButtonCheck(SceneObject* object, bool check);
void SetButtonCheck(UIButtonCheck* button, bool check);
bool GetButtonCheck(const SceneObject* object);
bool GetButtonCheck(const UIButtonCheck* button);

void SetCheck(SceneObject* object, bool check);
void SetCheck(UICheck* display, bool check);
bool GetCheck(const SceneObject* object);
bool GetCheck(const UICheck* display);

/// The selector sends its message.
void SetSelectorValue(SceneObject* object, int value);
void SetSelectorValue(UISelector* selector, int value);
int GetSelectorValue(const SceneObject* object);
int GetSelectorValue(const UISelector* selector);
int GetButtonSelectValue(const SceneObject* object);
int GetButtonSelectValue(const UIButtonSelect* button);

// --- List views (Widgets.cpp)

/// Hides the row template.
void SetDeactiveListItem(ListView* list);
void SetScrollItemDeactive(ListView* list);
void SetScrollItemClear(ListView* list);
/// The action hears whether the last entry is in view. Nothing is added without a list or without an action.
void SetScrollItemOnEnd(ListView* list, std::function<void(bool)> action);

// --- Texts, images and colours (WidgetLooks.cpp)

/// Into the label, or else the input field. Numbers are not grouped.
void SetText(SceneObject* object, std::string_view text);
void SetText(SceneObject* object, int number);
/// For labels only.
void SetText(SceneObject* object, std::string_view text, Color color);
void SetText(SceneObject* object, int number, Color color);
void SetText(const ObjectList& objects, std::string_view text);
void SetText(const ObjectList& objects, int number);
void SetText(const ObjectList& objects, std::string_view text, Color color);
void SetText(const ObjectList& objects, int number, Color color);
std::string GetText(const SceneObject* object);

/// A missing texture hides the image.
void SetImage(RawImage* image, const std::shared_ptr<Texture>& texture);
void SetImage(SceneObject* object, const std::shared_ptr<Texture>& texture);
void SetImage(const std::vector<RawImage*>& images, const std::shared_ptr<Texture>& texture);
void SetImage(const ObjectList& objects, const std::shared_ptr<Texture>& texture);

/// The main texture of the renderer's own material.
void SetRenderTexture(ObjectRenderer* renderer, const std::shared_ptr<Texture>& texture);
void SetRenderTexture(SceneObject* object, const std::shared_ptr<Texture>& texture);
void SetRenderTexture(const std::vector<ObjectRenderer*>& renderers, const std::shared_ptr<Texture>& texture);
void SetRenderTexture(const ObjectList& objects, const std::shared_ptr<Texture>& texture);

/// On every image and label of the object.
void SetColor(SceneObject* object, Color color);
void SetColor(Graphic* graphic, Color color);
void SetAlpha(SceneObject* object, float alpha);
void SetAlpha(Graphic* graphic, float alpha);
void SetCanvasAlpha(SceneObject* object, float alpha);
void SetCanvasAlpha(CanvasGroup* group, float alpha);

// --- Values and gauges (WidgetValues.cpp). An image's value is its fill amount.

/// Into the object's `UIAniValue`; without one, into its slider and its image.
void SetValue(SceneObject* object, float value, bool animate);
void SetValue(UIAniValue* widget, float value, bool animate);
void SetValue(Slider* slider, float value);
void SetValue(Image* image, float value);

void SetAniValue(SceneObject* object, float value, bool animate);
void SetAniValue(UIAniValue* widget, float value, bool animate);
void SetAniValueDelay(SceneObject* object, float seconds);
void SetAniValueDelay(UIAniValue* widget, float seconds);

void SetSliderValue(SceneObject* object, float value);
void SetSliderValue(Slider* slider, float value);
void SetSliderValue(Image* image, float value);
float GetSliderValue(const SceneObject* object);
float GetSliderValue(const Slider* slider);
float GetSliderValue(const Image* image);

/// The first `UIGauge` in the object's tree, active or not.
void SetGauge(SceneObject* object, float value, bool animate);
/// Jumps to `value`, and moves on from there to `target`.
void SetGauge(SceneObject* object, float value, float target);

// --- Items and skills (WidgetIcons.cpp)

std::shared_ptr<Texture> GetItemIcon(const TableItem::Row& row);
std::shared_ptr<Texture> GetSkillIcon(const TableSkill::Row& row);
std::shared_ptr<Texture> GetSkillIcon(const SkillData* skill);
std::string GetItemNameString(int id);

/// Fills "Grade", "Icon", "Name", "Level" and "Count" below `icon`. With nothing to show, they are cleared.
void SetItemIcon(SceneObject* icon);
void SetItemIcon(SceneObject* icon, const TableItem::Row& row);
void SetItemIcon(SceneObject* icon, const ItemData* item, const TableItem::Row& row);
void SetItemIcon(SceneObject* icon, const ItemData* item);
/// Only gold and gems have a picture.
void SetItemIcon(SceneObject* icon, const TableReward::Row& reward);

/// Fills "Icon" and "Level" below `icon`. The form with a row leaves the level empty.
void SetSkillIcon(SceneObject* icon, const SkillData* skill, const TableSkill::Row& row);
void SetSkillIcon(SceneObject* icon, const SkillData* skill);

/// Replaces the anchor's children by the model, on the layer that view cameras see.
void SetCameraRender(SceneObject* anchor, SceneObject* model);
void SetCameraRender(SceneObject* anchor, const ItemData* item);

} // namespace Valdrenne::Game::GameUtil

/*
 * Declares a component that mirrors one client value, selected by `Type`, in an output on its own
 * object.
 */
#pragma once

#include "game/rules/GameEvent.h"
#include "game/ui/controls/UIAniValue.h"

namespace Valdrenne::Game {

/// Keeps one of the player's values on show, in the first of its outputs that its object has.
class UIGameValue final : public Component {
public:
    // The numbers are explicit and have gaps, so a member can be added without shifting the
    // others.
    enum class ValueType {
        None = 0,
        Level = 1,
        Exp = 2,
        ExpNext = 3,
        ExpSlider = 4,
        StatusPoint = 11,
        Gold = 1001,
        Gem = 1002,
    };

    static void Describe(TypeBuilder<UIGameValue>& type);

    void UpdateValue(bool animate);

    // Writes to the label alone, even when the object has a UIAniValue too.
    void Set(std::string_view text);
    void Set(std::int64_t value, bool animate);
    // Without this overload an int argument would be ambiguous between std::int64_t and float.
    void Set(int value, bool animate) { Set(std::int64_t{value}, animate); }
    void Set(float value, bool animate);

    ValueType Type = ValueType::None;

    Ref<UIAniValue> AniValue;
    Ref<Label> Text;
    Ref<Engine::Slider> Slider;
    Ref<Engine::Image> Image;

private:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateValue(false); }
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent::Event event);

    // Defined in the .cpp, so calls to it belong there.
    template <class Number>
    void Show(Number value, bool animate);
};

} // namespace Valdrenne::Game

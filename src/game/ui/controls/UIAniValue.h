#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// A number that counts from its old value to its new one, on real time. A slider or a filled image always follows
/// the decimal value.
class UIAniValue final : public Component {
public:
    /// `PointN` has N decimals, which a whole number cannot show. `UnitN` shortens thousands to a letter.
    enum class EnumShowType { Point0 = 0, Point1 = 1, Point2 = 2, Point3 = 3, Unit1 = 4, Unit2 = 5, Unit3 = 6 };
    enum class EnumValueType { Long = 0, Double = 1 };

    static void Describe(TypeBuilder<UIAniValue>& type);

    void Set(std::int64_t value, bool animate = true);
    void Set(int value, bool animate = true) { Set(std::int64_t{value}, animate); }
    void Set(double value, bool animate = true);
    void Delay(float seconds) { DelayTime = seconds; }

    // The values on show.
    std::int64_t GetLongCur() const;
    double GetDoubleCur() const;

    /// Advances by a frame, and redraws.
    void UpdateUI();

    float Speed = 1; ///< A count lasts 1 / `Speed` seconds.
    EnumShowType Type = EnumShowType::Point0;

    // Outputs. One that is not set is looked for on this object.
    Ref<Label> TargetText;
    Ref<Label> TargetTextMesh;
    Ref<Slider> TargetSlider;
    Ref<Image> TargetImage;

    EnumValueType ValueType = EnumValueType::Long;
    std::int64_t ValueLongCur = 0; ///< Where the count began.
    std::int64_t ValueLongTar = 0;
    double ValueDoubleCur = 0;
    double ValueDoubleTar = 0;
    double ValueMove = 0; ///< The share of the count that is still to go.
    float DelayTime = 0;  ///< Game seconds to wait before counting.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate();

    std::string ShownText() const;
};

} // namespace Valdrenne::Game

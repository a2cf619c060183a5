/*
 * Counts a shown number towards a target and writes it to labels, a slider and an image. Set
 * stores start and target and puts ValueMove at 1; UpdateUI then lowers it frame by frame to 0,
 * and the getters blend start and target by it. Whole and decimal values have their own start and
 * target but share ValueMove and DelayTime, and ValueType picks which one the labels show.
 */
#include "game/ui/controls/UIAniValue.h"

#include "base/Format.h"
#include "engine/scene/GameTime.h"
#include "game/rules/GameUtil.h"
#include "game/ui/Widgets.h"
#include "util/Updater.h"

namespace Valdrenne::Game {
namespace {

// OnFirstFrame raises a lower Speed to this, since at zero ValueMove would never fall; 0.01 makes
// a count last 100 seconds.
constexpr float MinSpeed = 0.01f;

// `decimals` indexes the table, so it must be from 0 to 3.
std::string WithDecimals(double value, int decimals) {
    constexpr std::string_view Patterns[] = {"{0:N0}", "{0:N1}", "{0:N2}", "{0:N3}"};
    return Format(Patterns[decimals], value);
}

/// Rounds down, so that a count never shows more than there is.
std::string InUnits(double value, int decimals) {
    const std::string letter = GameUtil::GetUnitName(value);
    if (letter.empty()) {
        return WithDecimals(value, 0);
    }
    // Scales up, floors and scales back, as N1 alone would round: with a unit base of 1000, 1999
    // gives floor(19.99) / 10 = 1.9 and not 2.0.
    const double step = std::pow(10.0, decimals);
    return WithDecimals(std::floor(value * step / GameUtil::UnitBase(value)) / step, decimals) + letter;
}

template <class T>
void DefaultTo(Ref<T>& output, const SceneObject& object) {
    if (!output) {
        output = object.GetComponent<T>();
    }
}

} // namespace

void UIAniValue::Describe(TypeBuilder<UIAniValue>& type) {
    type.Field("Speed", &UIAniValue::Speed);
    type.Field("Type", &UIAniValue::Type);
    type.Field("TargetText", &UIAniValue::TargetText);
    type.Field("TargetTextMesh", &UIAniValue::TargetTextMesh);
    type.Field("TargetSlider", &UIAniValue::TargetSlider);
    type.Field("TargetImage", &UIAniValue::TargetImage);
    type.Field("ValueType", &UIAniValue::ValueType);
    type.Field("DelayTime", &UIAniValue::DelayTime);
}

void UIAniValue::Set(std::int64_t value, bool animate) {
    ValueType = EnumValueType::Long;
    if (animate && value == ValueLongTar) {
        return;
    }
    // Starts from the value on show, so that a new target in mid-count causes no jump.
    ValueLongCur = animate ? GetLongCur() : value;
    ValueLongTar = value;
    ValueMove = animate ? 1 : 0;
    UpdateUI();
}

void UIAniValue::Set(double value, bool animate) {
    ValueType = EnumValueType::Double;
    if (animate && value == ValueDoubleTar) {
        return;
    }
    ValueDoubleCur = animate ? GetDoubleCur() : value;
    ValueDoubleTar = value;
    ValueMove = animate ? 1 : 0;
    UpdateUI();
}

std::int64_t UIAniValue::GetLongCur() const {
    // Returns the target itself, since a double cannot hold every whole number above 2^53.
    if (ValueMove == 0) {
        return ValueLongTar;
    }
    // ValueMove is what is left, so the target comes first: from 0 to 100 with 0.25 left gives 75.
    return static_cast<std::int64_t>(
        std::lerp(static_cast<double>(ValueLongTar), static_cast<double>(ValueLongCur), ValueMove));
}

double UIAniValue::GetDoubleCur() const {
    return std::lerp(ValueDoubleTar, ValueDoubleCur, ValueMove);
}

void UIAniValue::UpdateUI() {
    if (DelayTime > 0) {
        DelayTime -= GameTime::Delta();
        return;
    }
    DelayTime = 0;
    // Stops at exactly 0, which the test below and OnUpdate compare with. At Speed 2 a frame of
    // 0.1 seconds takes off 0.2.
    ValueMove = std::max(ValueMove - static_cast<double>(GameTime::RealDelta() * Speed), 0.0);
    if (ValueMove == 0) {
        ValueLongCur = ValueLongTar;
        ValueDoubleCur = ValueDoubleTar;
    }
    for (Label* label : {TargetText.Get(), TargetTextMesh.Get()}) {
        if (label) {
            label->SetText(ShownText());
        }
    }
    GameUtil::SetValue(TargetSlider, static_cast<float>(GetDoubleCur()));
    GameUtil::SetValue(TargetImage, static_cast<float>(GetDoubleCur()));
}

std::string UIAniValue::ShownText() const {
    const bool isWhole = ValueType == EnumValueType::Long;
    const double value = isWhole ? static_cast<double>(GetLongCur()) : GetDoubleCur();
    switch (Type) {
    case EnumShowType::Point0: return isWhole ? Format("{0:N0}", GetLongCur()) : WithDecimals(value, 0);
    case EnumShowType::Point1:
    case EnumShowType::Point2:
    case EnumShowType::Point3: return isWhole ? "" : WithDecimals(value, static_cast<int>(Type));
    case EnumShowType::Unit1: return InUnits(value, 1);
    case EnumShowType::Unit2: return InUnits(value, 2);
    case EnumShowType::Unit3: return InUnits(value, 3);
    }
    return "";
}

void UIAniValue::OnEnable() {
    Updater::OnUpdate.Subscribe(this, &UIAniValue::OnUpdate);
}

void UIAniValue::OnDisable() {
    Updater::OnUpdate.Unsubscribe(this, &UIAniValue::OnUpdate);
}

void UIAniValue::OnFirstFrame() {
    Speed = std::max(Speed, MinSpeed);
    DefaultTo(TargetText, *Object());
    DefaultTo(TargetSlider, *Object());
    DefaultTo(TargetImage, *Object());
    UpdateUI();
}

void UIAniValue::OnUpdate() {
    if (ValueMove != 0) {
        UpdateUI();
    }
}

} // namespace Valdrenne::Game

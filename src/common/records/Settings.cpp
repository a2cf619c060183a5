#include "common/records/Settings.h"

namespace Valdrenne::Common {

void Settings::Layout::Describe(TypeBuilder<Layout>& type) {
    type.Field("Name", &Layout::Name);
    type.Field("AnchorMin", &Layout::AnchorMin);
    type.Field("AnchorMax", &Layout::AnchorMax);
    type.Field("Position", &Layout::Position);
    type.Field("Size", &Layout::Size);
}

void Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("LoginSelect", &Settings::LoginSelect);
    type.Field("GuestID", &Settings::GuestID);
    type.Field("Language", &Settings::Language);
    type.Field("SoundVolume", &Settings::SoundVolume);
    type.Field("MusicVolume", &Settings::MusicVolume);
    type.Field("Sensitivity", &Settings::Sensitivity);
    type.Field("DeadZone", &Settings::DeadZone);
    type.Field("Graphics", &Settings::Graphics);
    type.Field("Beginner", &Settings::Beginner);
    type.Field("Tips", &Settings::Tips);
    type.Field("Brightness", &Settings::Brightness);
    type.Field("SelectStageID", &Settings::SelectStageID);
    type.Field("Review", &Settings::Review);
    type.Field("Ads", &Settings::Ads);
    type.Field("Layouts", &Settings::Layouts);
    type.Field("ControlSize", &Settings::ControlSize);
    type.Field("ControlShow", &Settings::ControlShow);
}

Vector3 Settings::CalcControlSize(float x) {
    const float scale = x > 0.5f ? 1 + Math::Clamp01((x - 0.5f) * 2) : 0.5f + 0.5f * Math::Clamp01(2 * x);
    return {scale, scale, scale};
}

} // namespace Valdrenne::Common

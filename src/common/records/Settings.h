#pragma once

#include "base/math/PVector3.h"
#include "base/reflect/Type.h"

#include <string>
#include <vector>

namespace Valdrenne::Common {

/// What is kept on the device rather than on the server.
struct Settings {
    /// An on-screen control that the player has moved.
    struct Layout {
        static void Describe(TypeBuilder<Layout>& type);

        std::string Name; ///< The name of the control's object.
        PVector3 AnchorMin;
        PVector3 AnchorMax;
        PVector3 Position;
        PVector3 Size;
    };

    static void Describe(TypeBuilder<Settings>& type);

    /// The uniform scale for a position of the control-size slider: 0.5 at 0, 1 in the middle, 2 at 1.
    static Vector3 CalcControlSize(float x);

    int LoginSelect = 1;   ///< The last login choice: Google 1, Apple 2, Guest 3; 0 for none.
    std::string GuestID;   ///< A GUID made on this device. It is the guest's only credential.
    int Language = 0;      ///< A system-language number; 0 until the first start sets it.
    float SoundVolume = 1; ///< Linear, 0 to 1.
    float MusicVolume = 1; ///< Linear, 0 to 1.
    float Sensitivity = 1;
    float DeadZone = 0.1f;         ///< Of the movement input.
    int Graphics = 2;              ///< 1 (low) to 3 (high).
    int Beginner = 1;              ///< 1 until this device has entered the game once.
    std::vector<std::string> Tips; ///< Keys of the tips already shown.
    int Brightness = 1;
    int SelectStageID = 1; ///< The stage last chosen in the lobby.
    int Review = 1;        ///< 1 until the player has been asked for a review.
    int Ads = 1;
    std::vector<Layout> Layouts;
    float ControlSize = 0.5f; ///< The slider's position, 0 to 1.
    int ControlShow = 1;      ///< 1 shows the on-screen controls.
};

} // namespace Valdrenne::Common

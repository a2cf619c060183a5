#pragma once

#include "engine/ui/Canvas.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Slides, zooms or fades its object in and out, on game time. A slide rests at the parent's origin.
class UIShowHidePanel final : public Component {
public:
    enum class Dir { Left = 0, Right = 1, Top = 2, Bottom = 3, Zoom = 4, Fade = 5 };

    static void Describe(TypeBuilder<UIShowHidePanel>& type);

    /// Plays every transition in the tree; a tree without one is simply switched on or off.
    static void ShowPanel(SceneObject* object, bool show);

    void PlayShow(bool show);
    void PlayToggle() { PlayShow(!Show); }
    bool IsShow() const { return Show; }

    Dir ShowDir = Dir::Left; ///< The way in, and also the way out.
    Dir HideDir = Dir::Left; ///< Stored only.
    float ShowSpeed = 10;    ///< The share of the remaining way that is covered in a second.
    float HideSpeed = 10;
    float HideTime = 1;        ///< The progress at which a hiding object is removed.
    bool HideToDestroy = true; ///< False only deactivates it.
    Ref<AnchoredRect> Target;  ///< What moves; its own rectangle when not set.
    Ref<CanvasGroup> TargetFade;

    bool Show = false;
    float MoveTime = 0; ///< The progress of the present leg, from 0 to 1.

private:
    void OnCreate() override;
    void OnFrame() override { Step(); }

    void Step();
    void Place(float presence) const;
};

} // namespace Valdrenne::Game

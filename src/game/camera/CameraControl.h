#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

#include <memory>
#include <vector>

namespace Valdrenne::Game {

/// One influence on the stage camera. Controls are plain objects that compose into a rig, and run on game time.
class CameraControl {
public:
    virtual ~CameraControl() = default;

    /// `alpha`, from 0 to 1, is how strongly the control may move the camera this frame. The camera may be null.
    virtual void UpdateCamera(Camera* /*camera*/, float /*alpha*/) {}
};

using CameraControlPtr = std::shared_ptr<CameraControl>;

/// Applies its controls one after the other.
class CameraControlSequence final : public CameraControl {
public:
    std::vector<CameraControlPtr> Controls;

    void Add(CameraControlPtr control);
    void Remove(const CameraControlPtr& control);
    void UpdateCamera(Camera* camera, float alpha) override;
};

/// Gives the camera to one of its controls, and cross-fades when the choice changes.
class CameraControlSelector final : public CameraControl {
public:
    struct Selector {
        CameraControlPtr Control;
        float Alpha = 0;
    };

    std::vector<std::shared_ptr<Selector>> Selectors;
    std::shared_ptr<Selector> Selected;
    float SelectTime = 0; ///< The length of the running cross-fade; 0 or less when none runs.
    float SelectEndTime = 0;

    void Add(CameraControlPtr control);
    void Remove(const CameraControlPtr& control);
    /// A control that was never added selects none.
    void Select(const CameraControlPtr& control, float time);
    void UpdateCamera(Camera* camera, float alpha) override;
};

} // namespace Valdrenne::Game

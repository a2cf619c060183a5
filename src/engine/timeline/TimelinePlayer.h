#pragma once

#include "engine/scene/Component.h"
#include "engine/timeline/TimelineRun.h"

namespace Valdrenne::Engine {

/// Plays one timeline at a time, on game time, after the frame's scripts and before its animators. A clip or marker
/// may stop or replace the timeline from inside its report. Disabling the player stops it.
class TimelinePlayer final : public Component {
public:
    float Speed = 1;

    /// Sets the target of the tracks of that kind, for the timelines played from now on.
    void Bind(std::type_index kind, Component* target);

    /// Stops what plays and starts `timeline`, if there is one, from its beginning.
    void Play(std::shared_ptr<const Timeline> timeline, TimelineWrapMode wrap);
    void Stop();

    bool IsPlaying() const { return run_ != nullptr; }
    /// The play head in seconds; 0 while nothing plays.
    float Time() const { return run_ ? run_->Time() : 0; }

    void Tick();

private:
    struct Binding {
        std::type_index Kind;
        Ref<Component> Target;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Binding> bindings_;
    std::shared_ptr<TimelineRun> run_;
};

} // namespace Valdrenne::Engine

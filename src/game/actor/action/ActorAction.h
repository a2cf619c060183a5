#pragma once

#include "base/Ref.h"
#include "engine/timeline/TimelineRun.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

namespace Valdrenne::Game {

class Actor;

/// A timeline being played by an actor.
class ActorAction {
public:
    virtual ~ActorAction() = default;

    Ref<Game::Actor> Actor; ///< Set by `Actor::PlayAction`.
    std::shared_ptr<Timeline> Action;
    std::string Tag; ///< For `Actor::IsPlayingAction`; empty for none.
    std::function<void()> OnStart;
    std::function<void()> OnStop;

    virtual void Play() {}
    virtual void Stop() {}
    virtual void Update() {}
    virtual bool IsPlaying() const { return false; }

protected:
    /// Has the actor, which must exist, start the timeline, then calls `OnStart`.
    void StartTimeline(TimelineWrapMode wrapMode);
    /// The same for stopping and `OnStop`.
    void StopTimeline();
};

/// Plays its timeline once.
class ActorActionOne final : public ActorAction {
public:
    TimelineWrapMode WrapMode = TimelineWrapMode::None;
    std::function<void(float elapsed)> OnUpdate;
    bool Playing = false;
    float MoveTime = 0; ///< Seconds played.

    void Play() override;
    void Stop() override;
    void Update() override;
    bool IsPlaying() const override;
};

/// Loops its timeline for a time.
class ActorActionWait final : public ActorAction {
public:
    TimelineWrapMode WrapMode = TimelineWrapMode::Loop;
    float WaitTime = 0; ///< Seconds; 0 or less loops until stopped.
    std::function<void(float elapsed, float waitTime)> OnUpdate;
    std::function<void()> OnEnd; ///< Only when the time runs out.
    bool Playing = false;
    float MoveTime = 0; ///< Seconds played.

    void Play() override;
    void Stop() override;
    void Update() override;
    bool IsPlaying() const override { return Playing; }
};

} // namespace Valdrenne::Game

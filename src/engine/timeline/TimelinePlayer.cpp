/*
 * Keeps at most one run going, starts it with the bound targets and advances it on each tick.
 * Calls into a run are made through a local shared pointer, because its clips may stop or replace
 * it on the way.
 */
#include "engine/timeline/TimelinePlayer.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/TickList.h"

namespace Valdrenne::Engine {

using Players = TickList<TimelinePlayer, FramePhase::Timeline>;

void TimelinePlayer::Bind(std::type_index kind, Component* target) {
    std::erase_if(bindings_, [kind](const Binding& binding) { return binding.Kind == kind; });
    bindings_.push_back({kind, target});
}

void TimelinePlayer::Play(std::shared_ptr<const Timeline> timeline, TimelineWrapMode wrap) {
    // The end of one timeline may start another.
    while (run_) {
        Stop();
    }
    if (!timeline) {
        return;
    }
    const auto run = std::make_shared<TimelineRun>(std::move(timeline), wrap, *Object(), [this](std::type_index kind) {
        const auto found = std::ranges::find(bindings_, kind, &Binding::Kind);
        return found == bindings_.end() ? nullptr : found->Target.Get();
    });
    // Set before `Begin`, so that a clip that stops or replaces the timeline from there finds this
    // run.
    run_ = run;
    run->Begin();
}

void TimelinePlayer::Stop() {
    if (const std::shared_ptr<TimelineRun> run = std::exchange(run_, nullptr)) {
        run->End();
    }
}

void TimelinePlayer::Tick() {
    const std::shared_ptr<TimelineRun> run = run_;
    // A run that was replaced during `Advance` must not stop its successor.
    if (run && !run->Advance(GameTime::Delta(), Speed) && run == run_) {
        Stop();
    }
}

void TimelinePlayer::OnEnable() {
    GetService<Players>().Add(this);
}

void TimelinePlayer::OnDisable() {
    GetService<Players>().Remove(this);
    Stop();
}

} // namespace Valdrenne::Engine

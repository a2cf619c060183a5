/*
 * Plays a controller's states on one object: each tick moves the play head, mixes the state's
 * clips into the pose, fades from the pose held before and sends the events passed. The head,
 * phase_, counts laps and not seconds, so that blended clips of different lengths keep step. State
 * changes and override clips start their fades through BeginFade; an override hides the state,
 * which runs on behind it. The flag stale_ asks for a new pose although the head stands still.
 */
#include "engine/animation/Animator.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/TickList.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Engine {
namespace {

using Animators = TickList<Animator, FramePhase::Animation>;

/// Whether a play head that went from `from` to `to` seconds passed the event. It counts once however many laps.
bool Passed(const AnimationClip& clip, float duration, float time, float from, float to) {
    if (clip.Loop && duration > 0) {
        // Counts an event at the start of the step but not one at its end, so that adjoining steps
        // do not both report it. With a lap of 1, an event at 0.25 and a head going from 0.75 to
        // 1.5, the sides are 1 and 2: passed.
        return std::ceil((from - time) / duration) < std::ceil((to - time) / duration);
    }
    // The last clause catches an event at the very end, which the head reaches but cannot pass.
    // Once the head rests there, the test of from against the duration stops repeats.
    return from <= time && from < duration && (time < to || (from < to && to >= duration));
}

} // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("Controller", &Animator::Controller);
    type.Field("Speed", &Animator::Speed);
    type.Field("IsHuman", &Animator::IsHuman);
    type.Field("Bones", &Animator::Bones);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (const NamedState* found = FindState(state)) {
        Enter(*found, seconds, 0, 0);
    }
}

void Animator::CrossFadeNormalized(std::string_view state, float duration, float offset, float progress) {
    if (const NamedState* found = FindState(state)) {
        // The duration is in laps of what plays now, so it is worked out before Enter changes the
        // state: 0.25 of a 2 second clip is 0.5 seconds. With no state the length is 0 and the
        // change is immediate.
        Enter(*found, duration * LengthOf(CurrentShares()), offset, progress);
    }
}

bool Animator::HasState(std::string_view state) const {
    return Controller && Controller->States.contains(state);
}

std::string_view Animator::StateName() const {
    if (state_) {
        return state_->first;
    }
    return Controller ? std::string_view(Controller->Default) : std::string_view();
}

bool Animator::HasParameter(std::string_view name) const {
    return Controller && Controller->Parameters.contains(name);
}

std::pair<std::string, float>* Animator::FindValue(std::string_view name) {
    const auto found = std::ranges::find(values_, name, &std::pair<std::string, float>::first);
    return found == values_.end() ? nullptr : &*found;
}

const std::pair<std::string, float>* Animator::FindValue(std::string_view name) const {
    const auto found = std::ranges::find(values_, name, &std::pair<std::string, float>::first);
    return found == values_.end() ? nullptr : &*found;
}

float Animator::GetFloat(std::string_view name) const {
    if (const auto* found = FindValue(name)) {
        return found->second;
    }
    return HasParameter(name) ? Controller->Parameters.find(name)->second : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    // An infinite or NaN value would spread through the blend weights into the pose.
    if (!std::isfinite(value)) {
        return;
    }
    if (auto* found = FindValue(name)) {
        stale_ |= std::exchange(found->second, value) != value;
    } else if (HasParameter(name)) {
        values_.emplace_back(name, value);
        stale_ = true;
    }
}

SceneObject* Animator::GetBone(HumanBone bone) const {
    const std::string_view name = EnumName(bone);
    if (!IsHuman || name.empty()) {
        return nullptr;
    }
    const auto renamed = Bones.find(name);
    return Object()->FindInTree(renamed == Bones.end() ? name : renamed->second);
}

void Animator::Rebind() {
    state_ = nullptr;
    values_.clear();
    BeginFade(0, 0);
    // This restores the rest values and drops the bindings. The next tick enters the default
    // state, if there is one, and binds afresh.
    pose_.Clear();
}

int Animator::BeginOverride(std::shared_ptr<const AnimationClip> clip, float time, float fadeSeconds) {
    override_ = {std::move(clip), time, time};
    BeginFade(fadeSeconds, 0);
    // Once override 2 has begun, the holder of number 1 can no longer move or end it.
    return ++overrideTurn_;
}

void Animator::SetOverrideTime(int turn, float time) {
    if (turn == overrideTurn_) {
        override_.Time = time;
    }
}

void Animator::EndOverride(int turn, float fadeSeconds) {
    // The exchange empties the override within the test, so ending the same turn twice starts just
    // one fade.
    if (turn == overrideTurn_ && std::exchange(override_, {}).Clip) {
        BeginFade(fadeSeconds, 0);
    }
}

void Animator::Tick() {
    // Entering the default here leaves a state alone that was chosen before the first tick.
    if (!state_ && Controller && !Controller->Default.empty()) {
        Play(Controller->Default);
    }
    const float seconds = GameTime::Delta() * std::max(Speed, 0.0f);
    // Taken before the progress moves, so that the tick which completes the fade still writes the
    // final pose. While fading, fadeSeconds_ is above 0, since BeginFade sets the progress to 1
    // otherwise.
    const bool fading = fadeProgress_ < 1;
    if (fading) {
        fadeProgress_ += seconds / fadeSeconds_;
    }

    const Shares shares = CurrentShares();
    const float phaseBefore = phase_;
    AdvancePhase(shares, seconds);

    std::vector<std::string> events;
    // The exchange stands first so that the flag is cleared whichever condition holds. If none
    // does, the scene is not touched.
    if (std::exchange(stale_, false) || fading || override_.Clip || phase_ != phaseBefore) {
        Compose(shares, phaseBefore, events);
        pose_.Write(fadeProgress_);
    }
    // This follows the composing, so that the end of the lap is shown, and its events found,
    // before the head wraps or the next state begins.
    if (state_ && phase_ >= 1) {
        FinishLap(shares);
    }
    // Sent last and from a local list, because a receiver may change the state or destroy this
    // animator.
    for (const std::string& event : events) {
        if (IsAlive()) {
            Object()->Send(event);
        }
    }
}

void Animator::OnEnable() {
    GetService<Animators>().Add(this);
}

void Animator::OnDisable() {
    GetService<Animators>().Remove(this);
    // Disabling the component alone keeps the state and its head. With the object inactive they
    // are dropped, and the default state starts over later.
    if (!Object()->IsActive()) {
        state_ = nullptr;
        BeginFade(0, 0);
    }
}

const Animator::NamedState* Animator::FindState(std::string_view name) {
    if (HasState(name)) {
        return &*Controller->States.find(name);
    }
    // The insertion succeeds only for a new name, so a missing state is logged once per animator.
    if (Controller && reportedStates_.emplace(name).second) {
        Log::Error(Format("The animator of \"{0}\" has no state \"{1}\".", Object()->Name, name));
    }
    return nullptr;
}

void Animator::Enter(const NamedState& state, float fadeSeconds, float offset, float progress) {
    // The pointer shares ownership of the controller while pointing at the state inside it, so the
    // state outlives a change of Controller.
    state_ = std::shared_ptr<const NamedState>(Controller, &state);
    phase_ = offset;
    // Behind an override the change is not seen, and must not disturb the override's own fade.
    if (!override_.Clip) {
        BeginFade(fadeSeconds, progress);
    }
}

void Animator::BeginFade(float seconds, float progress) {
    // Hold comes first, to catch the pose as last written. A fade of 0 seconds counts as finished
    // and shows the new pose at once.
    pose_.Hold();
    fadeSeconds_ = seconds;
    fadeProgress_ = seconds > 0 ? progress : 1;
    stale_ = true;
}

Animator::Shares Animator::CurrentShares() const {
    if (!state_) {
        return {};
    }
    const AnimatorState& state = state_->second;
    if (state.Blend.empty()) {
        return {Share{state.Clip, 1}};
    }
    const float value = GetFloat(state.BlendBy);
    // The search needs the blend clips in order of At; values outside their range use the nearest
    // end alone. Between points at 0 and 4, a value of 1 gives weights of 0.75 and 0.25.
    const auto above = std::ranges::upper_bound(state.Blend, value, {}, &BlendClip::At);
    if (above == state.Blend.begin()) {
        return {Share{above->Clip, 1}};
    }
    const BlendClip& below = above[-1];
    if (above == state.Blend.end()) {
        return {Share{below.Clip, 1}};
    }
    const float weight = (value - below.At) / (above->At - below.At);
    return {Share{below.Clip, 1 - weight}, Share{above->Clip, weight}};
}

float Animator::LengthOf(const Shares& shares) {
    // Mixing paces rather than lengths keeps a long idle from dragging the walk beside it.
    float lapsPerSecond = 0;
    for (const auto& [clip, weight] : shares) {
        const float duration = clip ? clip->Duration() : 0;
        // Clips of 1 and 2 seconds at half weight each make 0.5 + 0.25 = 0.75 laps per second, so
        // a lap takes about 1.33 seconds. A missing or empty clip adds nothing.
        lapsPerSecond += duration > 0 ? weight / duration : 0;
    }
    return lapsPerSecond > 0 ? 1 / lapsPerSecond : 0;
}

bool Animator::Loops(const Shares& shares) {
    return shares[0].Clip && shares[0].Clip->Loop;
}

void Animator::AdvancePhase(const Shares& shares, float seconds) {
    if (!state_) {
        return;
    }
    const AnimatorState& state = state_->second;
    if (!state.TimeFrom.empty()) {
        // Here the parameter is the head itself, and elapsed time and speed play no part.
        phase_ = Math::Clamp01(GetFloat(state.TimeFrom));
        return;
    }
    float speed = std::max(state.Speed, 0.0f);
    if (!state.Blend.empty() && state.Blend.back().At > 0) {
        // Past the last blend point the clips play faster instead: with that point at 4, a value
        // of 6 gives 1.5 times the speed. The floor of 1 keeps lower values at normal pace.
        speed *= std::max(GetFloat(state.BlendBy) / state.Blend.back().At, 1.0f);
    }
    const float length = LengthOf(shares);
    // A state without length counts as finished at once, so that its follower can start.
    phase_ = length > 0 ? phase_ + seconds * speed / length : 1;
    if (!Loops(shares)) {
        phase_ = std::min(phase_, 1.0f);
    }
}

void Animator::Compose(const Shares& shares, float phaseBefore, std::vector<std::string>& events) {
    pose_.Reset();
    if (override_.Clip) {
        // The exchange hands over the time shown last and stores the new one, so events are
        // counted from one shown time to the next. The state's own events stay silent meanwhile.
        Show(override_.Clip, std::exchange(override_.ShownTime, override_.Time), override_.Time, 1, events);
        return;
    }
    float total = 0;
    for (const auto& [clip, weight] : shares) {
        if (clip && weight > 0) {
            const float duration = clip->Duration();
            total += weight;
            // Dividing by the running total makes the first clip replace the pose and later ones
            // move it by their share: weights 0.75 and 0.25 become 1 and then 0.25.
            Show(clip, phaseBefore * duration, phase_ * duration, weight / total, events);
        }
    }
}

void Animator::Show(const std::shared_ptr<const AnimationClip>& clip, float from, float to, float weight,
                    std::vector<std::string>& events) {
    const float duration = clip->Duration();
    // Only the sampling time is wrapped, 2.5 to 0.5 in a 2 second loop. The event test needs the
    // unwrapped times to notice the end of a lap.
    pose_.Mix(*Object(), clip, clip->Loop && duration > 0 ? std::fmod(to, duration) : std::min(to, duration), weight);
    for (const AnimationEvent& event : clip->Events) {
        // Blended clips keep step, so their footfalls come together: one is enough.
        if (Passed(*clip, duration, event.Time, from, to) && std::ranges::find(events, event.Name) == events.end()) {
            events.push_back(event.Name);
        }
    }
}

void Animator::FinishLap(const Shares& shares) {
    const AnimatorState& state = state_->second;
    if (!state.Next.empty()) {
        CrossFade(state.Next, state.NextFade);
    } else if (Loops(shares) && state.TimeFrom.empty()) {
        // The fraction is kept, 1.25 becoming 0.25, so that a loop loses no time. A state that
        // neither loops nor has a follower stays at its end.
        phase_ -= std::floor(phase_);
    }
}

} // namespace Valdrenne::Engine

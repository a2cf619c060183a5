#pragma once

#include "engine/animation/AnimatedPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/HumanBone.h"
#include "engine/scene/Component.h"

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Valdrenne::Engine {

/// Plays the states of a controller on its object and the objects below, on game time.
///
/// Disabling it pauses it. Deactivating its object also returns it to the default state. A fade starts from the pose
/// on show, so any fade can be cut short by another without a jump. An unknown state is logged once and ignored.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    std::shared_ptr<AnimatorController> Controller; ///< Call `Rebind` after replacing it.
    float Speed = 1;
    bool IsHuman = false;
    /// The objects that stand for humanoid bones, where they are not named as in `HumanBone`.
    std::map<std::string, std::string, std::less<>> Bones;

    /// Plays a state from its start, also when it is the current one.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    /// A fade that lasts the share `duration` of the current state's length, of which the share `progress` is taken
    /// as over already. The new state starts at the share `offset` of its own length.
    void CrossFadeNormalized(std::string_view state, float duration, float offset, float progress);

    bool HasState(std::string_view state) const;
    /// Empty when there is none.
    std::string_view StateName() const;

    bool HasParameter(std::string_view name) const;
    /// 0 for an unknown parameter.
    float GetFloat(std::string_view name) const;
    /// An unknown parameter is ignored.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

    /// Null unless `IsHuman` is set and the bone is there.
    SceneObject* GetBone(HumanBone bone) const;

    /// Returns to the rest pose, the default state and the first parameter values, and looks for its targets anew.
    void Rebind();

    /// Shows a clip in place of the current state, whose time runs on unseen. The caller moves the clip's time.
    /// Gives the turn that the other two take; they do nothing once a later turn has begun.
    int BeginOverride(std::shared_ptr<const AnimationClip> clip, float time, float fadeSeconds);
    void SetOverrideTime(int turn, float time);
    void EndOverride(int turn, float fadeSeconds);

    void Tick();

private:
    using NamedState = decltype(AnimatorController::States)::value_type;

    /// A clip's part in the current state.
    struct Share {
        std::shared_ptr<const AnimationClip> Clip;
        float Weight = 0;
    };
    using Shares = std::array<Share, 2>;

    struct Override {
        std::shared_ptr<const AnimationClip> Clip;
        float Time = 0;
        float ShownTime = 0; ///< Events before this time have been sent.
    };

    void OnEnable() override;
    void OnDisable() override;

    const NamedState* FindState(std::string_view name);
    void Enter(const NamedState& state, float fadeSeconds, float offset, float progress);
    void BeginFade(float seconds, float progress);
    Shares CurrentShares() const;
    static float LengthOf(const Shares& shares);
    static bool Loops(const Shares& shares);
    void AdvancePhase(const Shares& shares, float seconds);
    /// Builds this frame's pose, and lists the events that were passed on the way to it.
    void Compose(const Shares& shares, float phaseBefore, std::vector<std::string>& events);
    void Show(const std::shared_ptr<const AnimationClip>& clip, float from, float to, float weight,
              std::vector<std::string>& events);
    void FinishLap(const Shares& shares);

    AnimatedPose pose_;
    std::shared_ptr<const NamedState> state_; ///< Shares ownership of its controller.
    float phase_ = 0;                         ///< Lengths of the current state that have been played.
    Override override_;
    int overrideTurn_ = 0;
    float fadeProgress_ = 1;
    float fadeSeconds_ = 0;
    bool stale_ = true; ///< The pose on show is not that of the current source.
    /// The parameters set so far, in the order in which they were first set: a few, read every frame, so side by side.
    std::vector<std::pair<std::string, float>> values_;

    std::pair<std::string, float>* FindValue(std::string_view name);
    const std::pair<std::string, float>* FindValue(std::string_view name) const;
    std::set<std::string, std::less<>> reportedStates_;
};

} // namespace Valdrenne::Engine

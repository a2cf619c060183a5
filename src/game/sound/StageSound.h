#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
} // namespace Valdrenne::Engine

namespace Valdrenne::Game {

/// A sound at a place in the stage. Its object removes itself when the sound is over.
class StageSound final : public Component {
public:
    Ref<AudioSource> Source;
    Ref<SceneObject> Target;         ///< Followed, while it exists.
    std::shared_ptr<AudioClip> Clip; ///< Played instead of the source's own.

    // Names are those of templates in "Sound/Stage". Each gives the sound's object, or null if it made none.
    static SceneObject* Play(std::string_view name, Vector3 position, float volume);
    static SceneObject* Play(std::string_view name, SceneObject* target, float volume);
    /// Plays on a copy of `target`, which should carry little more than an audio source.
    static SceneObject* Play(const std::shared_ptr<AudioClip>& clip, SceneObject* target, float volume);

    // These play on the caller's source, and so make no object.
    static SceneObject* Play(std::string_view name, AudioSource* source, float volume);
    static SceneObject* Play(const std::shared_ptr<AudioClip>& clip, AudioSource* source, float volume);

    static std::shared_ptr<AudioMixerGroup> GetOutputAudio(std::string_view name);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace Valdrenne::Game

/*
 * Plays stage sounds, either on an object of their own or as a one-shot on the caller's source.
 * For the first kind, a template or the target is copied and MakeSound equips the copy;
 * OnFirstFrame then starts the source, and OnFrame follows the target and destroys the object once
 * the source is silent. Target and Clip can be set after the component is added because nothing
 * uses them before the first frame.
 */
#include "game/sound/StageSound.h"

#include "base/Format.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/client/Client.h"

namespace Valdrenne::Game {
namespace {

std::shared_ptr<const Template> LoadSound(std::string_view name) {
    return Client::LoadAsset<Template>("Sound/Stage", name);
}

/// Turns a fresh copy into a sound of the stage.
StageSound* MakeSound(SceneObject& object, std::string_view name, float volume) {
    object.Name = Format("StageSound_{0}", name);
    auto* source = object.GetComponent<AudioSource>();
    if (!source) {
        source = object.AddComponent<AudioSource>();
    }
    source->Volume = volume;
    source->Output = StageSound::GetOutputAudio("Stage");
    // Added after the source, because OnCreate looks for it just once and OnFirstFrame plays
    // nothing without it.
    return object.AddComponent<StageSound>();
}

} // namespace

SceneObject* StageSound::Play(std::string_view name, Vector3 position, float volume) {
    SceneObject* object = Instantiate(LoadSound(name), position, Quaternion());
    if (object) {
        MakeSound(*object, name, volume);
    }
    return object;
}

// Starts at the target's position, and OnFrame keeps it there. A null target gives no sound.
SceneObject* StageSound::Play(std::string_view name, SceneObject* target, float volume) {
    SceneObject* object = target ? Play(name, target->Position(), volume) : nullptr;
    if (object) {
        object->GetComponent<StageSound>()->Target = target;
    }
    return object;
}

SceneObject* StageSound::Play(const std::shared_ptr<AudioClip>& clip, SceneObject* target, float volume) {
    if (!clip || !target) {
        return nullptr;
    }
    SceneObject* object = Instantiate(target, target->Position(), target->Rotation());
    StageSound* sound = MakeSound(*object, clip->Name(), volume);
    sound->Target = target;
    sound->Clip = clip;
    return object;
}

// The template is read but not copied: its root's source supplies the clip, while the volume comes
// from the caller. If that source is disabled, nothing plays.
SceneObject* StageSound::Play(std::string_view name, AudioSource* source, float volume) {
    const std::shared_ptr<const Template> original = LoadSound(name);
    const auto* authored = original ? original->Root()->GetComponent<AudioSource>() : nullptr;
    return authored && authored->IsEnabled() ? Play(authored->Clip, source, volume) : nullptr;
}

SceneObject* StageSound::Play(const std::shared_ptr<AudioClip>& clip, AudioSource* source, float volume) {
    if (clip && source && source->IsEnabled()) {
        source->PlayOneShot(clip, volume);
    }
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> StageSound::GetOutputAudio(std::string_view name) {
    return Client::Instance ? Client::Instance->GetOutputAudio(name) : nullptr;
}

void StageSound::OnCreate() {
    if (!Source) {
        Source = Object()->GetComponent<AudioSource>();
    }
}

void StageSound::OnFirstFrame() {
    if (!Source) {
        return;
    }
    if (Clip) {
        Source->Clip = Clip;
    }
    Source->Play();
}

void StageSound::OnFrame() {
    // If the target goes first, the sound finishes at the last place it had.
    if (Target) {
        Object()->SetPosition(Target->Position());
    }
    // OnFirstFrame has to start the source before this test runs, or the object would be removed
    // unheard.
    if (!Source || !Source->IsPlaying()) {
        Destroy(Object());
    }
}

} // namespace Valdrenne::Game

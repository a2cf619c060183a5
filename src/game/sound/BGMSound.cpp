/*
 * Plays music as scene objects copied from templates, each with a component that scales its audio
 * source's volume over time. Play makes the object and starts its fade-in; a fade is a routine
 * that takes one step per frame and can destroy the object at its end. OnCreate and OnDestroyed
 * maintain the shared list BGMSounds, through which FadeOutAll and StopAll reach the music.
 */
#include "game/sound/BGMSound.h"

#include "base/Format.h"
#include "engine/audio/AudioSource.h"
#include "game/client/Client.h"

namespace Valdrenne::Game {

SceneObject* BGMSound::Play(std::string_view name, float fadeTime) {
    SceneObject* object = Instantiate(Client::LoadAsset<Template>("Sound/BGM", name));
    if (object) {
        object->Name = Format("BGMSound_{0}", name);
        object->AddComponent<BGMSound>()->Fade(true, fadeTime, false);
    }
    return object;
}

void BGMSound::FadeOutAll(float time) {
    for (BGMSound* sound : BGMSounds) {
        sound->Fade(false, time, true);
    }
}

void BGMSound::Fade(SceneObject* object, bool fadeIn, float time, bool destroy) {
    if (BGMSound* sound = object ? object->GetComponent<BGMSound>() : nullptr) {
        sound->Fade(fadeIn, time, destroy);
    }
}

void BGMSound::Stop(SceneObject* object) {
    Destroy(object);
}

void BGMSound::StopAll() {
    for (const BGMSound* sound : BGMSounds) {
        Stop(sound->Object());
    }
}

void BGMSound::Fade(bool fadeIn, float time, bool destroy) {
    StartRoutine(FadeProc(fadeIn, time, destroy));
}

// With a Volume of 0.8 and a time of 2, progress after 0.5 seconds is 0.25, which sets 0.2 when
// fading in and 0.6 when fading out.
Routine BGMSound::FadeProc(bool fadeIn, float time, bool destroy) {
    const auto setProgress = [this, fadeIn](float progress) {
        if (Source) {
            Source->Volume = Volume * (fadeIn ? progress : 1 - progress);
        }
    };
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += GameTime::Delta();
        setProgress(Math::Clamp01(elapsed / time));
        co_await NextFrame();
    }
    // With a time of 0 the loop is skipped, and this alone sets the final volume.
    setProgress(1);
    if (destroy) {
        Destroy(Object());
    }
}

void BGMSound::OnCreate() {
    Source = Object()->GetComponent<AudioSource>();
    // Read before a fade writes to the source, or the music would keep a reduced volume as its
    // full one.
    Volume = Source ? Source->Volume : 0;
    BGMSounds.emplace_back(this);
}

void BGMSound::OnFirstFrame() {
    Scene::KeepAcrossScenes(Object());
}

void BGMSound::OnDestroyed() {
    // The loops over the list use its entries without a check, so a component has to leave it when
    // it goes.
    std::erase(BGMSounds, this);
}

} // namespace Valdrenne::Game

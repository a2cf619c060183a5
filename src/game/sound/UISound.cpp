/*
 * Plays interface sounds on copies of templates, each with a component that finds the copy's audio
 * source and destroys the object once that source is not playing. Nothing here starts the source,
 * so the template has to play by itself.
 */
#include "game/sound/UISound.h"

#include "base/Format.h"
#include "engine/audio/AudioSource.h"
#include "game/client/Client.h"

namespace Valdrenne::Game {

void UISound::Play(std::string_view name) {
    if (SceneObject* object = Instantiate(Client::LoadAsset<Template>("Sound/UI", name))) {
        object->Name = Format("UISound_{0}", name);
        object->AddComponent<UISound>();
        Scene::KeepAcrossScenes(object);
    }
}

void UISound::OnCreate() {
    Source = Object()->GetComponent<AudioSource>();
}

void UISound::OnFrame() {
    if (!Source || !Source->IsPlaying()) {
        Destroy(Object());
    }
}

} // namespace Valdrenne::Game

/*
 * Reads a recipe from JSON, mixes it and its further takes into WAV files, and writes the template
 * that plays the clip.
 */
#include "bake/sound/SoundStep.h"

#include "bake/sound/Mixdown.h"
#include "base/Format.h"

namespace Valdrenne::Bake {

void BakeSound(Job& job) {
    Recipe recipe;
    JsonReader reader(JsonReader::Mode::Strict);
    const Json json = Json::Parse(job.Read(job.Subject()));
    reader.Guard([&] { TypeOf<Recipe>().Read(&recipe, json, reader); });

    const std::filesystem::path name = std::filesystem::path(job.Key()).lexically_relative("Sound");
    const std::string clip = "Audio/" + name.string();
    // The clip's name also seeds the randomness, so renaming a recipe changes its noise.
    job.Write(clip + ".wav", EncodeWav(MixDown(recipe, clip, 0)));
    for (int take = 1; take <= recipe.Takes; ++take) {
        // Take 1 of "Audio/Stage/Hit" is written to "Audio/Stage/Hit1.wav".
        job.Write(Format("{0}{1}.wav", clip, take), EncodeWav(MixDown(recipe, clip, take)));
    }

    Json source;
    source.Set("Clip", clip);
    source.Set("Loop", recipe.Loop > 0);
    Json components;
    components.Set("AudioSource", source);
    Json sound;
    // Only the first folder counts: "Stage/Door/Hit" also uses "Audio/StageSource".
    sound.Set("Template", Format("Audio/{0}Source", name.begin()->string()));
    sound.Set("Name", name.filename().string());
    sound.Set("Components", components);
    job.Write(job.Subject(), sound.ToText());
}

} // namespace Valdrenne::Bake

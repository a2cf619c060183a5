/*
 * Lists the members of the recipe types under their names, so that a recipe can be read from JSON
 * without code for each type. A recipe holds layers, a room and perhaps a score, which in turn
 * holds tracks; each of these types describes only its own members. A new member needs a line here
 * as well as its declaration.
 */
#include "bake/sound/Recipe.h"

namespace Valdrenne::Bake {

void Wobble::Describe(TypeBuilder<Wobble>& type) {
    type.Field("Rate", &Wobble::Rate);
    type.Field("Depth", &Wobble::Depth);
}

void Layer::Describe(TypeBuilder<Layer>& type) {
    type.Field("Wave", &Layer::Wave);
    type.Field("Pitch", &Layer::Pitch);
    type.Field("Partials", &Layer::Partials);
    type.Field("Vibrato", &Layer::Vibrato);
    type.Field("Rasp", &Layer::Rasp);
    type.Field("Drive", &Layer::Drive);
    type.Field("LowPass", &Layer::LowPass);
    type.Field("HighPass", &Layer::HighPass);
    type.Field("BandPass", &Layer::BandPass);
    type.Field("Formants", &Layer::Formants);
    type.Field("Q", &Layer::Q);
    type.Field("Length", &Layer::Length);
    type.Field("Attack", &Layer::Attack);
    type.Field("Decay", &Layer::Decay);
    type.Field("Tremolo", &Layer::Tremolo);
    type.Field("Gain", &Layer::Gain);
    type.Field("At", &Layer::At);
    type.Field("Notes", &Layer::Notes);
    type.Field("Scatter", &Layer::Scatter);
    type.Field("Spread", &Layer::Spread);
    type.Field("Fade", &Layer::Fade);
}

void Track::Describe(TypeBuilder<Track>& type) {
    type.Field("Name", &Track::Name);
    type.Field("Program", &Track::Program);
    type.Field("Drums", &Track::Drums);
    type.Field("Volume", &Track::Volume);
    type.Field("Pan", &Track::Pan);
    type.Field("Ring", &Track::Ring);
    // Lines of text for ReadNotes, unlike the `Notes` of a layer, which are numbers of semitones.
    type.Field("Notes", &Track::Notes);
}

void Score::Describe(TypeBuilder<Score>& type) {
    type.Field("Tempo", &Score::Tempo);
    type.Field("BeatsPerBar", &Score::BeatsPerBar);
    // The keys lack the dollar sign: a track that writes "$riff" looks up "riff".
    type.Field("Phrases", &Score::Phrases);
    type.Field("Tracks", &Score::Tracks);
}

void Room::Describe(TypeBuilder<Room>& type) {
    type.Field("Mix", &Room::Mix);
    type.Field("Time", &Room::Time);
}

void Recipe::Describe(TypeBuilder<Recipe>& type) {
    type.Field("Loudness", &Recipe::Loudness);
    type.Field("Takes", &Recipe::Takes);
    type.Field("Stereo", &Recipe::Stereo);
    type.Field("Loop", &Recipe::Loop);
    type.Field("Reverb", &Recipe::Reverb);
    type.Field("Layers", &Recipe::Layers);
    // Optional, so a recipe can consist of layers alone.
    type.Field("Music", &Recipe::Music);
}

} // namespace Valdrenne::Bake

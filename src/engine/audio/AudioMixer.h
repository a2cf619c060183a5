#pragma once

#include "engine/assets/Asset.h"

namespace Valdrenne::Engine {

/// A fader that sources play through. It is a part of its mixer: "Audio/Mixer#Stage".
class AudioMixerGroup final : public Asset {
public:
    explicit AudioMixerGroup(std::shared_ptr<const AudioMixerGroup> parent) : parent_(std::move(parent)) {}

    /// The factor on the amplitude, that of the groups above included.
    float Gain() const;

    float Decibels = 0;

private:
    std::shared_ptr<const AudioMixerGroup> parent_;
};

/// A tree of groups whose levels the game sets by name. The levels last as long as something holds the mixer.
class AudioMixer final : public Asset {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        std::string Name;
        std::string Parent;    ///< An earlier group, or empty.
        std::string Parameter; ///< The name under which its level is exposed, or empty.
    };

    static void Describe(TypeBuilder<AudioMixer>& type);

    /// Null when there is none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    /// Sets an exposed level, also for what is already playing. False when there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    void OnLoaded() override;

private:
    std::shared_ptr<AudioMixerGroup> FindExposed(std::string_view parameter) const;

    std::vector<Entry> groups_;
};

} // namespace Valdrenne::Engine

/*
 * Builds a tree of volume groups from a list and gives access to their levels. `OnLoaded` turns
 * each entry into a part of the mixer, and `FindExposed` leads from a parameter to its entry and
 * on to the group. Gains are worked out on each call, so a new level counts from the next one.
 */
#include "engine/audio/AudioMixer.h"

#include "base/Format.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Engine {

// Decibels add up along the tree, so factors multiply: -20 under a parent at -20 gives 0.1 * 0.1 =
// 0.01.
float AudioMixerGroup::Gain() const {
    return std::pow(10.0f, Decibels / 20) * (parent_ ? parent_->Gain() : 1);
}

void AudioMixer::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("Name", &Entry::Name);
    type.Field("Parent", &Entry::Parent);
    type.Field("Parameter", &Entry::Parameter);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("Groups", &AudioMixer::groups_);
}

void AudioMixer::OnLoaded() {
    for (const Entry& entry : groups_) {
        // Only groups added so far can be found. A parent listed later is therefore refused, which
        // also rules out cycles, and a repeated name is caught below.
        const std::shared_ptr<AudioMixerGroup> parent = FindGroup(entry.Parent);
        if (entry.Name.empty() || FindGroup(entry.Name) || (!parent && !entry.Parent.empty())) {
            throw JsonError(Format("Groups: \"{0}\" needs a name of its own and must follow its parent", entry.Name));
        }
        AddPart(entry.Name, std::make_shared<AudioMixerGroup>(parent));
    }
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    return std::dynamic_pointer_cast<AudioMixerGroup>(FindPart(name));
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const std::shared_ptr<AudioMixerGroup> group = FindExposed(parameter);
    if (group) {
        group->Decibels = decibels;
    }
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const std::shared_ptr<AudioMixerGroup> group = FindExposed(parameter);
    return group ? std::optional(group->Decibels) : std::nullopt;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindExposed(std::string_view parameter) const {
    const auto entry = std::ranges::find(groups_, parameter, &Entry::Parameter);
    // An empty name must not be looked up, as it would match the first group without a parameter.
    return parameter.empty() || entry == groups_.end() ? nullptr : FindGroup(entry->Name);
}

} // namespace Valdrenne::Engine

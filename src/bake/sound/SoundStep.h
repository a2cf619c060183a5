#pragma once

#include "bake/core/Job.h"

namespace Valdrenne::Bake {

/// Turns the recipe "Sound/Stage/Hit" into the clip "Audio/Stage/Hit", its takes, and the template "Sound/Stage/Hit":
/// a copy of the folder's "Audio/StageSource" that plays the clip.
void BakeSound(Job& job);

} // namespace Valdrenne::Bake

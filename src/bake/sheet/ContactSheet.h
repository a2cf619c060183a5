#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Valdrenne::Bake {

struct SheetRequest {
    /// A model or any other template. "Model/Hero01#Run" also names a clip, and a closing "*" stands for every
    /// template whose key starts that way.
    std::string Subject;
    /// Clips to play on it: keys, or bare names of the subject's own clips.
    std::vector<std::string> Clips;
    /// Templates to hang under its objects, as in "WeaponPoint=Model/Sword01".
    std::vector<std::string> Mounts;
    /// The seconds of each clip to show; evenly spread when empty.
    std::vector<float> Times;
};

/// A picture to judge art by: one template from several sides, clips as film strips, or many templates side by side.
/// Needs a runtime with a GL context and the assets mounted. Throws for whatever is missing.
Engine::Bitmap DrawContactSheet(SheetRequest request);

/// Draws a sheet from a folder of baked assets into a PNG file, with a window and a runtime of its own.
void WriteContactSheet(const SheetRequest& request, const std::filesystem::path& assets,
                       const std::filesystem::path& file);

} // namespace Valdrenne::Bake

#pragma once

#include "bake/core/Job.h"
#include "engine/render/Camera.h"

namespace Valdrenne::Bake {

/// Makes the camera look straight down on all the floors of the scene, with `margin` metres to spare.
void FitAboveFloors(Engine::Camera& camera, float margin);

/// Draws the pictures for the stage pager that "Map/Pictures.json" lists.
void BakeStagePictures(Job& job);

/// Writes a PNG of a baked map from above. Throws `std::runtime_error` when it cannot.
void WriteMapPlan(const std::filesystem::path& assets, const std::string& map, const std::filesystem::path& file);

} // namespace Valdrenne::Bake

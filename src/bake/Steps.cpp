/*
 * Builds the ordered table of steps that a bake runs. Those with `Sources` share out the content
 * folder in the order of the table, so the narrow patterns stand before `Copy`, whose `*` takes
 * whatever is left: "Model/Hero01.json" goes to `Model`, though `Copy` would match it too. The
 * steps after `Copy` name no sources and work on what earlier stages made.
 */
#include "bake/Steps.h"

#include "bake/core/Workbench.h"
#include "bake/map/MapPicture.h"
#include "bake/map/MapStep.h"
#include "bake/model/ModelStep.h"
#include "bake/sound/SoundStep.h"
#include "bake/steps/AssetCheck.h"
#include "bake/steps/FileSteps.h"
#include "bake/steps/IconStep.h"
#include "bake/steps/TableCheck.h"
#include "game/Types.h"
#include "world/Types.h"

namespace Valdrenne::Bake {

std::vector<Step> ContentSteps() {
    // Both registrations come before the table is returned, so a caller cannot run a step without
    // them, and worker processes forked later inherit them.
    Game::RegisterTypes();
    World::RegisterTypes();

    // A source goes to the first step whose pattern it matches.
    return {
        {.Name = "Sound", .Version = 1, .Sources = "Sound/*/*.json", .Run = BakeSound},
        {.Name = "Model", .Version = 1, .Sources = "Model/*.json", .Run = BakeModel},
        {.Name = "Table", .Version = 2, .Sources = "tables/*.json", .Run = BakeTable},
        {.Name = "Svg", .Version = 1, .Sources = "*.svg", .Run = BakeSvg},
        {.Name = "StagePictures",
         .Version = 1,
         .When = Stage::Picture,
         .Sources = "Map/Pictures.json",
         .Run = BakeStagePictures},
        {.Name = "Icons", .Version = 1, .When = Stage::Picture, .Sources = "Icon/*.json", .Run = BakeModelIcons},
        {.Name = "Copy", .Version = 1, .Sources = "*", .Run = CopySource},

        {.Name = "Map", .Version = 2, .When = Stage::Compose, .Plan = PlanMaps, .Run = BakeMap},
        {.Name = "TableCheck", .Version = 1, .When = Stage::Check, .Fingerprint = ListFiles, .Run = CheckTables},
        {.Name = "AssetCheck",
         .Version = 1,
         .When = Stage::Check,
         .Plan = PlanAssetChecks,
         .Fingerprint = DescribeTypes,
         .Run = CheckAsset},
    };
}

} // namespace Valdrenne::Bake

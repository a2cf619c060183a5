#pragma once

#include "bake/core/Job.h"

namespace Valdrenne::Bake {

void CopySource(Job& job);

/// "tables/X.json" becomes "Table/X.txt", encrypted if the content's configuration says so.
void BakeTable(Job& job);

/// Draws an SVG file to a PNG at two pixels a unit. One whose name starts with an underscore is only there for
/// others to refer to.
void BakeSvg(Job& job);

} // namespace Valdrenne::Bake

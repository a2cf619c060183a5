#pragma once

#include "bake/core/Job.h"

namespace Valdrenne::Bake {

/// Checks that every text is there in every language, and that what the tables name exists.
void CheckTables(Job& job);

} // namespace Valdrenne::Bake

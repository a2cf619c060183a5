#pragma once

#include "bake/core/Job.h"

namespace Valdrenne::Bake {

/// Checks that every text is there in every language, and that what the tables name exists.
void CheckTables(Job& job);

/// The fingerprint of a step that asks which assets exist.
std::string ListFiles(const Catalog& baked);

} // namespace Valdrenne::Bake

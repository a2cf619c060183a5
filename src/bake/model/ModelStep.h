#pragma once

namespace Valdrenne::Bake {

class Job;

/// Turns a source under "Model" into one .glb, or a folder of them. A source whose name starts with an underscore is
/// only there to be included.
void BakeModel(Job& job);

} // namespace Valdrenne::Bake

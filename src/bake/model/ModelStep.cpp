/*
 * Writes a .glb for each model that ReadModelFile returns, catching a JsonError inside the loop so
 * that it is reported against the one model it came from.
 */
#include "bake/model/ModelStep.h"

#include "bake/core/Job.h"
#include "bake/model/Gltf.h"
#include "bake/model/ModelFile.h"

namespace Valdrenne::Bake {

void BakeModel(Job& job) {
    if (job.Subject().find("/_") != std::string::npos) {
        return;
    }
    for (const auto& [key, document] :
         ReadModelFile(job.Key(), [&](const std::string& file) { return job.Read(file); })) {
        try {
            job.Write(key + ".glb", ToGlb(BuildModel(document)));
        } catch (const JsonError& error) {
            // The key goes in front only where it differs from the job's own, to tell which of
            // several models failed.
            job.Fail(key == job.Key() ? error.what() : key + ": " + error.what());
        }
    }
}

} // namespace Valdrenne::Bake

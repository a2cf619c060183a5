/*
 * Ties a job to the engine in both directions. Asset reads go through a mounted source to what the
 * job has baked, and error lines in the log come back as failures of the job.
 */
#include "bake/core/Workbench.h"

#include "base/Format.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"

namespace Valdrenne::Bake {
namespace {

class JobSource final : public Engine::AssetSource {
public:
    explicit JobSource(Job& job) : job_(job) {}

    std::vector<std::string> ListFiles() const override { return job_.Baked().Files; }
    std::optional<std::string> ReadFile(const std::string& file) const override { return job_.ReadBaked(file); }

private:
    // Held by reference, so the job has to outlive every use of the mounted source.
    Job& job_;
};

} // namespace

// errors_ is declared before runtime_, so the listener already works while the runtime is
// constructed and still works while it is destroyed. An error logged at either moment fails the
// job too.
Workbench::Workbench(Job& job, Engine::Runtime::Mode mode)
    : errors_([&job](Log::Level level, std::string_view line) {
          if (level == Log::Level::Error) {
              job.Fail(std::string(line));
          }
      }),
      runtime_(mode) {
    Engine::Assets::Mount(std::make_shared<JobSource>(job));
}

std::string DescribeTypes(const Catalog& /*baked*/) {
    std::string text;
    for (const TypeInfo* type : RegisteredTypes()) {
        text += '\n' + type->Name();
        for (const FieldInfo& field : type->Fields()) {
            text += Format(" {0}:{1}", field.Name, field.Ops->Type.name());
        }
        for (const MethodInfo& method : type->Methods()) {
            text += Format(" {0}()", method.Name);
        }
        for (const PropertyInfo& property : type->Properties()) {
            text += Format(" {0}", property.Name);
        }
    }
    return text;
}

} // namespace Valdrenne::Bake

#include "engine/render/RenderTypes.h"

#include "engine/assets/Assets.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Service.h"

namespace Valdrenne::Engine {
namespace {

std::shared_ptr<Asset> LoadTexture(const AssetFile& file) {
    std::optional<Bitmap> pixels = Bitmap::Decode(file.Bytes);
    if (!pixels) {
        throw std::runtime_error("the picture is corrupt or too large");
    }
    return std::make_shared<Texture>(std::move(*pixels), true);
}

/// Keeps shaders from being released with a scene. Compiling one again stalls a frame, and the software driver does
/// not give back all that it took the first time.
struct LoadedShaders final : Service {
    std::vector<std::shared_ptr<Shader>> Shaders;
};

std::shared_ptr<Asset> LoadShader(const AssetFile& file) {
    return GetService<LoadedShaders>().Shaders.emplace_back(Shader::Parse(file.Bytes));
}

} // namespace

void RegisterRenderTypes() {
    Assets::RegisterLoader(".png", LoadTexture);
    Assets::RegisterLoader(".shader", LoadShader);
    RegisterAsset<Material>();
    RegisterComponent<Atmosphere>();
    RegisterComponent<Camera>();
    RegisterComponent<Light>();
    RegisterComponent<MeshRenderer>();
    RegisterComponent<ParticleSystem>();
    RegisterComponent<SkinnedMeshRenderer>();
}

} // namespace Valdrenne::Engine

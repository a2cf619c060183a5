/*
 * Adds the engine's file loaders, components, data assets and timeline tracks to their registries,
 * roughly grouped by subsystem. Loaders are keyed by file extension, the others by their C++ type.
 * Rendering and UI register their own types through one call each at the end.
 */
#include "engine/Types.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TextLoaders.h"
#include "engine/audio/AudioSource.h"
#include "engine/behaviour/BehaviourTreeOwner.h"
#include "engine/input/PlayerInput.h"
#include "engine/model/ModelLoader.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/RenderTypes.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/AudioTrack.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/UiTypes.h"

namespace Valdrenne::Engine {

void RegisterTypes() {
    Assets::RegisterLoader(".json", LoadJsonAsset);
    Assets::RegisterLoader(".txt", LoadTextAsset);
    Assets::RegisterLoader(".glb", LoadModel);

    RegisterComponent<BoxCollider>();
    RegisterComponent<SphereCollider>();
    RegisterComponent<CapsuleCollider>();
    RegisterComponent<MeshCollider>();
    RegisterComponent<CharacterController>();
    // The extension comes from NavMesh itself, so that the loader and other users of the constant
    // cannot drift apart.
    Assets::RegisterLoader(NavMesh::Extension, LoadNavMesh);
    RegisterComponent<NavMeshSurface>();

    Assets::RegisterLoader(".wav", LoadAudioClip);
    RegisterAsset<AudioMixer>();
    RegisterComponent<AudioSource>();
    RegisterComponent<AudioListener>();

    RegisterAsset<ActionMap>();
    RegisterComponent<PlayerInput>();

    RegisterAsset<AnimationClip>();
    RegisterAsset<AnimatorController>();
    RegisterComponent<Animator>();
    RegisterAsset<Timeline>();
    // Tracks are neither components nor assets here: they go into the factory of their common
    // base, TimelineTrack.
    Factory<TimelineTrack>::Add<AnimationTrack>();
    Factory<TimelineTrack>::Add<AudioTrack>();
    RegisterComponent<TimelinePlayer>();
    RegisterAsset<BehaviourTree>();
    RegisterComponent<BehaviourTreeOwner>();
    RegisterRenderTypes();
    RegisterUiTypes();
}

} // namespace Valdrenne::Engine

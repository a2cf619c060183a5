#pragma once

#include "game/actor/chain/ChainBoneCollider.h"

namespace Valdrenne::Game {

/// Lets chains of bones (a cloak, a plume, a tail) swing after the animated pose, by one Verlet step a frame.
class ChainBone final : public Component {
public:
    struct Particle {
        Ref<SceneObject> Transform; ///< The bone.
        int ParentIndex = -1;
        int ChildCount = 0;
        float Damping = 0;
        float Elasticity = 0;
        float Stiffness = 0;
        float Radius = 0;

        Vector3 Position; ///< Simulated, in the world.
        Vector3 PrevPosition;
        Vector3 InitLocalPosition; ///< The rest pose.
        Quaternion InitLocalRotation;
        Vector3 TransformPosition; ///< This frame's animated pose.
        Vector3 TransformLocalPosition;
        Matrix4 TransformLocalToWorldMatrix;

        bool TransformNotNull() const { return static_cast<bool>(Transform); }
    };

    struct ParticleTree {
        Ref<SceneObject> Root;
        Matrix4 RootWorldToLocalMatrix; ///< As it was when the tree was built.
        Vector3 LocalGravity;
        Vector3 RestGravity;             ///< The pull that the rest pose already shows.
        std::vector<Particle> Particles; ///< The root first, and each after its parent.
    };

    static void Describe(TypeBuilder<ChainBone>& type);

    std::vector<Ref<SceneObject>> Roots; ///< Each swings with all its descendants.
    std::vector<Ref<ChainBoneCollider>> Colliders;
    float UpdateRate = 60;   ///< The frame rate at which the values below hold as they stand.
    float Damping = 0.1f;    ///< The share of its speed that a particle loses in a step.
    float Elasticity = 0.1f; ///< The share of the way back to the animated pose that it goes in a step.
    float Stiffness = 0.1f;  ///< 0 lets it stray freely from that pose, 1 not at all.
    float Radius = 0;
    Vector3 Gravity;                ///< Units a step, per step.
    float DistanceToObject = 10000; ///< The *squared* distance from the main camera beyond which it rests.

    float ObjectScale = 1;
    bool DistantDisabled = false;
    int PreUpdateCount = 0; ///< Frames begun since the last step.
    std::vector<ParticleTree> ParticleTrees;
    std::vector<Ref<ChainBoneCollider>> EffectiveColliders;

    /// Restores the rest pose ahead of the animator, so that the swing never adds up.
    void PreUpdate();
    bool IsNeedUpdate() const { return !DistantDisabled; }

    /// Takes over edited values, and rebuilds the trees if the roots have changed.
    void OnFieldChanged() override;

private:
    void OnEnable() override { ResetParticles(); }
    void OnFirstFrame() override { BuildTrees(); }
    void OnFrame() override { PreUpdate(); }
    void OnAfterFrame() override;
    void OnDisable() override { RestoreBones(); }

    std::vector<Ref<SceneObject>> DistinctRoots() const;
    void BuildTrees();
    void UpdateParameters();
    void RestoreBones();
    void ResetParticles();
    void CheckDistance();

    void Prepare();
    void Integrate(ParticleTree& tree, float step) const;
    void Constrain(ParticleTree& tree, float step) const;
};

} // namespace Valdrenne::Game

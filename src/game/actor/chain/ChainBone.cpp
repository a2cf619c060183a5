/*
 * Makes bones swing behind their animated pose, with one particle for each bone. While the main
 * camera is near enough, PreUpdate puts the bones back to the rest pose at the start of a frame,
 * and OnAfterFrame samples whatever pose they have by then, moves the particles by inertia and
 * gravity, constrains them and writes the result to the bones. The particles keep their world
 * positions from frame to frame, and the swing comes from the difference between the last two. The
 * passes rely on parents standing before their children.
 */
#include "game/actor/chain/ChainBone.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace Valdrenne::Game {
namespace {

using Particle = ChainBone::Particle;
using ParticleTree = ChainBone::ParticleTree;

// AppendParticles puts the root in first, so there is an element to skip. The root's ParentIndex
// is -1, so loops that look up a parent must start after it.
std::span<Particle> BelowRoot(ParticleTree& tree) {
    return std::span(tree.Particles).subspan(1);
}

// Adds a bone before its descendants, so one forward pass finds each parent already finished. A
// root with children A and B, where A has a child C, gives root 0, A 1, C 2, B 3 with parents -1,
// 0, 1, 0.
void AppendParticles(ParticleTree& tree, SceneObject* bone, int parentIndex) {
    const int index = static_cast<int>(tree.Particles.size());
    // The recursion may reallocate the vector and invalidate this reference, so all fields are set
    // before the loop, and children receive an index.
    Particle& particle = tree.Particles.emplace_back();
    particle.Transform = bone;
    particle.ParentIndex = parentIndex;
    particle.ChildCount = static_cast<int>(bone->Children().size());
    particle.Position = particle.PrevPosition = bone->Position();
    particle.InitLocalPosition = bone->LocalPosition();
    particle.InitLocalRotation = bone->LocalRotation();
    for (SceneObject* child : bone->Children()) {
        AppendParticles(tree, child, index);
    }
}

// The target hangs from the parent's simulated position but uses its animated rotation and scale,
// so a swinging parent carries its children's targets along.
void PullToPose(Particle& particle, const Particle& parent, float restLength, float step) {
    const Vector3 rest =
        parent.Position + parent.TransformLocalToWorldMatrix.TransformVector(particle.TransformLocalPosition);
    particle.Position += (rest - particle.Position) * (particle.Elasticity * step);
    if (particle.Stiffness > 0) {
        // With a rest length of 0.5 and a Stiffness of 0.1 a particle may stray 2 * 0.5 * 0.9 =
        // 0.9; with a Stiffness of 1 the limit is 0. Whatever exceeds the limit is above 0, so the
        // division below is defined.
        const float limit = 2 * restLength * (1 - particle.Stiffness);
        const Vector3 back = rest - particle.Position;
        if (const float strayed = back.Length(); strayed > limit) {
            particle.Position += back * ((strayed - limit) / strayed);
        }
    }
}

void PoseBones(ParticleTree& tree) {
    for (const Particle& particle : BelowRoot(tree)) {
        const Particle& parent = tree.Particles[particle.ParentIndex];
        if (!particle.TransformNotNull() || !parent.TransformNotNull()) {
            continue;
        }
        // One turn can aim a bone at a single child, so a bone with several is not turned towards
        // them.
        if (parent.ChildCount <= 1) {
            const Vector3 posed = parent.Transform->TransformDirection(particle.Transform->LocalPosition());
            const Quaternion turn = Quaternion::FromToRotation(posed, particle.Position - parent.Position);
            parent.Transform->SetRotation(turn * parent.Transform->Rotation());
        }
        // Turning the parent has moved this bone too, so its position is written after the turn.
        particle.Transform->SetPosition(particle.Position);
    }
}

} // namespace

void ChainBone::Describe(TypeBuilder<ChainBone>& type) {
    type.Field("Roots", &ChainBone::Roots);
    type.Field("Colliders", &ChainBone::Colliders);
    type.Field("UpdateRate", &ChainBone::UpdateRate);
    type.Field("Damping", &ChainBone::Damping);
    type.Field("Elasticity", &ChainBone::Elasticity);
    type.Field("Stiffness", &ChainBone::Stiffness);
    type.Field("Radius", &ChainBone::Radius);
    type.Field("Gravity", &ChainBone::Gravity);
    type.Field("DistanceToObject", &ChainBone::DistanceToObject);
}

void ChainBone::PreUpdate() {
    if (IsNeedUpdate()) {
        RestoreBones();
    }
    ++PreUpdateCount;
}

void ChainBone::OnFieldChanged() {
    UpdateRate = std::max(UpdateRate, 0.0f);
    Damping = Math::Clamp01(Damping);
    Elasticity = Math::Clamp01(Elasticity);
    Stiffness = Math::Clamp01(Stiffness);
    Radius = std::max(Radius, 0.0f);
    // Null and repeated roots don't count as a change, but a new order does.
    if (std::ranges::equal(DistinctRoots(), ParticleTrees, std::equal_to{}, {}, &ParticleTree::Root)) {
        UpdateParameters();
    } else {
        // BuildTrees records the present local pose as the rest pose, so the swing has to be taken
        // out first.
        RestoreBones();
        BuildTrees();
    }
}

void ChainBone::OnAfterFrame() {
    // Without a PreUpdate since the last step the bones may still show the last swing, which would
    // then be sampled as if it were animation.
    if (std::exchange(PreUpdateCount, 0) == 0) {
        return;
    }
    CheckDistance();
    if (!IsNeedUpdate()) {
        return;
    }
    Prepare();
    // At an UpdateRate of 60, a frame of 1/60 s gives a step of 1 and one of 1/30 s gives 2.
    const float step = GameTime::Delta() * UpdateRate;
    for (ParticleTree& tree : ParticleTrees) {
        Integrate(tree, step);
        Constrain(tree, step);
    }
    std::ranges::for_each(ParticleTrees, PoseBones);
}

std::vector<Ref<SceneObject>> ChainBone::DistinctRoots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<SceneObject>& root : Roots) {
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    }
    return roots;
}

void ChainBone::BuildTrees() {
    ParticleTrees.clear();
    ObjectScale = std::abs(Object()->LossyScale().x);
    for (SceneObject* root : DistinctRoots()) {
        ParticleTree& tree = ParticleTrees.emplace_back();
        tree.Root = root;
        tree.RootWorldToLocalMatrix = root->WorldToLocal();
        AppendParticles(tree, root, -1);
    }
    UpdateParameters();
}

void ChainBone::UpdateParameters() {
    for (ParticleTree& tree : ParticleTrees) {
        // The root's scale would change the length of the vector, so only its direction is taken
        // from the matrix and the length from Gravity.
        tree.LocalGravity = tree.RootWorldToLocalMatrix.TransformVector(Gravity).Normalized() * Gravity.Length();
        for (Particle& particle : tree.Particles) {
            // The first frame gets here through BuildTrees without passing OnFieldChanged, so the
            // ranges are enforced here too.
            particle.Damping = Math::Clamp01(Damping);
            particle.Elasticity = Math::Clamp01(Elasticity);
            particle.Stiffness = Math::Clamp01(Stiffness);
            particle.Radius = std::max(Radius, 0.0f);
        }
    }
}

void ChainBone::RestoreBones() {
    for (const ParticleTree& tree : ParticleTrees) {
        for (const Particle& particle : tree.Particles) {
            if (particle.TransformNotNull()) {
                particle.Transform->SetLocalPosition(particle.InitLocalPosition);
                particle.Transform->SetLocalRotation(particle.InitLocalRotation);
            }
        }
    }
}

void ChainBone::ResetParticles() {
    for (ParticleTree& tree : ParticleTrees) {
        for (Particle& particle : tree.Particles) {
            if (particle.TransformNotNull()) {
                // Equal positions mean no velocity, so the chain starts at rest instead of being
                // flung from an outdated place.
                particle.Position = particle.PrevPosition = particle.Transform->Position();
            }
        }
    }
}

void ChainBone::CheckDistance() {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    // Both sides are squared: the default of 10000 means 100 units.
    const bool distant = (camera->Object()->Position() - Object()->Position()).LengthSquared() > DistanceToObject;
    if (DistantDisabled && !distant) {
        ResetParticles();
    }
    DistantDisabled = distant;
}

// Must run before the particles move, as the later passes read these samples and not the bones. A
// bone that is gone keeps its last sample.
void ChainBone::Prepare() {
    ObjectScale = std::abs(Object()->LossyScale().x);
    for (ParticleTree& tree : ParticleTrees) {
        if (tree.Root) {
            tree.RestGravity = tree.Root->TransformDirection(tree.LocalGravity);
        }
        for (Particle& particle : tree.Particles) {
            if (particle.TransformNotNull()) {
                particle.TransformPosition = particle.Transform->Position();
                particle.TransformLocalPosition = particle.Transform->LocalPosition();
                particle.TransformLocalToWorldMatrix = particle.Transform->LocalToWorld();
            }
        }
    }
    EffectiveColliders = Colliders;
    std::erase_if(EffectiveColliders, [](const ChainBoneCollider* each) { return !each || !each->IsEnabled(); });
}

void ChainBone::Integrate(ParticleTree& tree, float step) const {
    const Vector3 down = Gravity.Normalized();
    // Only the part of gravity that the rest pose doesn't show already is applied. With a Gravity
    // of length 0.1 and the root turned as it was built, nothing is left; tilted by 60 degrees,
    // 0.05 remains; from 90 degrees on, all of it.
    const Vector3 force = (Gravity - down * std::max(Dot(tree.RestGravity, down), 0.0f)) * (ObjectScale * step);

    Particle& root = tree.Particles.front();
    root.PrevPosition = std::exchange(root.Position, root.TransformPosition);
    for (Particle& particle : BelowRoot(tree)) {
        const Vector3 velocity = particle.Position - particle.PrevPosition;
        particle.PrevPosition = particle.Position;
        particle.Position += velocity * (1 - particle.Damping) + force;
    }
}

void ChainBone::Constrain(ParticleTree& tree, float step) const {
    for (Particle& particle : BelowRoot(tree)) {
        const Particle& parent = tree.Particles[particle.ParentIndex];
        // Measured in this frame's animated pose, so scaling and animated stretching carry over.
        const float restLength = Distance(parent.TransformPosition, particle.TransformPosition);
        PullToPose(particle, parent, restLength, step);
        for (const ChainBoneCollider* collider : EffectiveColliders) {
            collider->Collide(particle.Position, particle.Radius * ObjectScale);
        }
        const Vector3 toParent = parent.Position - particle.Position;
        if (const float length = toParent.Length(); length > 0) {
            // The length is restored last and so prevails over the pull and the colliders. At a
            // length of 1.2 and a rest length of 1 the particle moves 0.2 towards its parent; if
            // too close, the sign flips and it moves away.
            particle.Position += toParent * ((length - restLength) / length);
        }
    }
}

} // namespace Valdrenne::Game

#pragma once

#include "engine/render/ObjectRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Valdrenne::Engine {

/// Emits, moves and shows small quads, on game time. It starts afresh whenever it is enabled. A `Vector2` field is
/// a range from which each particle picks. Its random numbers are its own, so effects never change how a game goes.
class ParticleSystem final : public ObjectRenderer {
public:
    enum class Orientation {
        Camera,
        Velocity, ///< Towards the camera, and drawn out along its flight by `Stretch`.
        Ground,
    };

    struct Burst {
        static void Describe(TypeBuilder<Burst>& type);

        float Time = 0.0f; ///< Seconds into each cycle.
        int Count = 10;
    };

    static void Describe(TypeBuilder<ParticleSystem>& type);

    ParticleSystem() { CastShadows = false; }

    bool PlayOnEnable = true;
    bool Loop = true;
    bool Prewarm = false;  ///< Starts as if it had been running for a while.
    float Delay = 0.0f;    ///< Seconds before the first cycle.
    float Duration = 1.0f; ///< Seconds of one cycle.
    float Rate = 0.0f;     ///< Particles a second.
    float RateOverDistance = 0.0f;
    std::vector<Burst> Bursts;
    int MaxParticles = 200;

    ParticleEmitter Emitter;
    Ref<SkinnedMeshRenderer> Skin; ///< When set, particles are born on it in place of `Emitter`.
    bool FollowObject = false;     ///< Whether particles move with the object after their birth.

    Vector2 Lifetime{1.0f, 1.0f};
    Vector2 Speed;
    Vector2 Size{0.3f, 0.3f};
    Vector2 Spin;       ///< Degrees a second. Particles that spin start at a random angle.
    Vector3 Force;      ///< An acceleration in the world: gravity, or the lift of hot air.
    float Drag = 0.0f;  ///< How fast speed decays, per second.
    float Swirl = 0.0f; ///< Degrees a second around the vertical through the object.

    std::vector<Color> Colors; ///< Spread evenly over a particle's life; white when empty.
    std::vector<float> Sizes;  ///< Factors of `Size`, spread likewise.
    Orientation Facing = Orientation::Camera;
    float Stretch = 0.05f; ///< The seconds of flight that a streak shows.

    /// Starts the first cycle. Living particles stay.
    void Play();
    /// Emits no more; living particles see out their time.
    void Stop() { playing_ = false; }
    void Emit(int count);
    /// Moves time on, as each frame does.
    void Simulate(float seconds);

    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() const override;
    Shape ShapeFor(const Camera& camera) override;

private:
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Age = 0.0f;
        float Lifetime = 0.0f;
        float Size = 0.0f;
        float Angle = 0.0f;
        float Spin = 0.0f;
    };

    void OnEnable() override;
    void OnAfterFrame() override;

    void Move(float seconds, Vector3 shift);
    void RunSchedule(float seconds, Vector3 shift);
    /// `offset` moves the birthplace in the world.
    void Spawn(Vector3 offset);
    /// Half of the quad's two sides.
    std::pair<Vector3, Vector3> AxesOf(const Particle& particle, Quaternion view) const;

    std::vector<Particle> particles_;
    RandomGenerator random_{std::uint64_t{GetHandle().Generation} << 32 | GetHandle().Index};
    bool playing_ = false;
    float time_ = 0.0f; ///< Into the cycle; negative during the delay.
    float owed_ = 0.0f; ///< The fraction of a particle that the rates have built up.
    std::optional<Vector3> lastPosition_;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Revision revision_;
};

} // namespace Valdrenne::Engine

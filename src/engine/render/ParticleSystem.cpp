/*
 * Runs a particle effect from birth to quads. Each frame `Simulate` moves and ages the living
 * particles, then lets the schedule turn elapsed time, distance travelled and bursts into new ones
 * through `Spawn`. Particles are held in world space, so `ShapeFor` builds their quads for a given
 * camera without an object transform. `Play` resets the clock and forgets the last position, which
 * makes the next step the first of a run and the one that prewarms.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

constexpr float PrewarmStep = 0.05f;
// Together with the step this limits prewarming to 10 seconds of effect time.
constexpr int MaxPrewarmSteps = 200;

/// The value at `life` (0 to 1) of keys that are spread evenly.
template <class T>
T Sample(const std::vector<T>& keys, float life, T fallback) {
    if (keys.empty()) {
        return fallback;
    }
    // With three keys and a life of 0.75 the place is 1.5, halfway between the second and the
    // third key. At a life of 1 the index is the last key, and the `min` below keeps `next` from
    // running past it.
    const float place = Math::Clamp01(life) * float(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const T& next = keys[std::min(index + 1, keys.size() - 1)];
    return keys[index] + (next - keys[index]) * (place - float(index));
}

} // namespace

void ParticleSystem::Burst::Describe(TypeBuilder<Burst>& type) {
    type.Field("Time", &Burst::Time);
    type.Field("Count", &Burst::Count);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Inherits<ObjectRenderer>();
    type.Field("PlayOnEnable", &ParticleSystem::PlayOnEnable);
    type.Field("Loop", &ParticleSystem::Loop);
    type.Field("Prewarm", &ParticleSystem::Prewarm);
    type.Field("Delay", &ParticleSystem::Delay);
    type.Field("Duration", &ParticleSystem::Duration);
    type.Field("Rate", &ParticleSystem::Rate);
    type.Field("RateOverDistance", &ParticleSystem::RateOverDistance);
    type.Field("Bursts", &ParticleSystem::Bursts);
    type.Field("MaxParticles", &ParticleSystem::MaxParticles);
    type.Field("Emitter", &ParticleSystem::Emitter);
    type.Field("Skin", &ParticleSystem::Skin);
    type.Field("FollowObject", &ParticleSystem::FollowObject);
    type.Field("Lifetime", &ParticleSystem::Lifetime);
    type.Field("Speed", &ParticleSystem::Speed);
    type.Field("Size", &ParticleSystem::Size);
    type.Field("Spin", &ParticleSystem::Spin);
    type.Field("Force", &ParticleSystem::Force);
    type.Field("Drag", &ParticleSystem::Drag);
    type.Field("Swirl", &ParticleSystem::Swirl);
    type.Field("Colors", &ParticleSystem::Colors);
    type.Field("Sizes", &ParticleSystem::Sizes);
    type.Field("Facing", &ParticleSystem::Facing);
    type.Field("Stretch", &ParticleSystem::Stretch);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    // Particles left from before the component was disabled are dropped here, since `Play` alone
    // would keep them.
    particles_.clear();
    playing_ = false;
    if (PlayOnEnable) {
        Play();
    }
}

void ParticleSystem::OnAfterFrame() {
    Simulate(GameTime::Delta());
}

void ParticleSystem::Play() {
    playing_ = true;
    // The clock starts below zero and reaches the first cycle once the delay has passed.
    time_ = -Delay;
    owed_ = 0.0f;
    // An effect is usually placed after it is made, so nothing is born before the next step.
    lastPosition_.reset();
}

void ParticleSystem::Emit(int count) {
    // The limit keeps a huge count from looping for nothing, as `Spawn` turns away whatever does
    // not fit. A negative count emits nothing.
    for (int i = 0; i < std::min(count, MaxParticles); ++i) {
        Spawn({});
    }
}

void ParticleSystem::Simulate(float seconds) {
    const Vector3 position = Object()->Position();
    // The position is stored before prewarming, so the nested calls below find one and do not
    // prewarm again.
    const std::optional<Vector3> before = std::exchange(lastPosition_, position);
    if (!before && Prewarm) {
        // Covers the longest lifetime, so the effect starts with as many particles as it would
        // hold after running for that long: a `Lifetime.y` of 1 takes 20 steps. The ordinary step
        // follows afterwards.
        for (int step = std::min(Math::CeilToInt(Lifetime.y / PrewarmStep), MaxPrewarmSteps); step > 0; --step) {
            Simulate(PrewarmStep);
        }
    }
    // The first step has no earlier position and counts as standing still. Otherwise the jump from
    // where the object was made would leave a trail.
    const Vector3 shift = position - before.value_or(position);
    // Moving comes before emitting, so newborn particles are neither aged nor moved in the step of
    // their birth.
    Move(seconds, shift);
    if (playing_) {
        RunSchedule(seconds, shift);
    }
}

void ParticleSystem::Move(float seconds, Vector3 shift) {
    if (particles_.empty()) {
        return;
    }
    const Vector3 center = Object()->Position();
    const Quaternion swirl = Quaternion::AngleAxis(Swirl * seconds, Vector3::Up);
    // Exponential decay gives the same result for two steps of 0.1 seconds as for one of 0.2, so
    // drag does not depend on the frame rate.
    const float kept = std::exp(-Drag * seconds);
    for (Particle& particle : particles_) {
        particle.Age += seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Velocity = swirl * (particle.Velocity * kept) + Force * seconds;
        particle.Position += particle.Velocity * seconds + (FollowObject ? shift : Vector3{});
        // Velocity and place turn by the same angle, so a particle circles the object without its
        // course drifting against its orbit. The shift is added first, because `center` is already
        // the object's new position.
        particle.Position = center + swirl * (particle.Position - center);
    }
    // Leaves only ages below the lifetime, so the share of life used for drawing stays under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::RunSchedule(float seconds, Vector3 shift) {
    // Each pass of the loop takes one duration off `end`, so a length of zero would keep a looping
    // effect here forever.
    const float duration = std::max(Duration, PrewarmStep);
    float emitting = 0.0f;
    // Splits the step at the ends of cycles. With a duration of 1, a clock at 0.9 and a step of
    // 0.3, the first pass covers 0.9 to 1 and the second 0 to 0.2, so 0.3 seconds of emission are
    // counted and the clock ends at 0.2.
    for (float end = time_ + seconds;; end -= duration) {
        const float stop = std::min(end, duration);
        // Time below zero is the delay and adds nothing: a step from -0.5 to 0.2 counts as 0.2.
        emitting += std::max(stop, 0.0f) - std::max(time_, 0.0f);
        for (const Burst& burst : Bursts) {
            // The start is included and the end is not, so a burst on the border of two steps
            // fires once. One at or beyond the duration does not fire.
            if (burst.Time >= time_ && burst.Time < stop) {
                Emit(burst.Count);
            }
        }
        time_ = stop;
        if (end < duration) {
            break;
        }
        time_ = 0.0f;
        if (!Loop) {
            Stop();
            break;
        }
    }

    // Distance counts only in a step that emits for some of its time, and then the whole shift
    // counts.
    owed_ += emitting > 0.0f ? Rate * emitting + RateOverDistance * shift.Length() : 0.0f;
    const int count = std::min(Math::FloorToInt(owed_), MaxParticles);
    // Keeps just the fraction: at a rate of 25, a step of 0.1 owes 2.5, which gives two particles
    // and carries 0.5 over. Whatever exceeds `MaxParticles` is dropped and not saved for later.
    owed_ -= std::floor(owed_);
    // Spread along the way that the object came, so that a fast one leaves a line and not clumps.
    for (int i = 0; i < count; ++i) {
        // Four particles are born at 0, 1/4, 1/2 and 3/4 of the way back.
        Spawn(FollowObject ? Vector3{} : shift * (-float(i) / float(count)));
    }
}

void ParticleSystem::Spawn(Vector3 offset) {
    if (ParticleCount() >= MaxParticles) {
        return;
    }
    const Matrix4 model = Object()->LocalToWorld();
    // A skin gives a start in the world already. Without one, or when it has no triangle to offer,
    // the emitter's local pick is transformed instead.
    std::optional<Ray> start = Skin ? PickOnSkin(*Skin, random_) : std::nullopt;
    if (!start) {
        const Ray local = Emitter.Pick(random_);
        start = Ray{model.TransformPoint(local.Origin), model.TransformVector(local.Direction).Normalized()};
    }
    // Speed and size follow the object's scale along its up axis, even when the other axes are
    // scaled differently.
    const float scale = model.TransformVector(Vector3::Up).Length();
    const auto pick = [this](Vector2 range) { return random_.Range(range.x, range.y); };
    // The lifetime has a lower limit because ages are divided by it when the particle is drawn.
    particles_.push_back({.Position = start->Origin + offset,
                          .Velocity = start->Direction * (pick(Speed) * scale),
                          .Lifetime = std::max(pick(Lifetime), Math::MinLength),
                          .Size = pick(Size) * scale,
                          .Angle = Spin == Vector2{} ? 0.0f : pick({0.0f, 360.0f}),
                          .Spin = pick(Spin)});
}

Bounds ParticleSystem::WorldBounds() const {
    // Starts at a particle and not at the object, which may have moved far from those it left
    // behind. With no particles the box is the object's position.
    const Vector3 first = particles_.empty() ? Object()->Position() : particles_.front().Position;
    // Sizes are blended between neighbouring keys, so the largest key limits them all.
    const float growth = Sizes.empty() ? 1.0f : std::ranges::max(Sizes);
    Bounds box{first, first};
    for (const Particle& particle : particles_) {
        const float streak = Facing == Orientation::Velocity ? particle.Velocity.Length() * Stretch : 0.0f;
        box.Encapsulate(Bounds{particle.Position, particle.Position}.Expanded(particle.Size * growth + streak));
    }
    return box;
}

std::pair<Vector3, Vector3> ParticleSystem::AxesOf(const Particle& particle, Quaternion view) const {
    const float half = 0.5f * particle.Size * Sample(Sizes, particle.Age / particle.Lifetime, 1.0f);
    if (Facing == Orientation::Velocity) {
        const Vector3 forward = view * Vector3::Forward;
        // Only the part of the flight that crosses the view can show as a streak. A particle that
        // stands still or flies straight along the view has none, and falls through to the upright
        // quad below.
        const Vector3 flight = ProjectOnPlane(particle.Velocity, forward);
        if (const Vector3 along = flight.Normalized(); along != Vector3::Zero) {
            // Half the length is half the size plus half the stretched flight: a size of 0.3 and a
            // speed of 10 across the view, at a `Stretch` of 0.05, give 0.15 + 0.25 = 0.4.
            return {Cross(along, forward) * half, along * half + flight * (0.5f * Stretch)};
        }
    }
    const bool flat = Facing == Orientation::Ground;
    const Vector3 right = flat ? Vector3::Right : view * Vector3::Right;
    const Vector3 up = flat ? Vector3::Forward : view * Vector3::Up;
    // Turns both sides by the particle's angle within their plane, which keeps them at right
    // angles and equally long.
    const float cosine = std::cos(particle.Angle * Math::DegToRad) * half;
    const float sine = std::sin(particle.Angle * Math::DegToRad) * half;
    return {right * cosine + up * sine, up * cosine - right * sine};
}

Shape ParticleSystem::ShapeFor(const Camera& camera) {
    const Quaternion view = camera.Object()->Rotation();
    vertices_.clear();
    indices_.clear();
    for (const Particle& particle : particles_) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            // Indices go in before the quad's vertices, while the size is still the number of its
            // first corner. The second particle gets 4, 5, 6, 4, 6, 7.
            indices_.push_back(static_cast<std::uint32_t>(vertices_.size()) + corner);
        }
        const auto [right, up] = AxesOf(particle, view);
        const Color32 color = Color32::From(Sample(Colors, particle.Age / particle.Lifetime, Color::White));
        for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
            // Maps texture coordinates 0 and 1 to -1 and 1, so the corners lie one half side
            // either way from the centre.
            const Vector3 position = particle.Position + right * (2.0f * uv.x - 1.0f) + up * (2.0f * uv.y - 1.0f);
            vertices_.push_back({.Position = position, .UV = uv, .Color = color});
        }
    }
    // The quads depend on the camera and are rebuilt on each call, so the revision must move on or
    // geometry kept from the last call could pass for current.
    revision_.Advance();
    return {&revision_, vertices_, {&indices_, 1}, Matrix4::Identity};
}

} // namespace Valdrenne::Engine

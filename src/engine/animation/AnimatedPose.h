#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

/// The values that one animator drives. A value joins when a clip with a curve for it is first mixed in, and what it
/// holds at that moment is its rest value. A frame is `Reset`, any number of `Mix`, then `Write`.
class AnimatedPose {
public:
    /// Starts a new pose from the rest values.
    void Reset();
    /// Moves the pose towards the clip's by `weight`. A curve that finds nothing below `root` is logged once.
    void Mix(SceneObject& root, const std::shared_ptr<const AnimationClip>& clip, float time, float weight);
    /// Remembers the pose last written, for `Write` to fade from.
    void Hold();
    /// Sets the values, `progress` (0 to 1) of the way from the held pose to the new one.
    void Write(float progress);
    /// Puts the rest values back and forgets every target.
    void Clear();

private:
    enum class Kind { Position, Rotation, Scale, Active, Float, Bool, Vector2, Vector3, Vector4, Color };

    /// One value of one object: what each frame reads and writes of it, on one cache line. The held value, which only
    /// a fade reads, and the binding of a field, which only a field's value needs, are kept apart.
    struct alignas(64) Slot {
        Ref<SceneObject> Object;
        Kind Type = Kind::Position;
        std::int32_t Field = -1; ///< In `fields_`, for a field.
        Vector4 Rest;
        Vector4 Written;
        Vector4 Wanted;
    };
    static_assert(sizeof(Slot) == 64);

    /// Where a slot's field lies.
    struct FieldBinding {
        Ref<Component> Owner;
        void* Address = nullptr; ///< Valid while its owner lives.
    };

    Vector4 Read(const Slot& slot) const;
    /// `fields` are the bindings that the slot's `Field` indexes.
    static void Write(const Slot& slot, const std::vector<FieldBinding>& fields, const Vector4& value);
    static Vector4 Blend(const Slot& slot, const Vector4& from, const Vector4& to, float weight);
    void* AddressOf(const Slot& slot) const { return slot.Field < 0 ? nullptr : fields_[slot.Field].Address; }

    struct BoundClip {
        std::shared_ptr<const AnimationClip> Clip;
        std::vector<std::int32_t> Slots; ///< For each curve, the slot that it drives, or -1.
        /// For each slot that existed when it was bound, the last curve that drives it, or -1.
        std::vector<std::int32_t> CurveOfSlot;
    };

    const BoundClip& Bind(SceneObject& root, const std::shared_ptr<const AnimationClip>& clip);
    std::optional<std::size_t> SlotFor(SceneObject& root, const AnimationCurve& curve);
    /// The binding of the field, and its kind; none when the component has no such field of a kind that is driven.
    static std::optional<std::pair<FieldBinding, Kind>> LocateField(SceneObject& object, std::string_view field);

    std::vector<Slot> slots_;
    std::vector<Vector4> held_; ///< For each slot.
    std::vector<FieldBinding> fields_;
    std::vector<BoundClip> clips_;
};

} // namespace Valdrenne::Engine

/*
 * Gathers the values that clips drive into slots, mixes them there as four floats each, and then
 * sets them on objects and component fields. Mix binds a clip on first use by resolving its curves
 * to slots, and curves with the same destination share one, which is how different clips meet. A
 * slot keeps its rest value, the wanted value that Reset and Mix build up, and the value last
 * written, which Hold copies for a fade. The lists slots_ and held_ run in parallel and must grow
 * and shrink together.
 */
#include "engine/animation/AnimatedPose.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Component.h"

#include <bit>
#include <cstring>

namespace Valdrenne::Engine {
namespace {

// An empty path gives the object itself, and a name that is not found ends the walk with null.
// "Arm/Hand" looks for Arm first and then for Hand below it.
SceneObject* FindTarget(SceneObject* object, std::string_view path) {
    while (object && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        object = object->FindInTree(name);
        // The extra 1 takes the slash along. The last name has none, so the count is capped at
        // what is left.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
    }
    return object;
}

/// A float, vector, quaternion or colour in the leading components of a `Vector4`.
template <class T>
Vector4 Widen(const T& value) {
    // Components that the type lacks stay 0: a float of 0.5 becomes (0.5, 0, 0, 0).
    std::array<float, 4> components{};
    std::memcpy(components.data(), &value, sizeof value);
    return std::bit_cast<Vector4>(components);
}

// The reverse of Widen, dropping the components that the type lacks. It must consist of floats
// alone, since its size gives their number.
template <class T>
T Narrow(const Vector4& value) {
    std::array<float, sizeof(T) / sizeof(float)> components;
    std::memcpy(components.data(), &value, sizeof components);
    return std::bit_cast<T>(components);
}

/// Whether the field changed.
template <class T>
bool Store(void* address, const T& value) {
    return std::exchange(*static_cast<T*>(address), value) != value;
}

} // namespace

void AnimatedPose::Reset() {
    // Written stays as it is, because a fade may still have to start from it.
    for (Slot& slot : slots_) {
        slot.Wanted = slot.Rest;
    }
}

void AnimatedPose::Mix(SceneObject& root, const std::shared_ptr<const AnimationClip>& clip, float time, float weight) {
    const BoundClip& bound = Bind(root, clip);
    // A full weight replaces values instead of blending them, and the negated test sends NaN here
    // too. Slots without a curve are left alone, which means at rest when this is the first mix
    // after Reset.
    if (!(weight < 1)) {
        for (std::size_t i = 0; i < bound.Slots.size(); ++i) {
            if (bound.Slots[i] >= 0) {
                slots_[bound.Slots[i]].Wanted = clip->Curves[i].Sample(time);
            }
        }
        return;
    }
    // What this clip has no curve for is at rest in it, and has to be mixed in as that. One pass, so that a crowd's
    // poses go through the caches once.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // Slots that joined after this clip was bound lie beyond its list. With a list of 3 and 5
        // slots, slots 3 and 4 get -1 and so mix towards rest.
        const std::int32_t curve = i < bound.CurveOfSlot.size() ? bound.CurveOfSlot[i] : -1;
        slot.Wanted = Blend(slot, slot.Wanted, curve < 0 ? slot.Rest : clip->Curves[curve].Sample(time), weight);
    }
}

void AnimatedPose::Hold() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // A fade that is interrupted halfway thus goes on from the mixture that was set, not from
        // a target it never reached.
        held_[i] = slots_[i].Written;
    }
}

void AnimatedPose::Write(float progress) {
    // By index, since activating an object runs code that may clear the pose.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // The mixture is stored before it is applied, so that a later Hold finds it. From progress
        // 1 on, the held value plays no part.
        slot.Written = progress < 1 ? Blend(slot, held_[i], slot.Wanted, progress) : slot.Wanted;
        Write(slot, fields_, slot.Written);
    }
}

void AnimatedPose::Clear() {
    // The members are emptied before the rest values go back, because writing can run code that
    // comes back to this pose. It then finds an empty pose, while the loop works on its own
    // copies.
    clips_.clear();
    held_.clear();
    const std::vector<Slot> slots = std::exchange(slots_, {});
    const std::vector<FieldBinding> fields = std::exchange(fields_, {});
    for (const Slot& slot : slots) {
        Write(slot, fields, slot.Rest);
    }
}

// Clips are matched by pointer and their curves are resolved just once, so a target that appears
// later is not found until Clear. The reference points into clips_ and ends when another clip is
// bound.
const AnimatedPose::BoundClip& AnimatedPose::Bind(SceneObject& root, const std::shared_ptr<const AnimationClip>& clip) {
    if (const auto found = std::ranges::find(clips_, clip, &BoundClip::Clip); found != clips_.end()) {
        return *found;
    }
    BoundClip bound{.Clip = clip};
    std::string missing;
    for (const AnimationCurve& curve : clip->Curves) {
        const std::optional<std::size_t> slot = SlotFor(root, curve);
        bound.Slots.push_back(slot ? static_cast<std::int32_t>(*slot) : -1);
        if (!slot && missing.empty()) {
            missing = curve.Target + (curve.Target.empty() || curve.Field.empty() ? "" : "/") + curve.Field;
        }
    }
    if (!missing.empty()) {
        Log::Error(Format("The animator of \"{0}\" finds no \"{1}\" to animate.", root.Name, missing));
    }
    // This has to follow the loop above, which may have added slots. If curves 0 and 2 both drive
    // slot 1, the entry ends as 2; the later curve also wins in the full-weight path of Mix.
    bound.CurveOfSlot.assign(slots_.size(), -1);
    for (std::size_t i = 0; i < bound.Slots.size(); ++i) {
        if (bound.Slots[i] >= 0) {
            bound.CurveOfSlot[bound.Slots[i]] = static_cast<std::int32_t>(i);
        }
    }
    return clips_.emplace_back(std::move(bound));
}

std::optional<std::size_t> AnimatedPose::SlotFor(SceneObject& root, const AnimationCurve& curve) {
    Slot slot{.Object = FindTarget(&root, curve.Target)};
    if (!slot.Object) {
        return std::nullopt;
    }
    std::optional<FieldBinding> field;
    switch (curve.Channel) {
    case AnimationChannel::Position: slot.Type = Kind::Position; break;
    case AnimationChannel::Rotation:
    // Both channels share one kind because sampling gives a quaternion for either, so clips with
    // different key forms can be mixed.
    case AnimationChannel::EulerAngles: slot.Type = Kind::Rotation; break;
    case AnimationChannel::Scale: slot.Type = Kind::Scale; break;
    case AnimationChannel::Active: slot.Type = Kind::Active; break;
    case AnimationChannel::Field: {
        const auto located = LocateField(*slot.Object, curve.Field);
        if (!located) {
            return std::nullopt;
        }
        field = located->first;
        slot.Type = located->second;
        break;
    }
    }
    void* const address = field ? field->Address : nullptr;
    // The address tells apart two fields of the same kind on one object. For transform and active
    // values it is null on both sides.
    const auto found = std::ranges::find_if(slots_, [&](const Slot& other) {
        return other.Object.Get() == slot.Object.Get() && other.Type == slot.Type && AddressOf(other) == address;
    });
    if (found != slots_.end()) {
        return found - slots_.begin();
    }
    // Stored only once the slot is known to be new, so that a shared destination leaves no spare
    // binding. Read below needs it in place.
    if (field) {
        slot.Field = static_cast<std::int32_t>(fields_.size());
        fields_.push_back(*field);
    }
    // Starting all three from the present value, and the held one too, lets a slot join in the
    // middle of a fade without a jump.
    slot.Rest = slot.Written = slot.Wanted = Read(slot);
    held_.push_back(slot.Rest);
    slots_.push_back(slot);
    return slots_.size() - 1;
}

std::optional<std::pair<AnimatedPose::FieldBinding, AnimatedPose::Kind>>
AnimatedPose::LocateField(SceneObject& object, std::string_view field) {
    // "Light.Intensity" splits at the first dot into the component Light and its field Intensity.
    const std::size_t dot = field.find('.');
    Component* owner = object.GetComponent(field.substr(0, dot));
    const FieldInfo* info = owner ? owner->Type().FindField(field.substr(dot + 1)) : nullptr;
    if (!info) {
        return std::nullopt;
    }
    const std::pair<const std::type_info*, Kind> kinds[] = {
        {&typeid(float), Kind::Float},     {&typeid(bool), Kind::Bool},       {&typeid(Vector2), Kind::Vector2},
        {&typeid(Vector3), Kind::Vector3}, {&typeid(Vector4), Kind::Vector4}, {&typeid(Color), Kind::Color},
    };
    // The type must match exactly, so an int field, for instance, has no kind and cannot be
    // driven.
    for (const auto& [type, kind] : kinds) {
        if (*type == info->Ops->Type) {
            return std::pair{FieldBinding{.Owner = owner, .Address = info->Locate(owner->Address())}, kind};
        }
    }
    return std::nullopt;
}

Vector4 AnimatedPose::Read(const Slot& slot) const {
    void* const address = AddressOf(slot);
    switch (slot.Type) {
    case Kind::Position: return Widen(slot.Object->LocalPosition());
    case Kind::Rotation: return Widen(slot.Object->LocalRotation());
    case Kind::Scale: return Widen(slot.Object->LocalScale());
    // Flags become 1 or 0 so that they can be mixed by weight; Write turns them back, with 0.5
    // counting as on.
    case Kind::Active: return Widen(slot.Object->IsActiveSelf() ? 1.0f : 0.0f);
    case Kind::Bool: return Widen(*static_cast<bool*>(address) ? 1.0f : 0.0f);
    case Kind::Float: return Widen(*static_cast<float*>(address));
    case Kind::Vector2: return Widen(*static_cast<Vector2*>(address));
    case Kind::Vector3: return Widen(*static_cast<Vector3*>(address));
    case Kind::Vector4: return *static_cast<Vector4*>(address);
    case Kind::Color: return Widen(*static_cast<Color*>(address));
    }
    return {};
}

// Calls that may run other code come last on their path. Slot, bindings and value are not read
// after them, since the pose may have been cleared by then.
void AnimatedPose::Write(const Slot& slot, const std::vector<FieldBinding>& fields, const Vector4& value) {
    SceneObject* object = slot.Object;
    if (!object) {
        return;
    }
    switch (slot.Type) {
    case Kind::Position: return object->SetLocalPosition(Narrow<Vector3>(value));
    case Kind::Rotation: return object->SetLocalRotation(Narrow<Quaternion>(value));
    case Kind::Scale: return object->SetLocalScale(Narrow<Vector3>(value));
    case Kind::Active: return object->SetActive(value.x >= 0.5f);
    default: break;
    }
    const FieldBinding& field = fields[slot.Field];
    Component* owner = field.Owner;
    if (!owner) {
        return;
    }
    void* const address = field.Address;
    bool changed = false;
    switch (slot.Type) {
    case Kind::Bool: changed = Store(address, value.x >= 0.5f); break;
    case Kind::Float: changed = Store(address, value.x); break;
    case Kind::Vector2: changed = Store(address, Narrow<Vector2>(value)); break;
    case Kind::Vector3: changed = Store(address, Narrow<Vector3>(value)); break;
    case Kind::Vector4: changed = Store(address, value); break;
    case Kind::Color: changed = Store(address, Narrow<Color>(value)); break;
    default: break;
    }
    // A clip that holds a field still therefore causes no notification each frame.
    if (changed) {
        owner->OnFieldChanged();
    }
}

Vector4 AnimatedPose::Blend(const Slot& slot, const Vector4& from, const Vector4& to, float weight) {
    // Mixing a quaternion's components alone would lose its unit length. Other values mix
    // directly: from 2 to 6 at 0.25 gives 3.
    return slot.Type == Kind::Rotation ? MixRotations(from, to, weight) : from + (to - from) * weight;
}

} // namespace Valdrenne::Engine

/*
 * Reads curves from JSON, samples them and writes them back. Reading makes sure that a curve has
 * keys and that they are in order of time, and sampling relies on both. Values of all channels
 * travel as a Vector4, and the channel decides how they mix: quaternions through MixRotations, the
 * rest by component, with Euler angles turned into a quaternion only afterwards.
 */
#include "engine/animation/AnimationCurve.h"

#include "base/reflect/MathCodecs.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Valdrenne::Engine {
namespace {

Vector4 Interpolate(const AnimationCurve& curve, float time) {
    // This finds the first key later than the time, so a time right on a key belongs to the span
    // after it. Two keys at the same time make a jump, and the span divided by below is never 0.
    const auto next = std::ranges::upper_bound(curve.Keys, time, {}, &Keyframe::Time);
    if (next == curve.Keys.begin()) {
        return next->Value;
    }
    const Keyframe& previous = next[-1];
    if (next == curve.Keys.end()) {
        return previous.Value;
    }
    // Between keys at 1 and 3, a time of 1.5 gives 0.25 before easing.
    const float weight = Ease(next->Ease, (time - previous.Time) / (next->Time - previous.Time));
    return curve.Channel == AnimationChannel::Rotation ? MixRotations(previous.Value, next->Value, weight)
                                                       : previous.Value + (next->Value - previous.Value) * weight;
}

Vector4 ReadValue(const Json& json, JsonReader& reader) {
    if (json.IsBool()) {
        return {json.AsBool() ? 1.0f : 0.0f, 0, 0, 0};
    }
    if (json.IsText()) {
        Color color;
        Codec<Color>::Read(color, json, reader);
        return std::bit_cast<Vector4>(color);
    }
    // A short list is filled up so that three numbers also make an opaque colour.
    Json value = json;
    // [5] becomes (5, 0, 0, 1). The filled components do no harm to smaller types, which drop them
    // when the value is applied.
    while (value.IsArray() && value.AsArray().size() < 4) {
        value.AsArray().emplace_back(value.AsArray().size() == 3 ? 1 : 0);
    }
    Vector4 vector;
    Codec<Vector4>::Read(vector, value, reader);
    return vector;
}

Keyframe ReadKey(const Json& json, JsonReader& reader) {
    const Json::Array& items = json.AsArray();
    if (items.size() != 2 && items.size() != 3) {
        throw JsonError("expected a key as [time, value] or [time, value, easing]");
    }
    // Bools step unless the key names an easing. Linear keys of false at 0 and true at 2 would
    // already pass 0.5, and so switch, at 1.
    Keyframe key{.Value = ReadValue(items[1], reader), .Ease = items[1].IsBool() ? Easing::Step : Easing::Linear};
    Codec<float>::Read(key.Time, items[0], reader);
    if (items.size() == 3) {
        Codec<Easing>::Read(key.Ease, items[2], reader);
    }
    return key;
}

AnimationCurve ReadCurve(const std::string& name, const Json::Array& keys, JsonReader& reader) {
    AnimationCurve curve;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        reader.At(i, [&] { curve.Keys.push_back(ReadKey(keys[i], reader)); });
    }
    // The order is checked and not repaired; equal times pass.
    if (keys.empty() || !std::ranges::is_sorted(curve.Keys, {}, &Keyframe::Time)) {
        throw JsonError("expected at least one key, in order of time");
    }

    const std::size_t slash = name.rfind('/');
    // Without a slash the position is npos, and adding 1 wraps it to 0, so the whole name is the
    // property.
    const std::string property = name.substr(slash + 1);
    curve.Target = slash == std::string::npos ? "" : name.substr(0, slash);
    const std::optional<AnimationChannel> channel = ParseEnum<AnimationChannel>(property);
    if (channel == AnimationChannel::Rotation) {
        // The checks above guarantee a first key with a value. It decides for the whole curve: a
        // list of four is a quaternion, anything else is angles.
        const Json& first = keys[0].AsArray()[1];
        const bool quaternion = first.IsArray() && first.AsArray().size() == 4;
        curve.Channel = quaternion ? AnimationChannel::Rotation : AnimationChannel::EulerAngles;
    } else if (channel && channel != AnimationChannel::Field) {
        curve.Channel = *channel;
    } else if (property.find('.') != std::string::npos) {
        curve.Channel = AnimationChannel::Field;
        curve.Field = property;
    } else {
        throw JsonError("expected a name that ends in Position, Rotation, Scale, Active or Component.Field");
    }
    return curve;
}

} // namespace

Vector4 AnimationCurve::Sample(float time) const {
    const Vector4 value = Interpolate(*this, time);
    if (Channel == AnimationChannel::EulerAngles) {
        // Angles are mixed before they are converted, so a span from 0 to 720 degrees makes two
        // full turns.
        return std::bit_cast<Vector4>(Quaternion::Euler(Vector3{value.x, value.y, value.z}));
    }
    return value;
}

Vector4 MixRotations(const Vector4& from, const Vector4& to, float weight) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips one to
    // take the shorter way. For unit inputs and a weight from 0 to 1 this also keeps the sum away
    // from zero length, which the next line divides by.
    const Vector4 mixed = from * (1 - weight) + to * (Dot(from, to) < 0 ? -weight : weight);
    return mixed * (1 / std::sqrt(Dot(mixed, mixed)));
}

} // namespace Valdrenne::Engine

namespace Valdrenne {

using Curves = std::vector<Engine::AnimationCurve>;

void Codec<Curves>::Read(Curves& curves, const Json& json, JsonReader& reader) {
    curves.clear();
    for (const Json::Member& member : json.AsObject()) {
        reader.At(member.Name,
                  [&] { curves.push_back(Engine::ReadCurve(member.Name, member.Value.AsArray(), reader)); });
    }
}

Json Codec<Curves>::Write(const Curves& curves, JsonWriter& writer) {
    Json::Object members;
    for (const Engine::AnimationCurve& curve : curves) {
        Json::Array keys;
        for (const Engine::Keyframe& key : curve.Keys) {
            // The easing is written even when it is the default. Rotation values come out with
            // four components, by which ReadCurve knows them as quaternions again.
            keys.emplace_back(Json::Array{key.Time, Codec<Vector4>::Write(key.Value, writer),
                                          Codec<Engine::Easing>::Write(key.Ease, writer)});
        }
        const std::string property = curve.Field.empty() ? std::string(EnumName(curve.Channel)) : curve.Field;
        members.push_back({curve.Target.empty() ? property : curve.Target + '/' + property, std::move(keys)});
    }
    return members;
}

} // namespace Valdrenne

/*
 * Samples where a blade's base and tip are as the object moves, rounds the samples off with a
 * curve and draws the result as a fading strip of triangles. _points holds the samples and
 * _smoothedPoints the entries that are drawn, which AddPoint and SmoothLastSpans lay out together.
 * OnAfterFrame runs the steps in order: count down, sample, expire, build. OnFirstFrame has to
 * come before it, because it makes the mesh that Expire and BuildMesh write to.
 */
#include "game/actor/Slashwake.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Valdrenne::Game {
namespace {

constexpr int ControlCount = 4;
using Controls = std::array<Vector3, ControlCount>;

/// A uniform Catmull-Rom curve. `place` runs from 0 at the first control point to 3 at the last.
Vector3 CurveAt(const Controls& controls, float place) {
    // Place 3 would start a span past the last control point. The cap makes it span 2 with t at 1,
    // where the weights leave just the last control point.
    const int span = std::min(static_cast<int>(place), ControlCount - 2);
    const auto control = [&](int offset) { return controls[std::clamp(span + offset, 0, ControlCount - 1)]; };
    const float t = place - static_cast<float>(span);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return control(-1) * (t2 - 0.5f * t3 - 0.5f * t) + control(0) * (1.5f * t3 - 2.5f * t2 + 1) +
           control(1) * (0.5f * t + 2 * t2 - 1.5f * t3) + control(2) * (0.5f * t3 - 0.5f * t2);
}

/// The value at `t` of keys spread evenly from 0 to 1.
template <class T>
T Spread(const std::vector<T>& keys, float t, T withoutKeys) {
    if (keys.empty()) {
        return withoutKeys;
    }
    // With three keys, t 0.75 gives place 1.5, halfway between keys 1 and 2. t has to lie from 0
    // to 1, or the index leaves the list.
    const float place = t * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, keys.size() - 1);
    return keys[before] + (keys[after] - keys[before]) * (place - static_cast<float>(before));
}

} // namespace

void Slashwake::Describe(TypeBuilder<Slashwake>& type) {
    type.Field("ID", &Slashwake::ID);
    type.Field("_emit", &Slashwake::_emit);
    type.Field("_use", &Slashwake::_use);
    type.Field("_emitTime", &Slashwake::_emitTime);
    type.Field("_material", &Slashwake::_material);
    type.Field("_lifeTime", &Slashwake::_lifeTime);
    type.Field("_colors", &Slashwake::_colors);
    type.Field("_sizes", &Slashwake::_sizes);
    type.Field("_minVertexDistance", &Slashwake::_minVertexDistance);
    type.Field("_maxVertexDistance", &Slashwake::_maxVertexDistance);
    type.Field("_maxAngle", &Slashwake::_maxAngle);
    type.Field("_autoDestruct", &Slashwake::_autoDestruct);
    type.Field("subdivisions", &Slashwake::subdivisions);
    type.Field("_base", &Slashwake::_base);
    type.Field("_tip", &Slashwake::_tip);
}

void Slashwake::OnFirstFrame() {
    _lastPosition = Object()->Position();
    _minVertexDistanceSqr = _minVertexDistance * _minVertexDistance;
    _maxVertexDistanceSqr = _maxVertexDistance * _maxVertexDistance;

    _trailMesh = std::make_shared<Mesh>();
    _trailObject = CreateObject("Trail");
    _trailObject->AddComponent<MeshRenderer>([this](MeshRenderer& renderer) {
        renderer.Mesh = _trailMesh;
        renderer.Materials = {_material};
        renderer.CastShadows = false;
    });
}

void Slashwake::OnDisable() {
    Destroy(_trailObject);
}

void Slashwake::OnAfterFrame() {
    if (!_use) {
        return;
    }
    CountDownEmission();
    if (!_emit && _points.empty() && _autoDestruct) {
        Destroy(_trailObject);
        Destroy(Object());
    }
    const bool idle = !_emit && _points.empty() && _smoothedPoints.empty();
    if (idle || !Camera::Main()) {
        return;
    }
    if (_emit && _base && _tip) {
        Sample();
    }
    Expire(_points);
    Expire(_smoothedPoints);
    if (_smoothedPoints.size() >= 2) {
        BuildMesh();
    }
}

void Slashwake::CountDownEmission() {
    if (!_emit || _emitTime == 0) {
        return;
    }
    // With 0.5 seconds left, frames of 0.2 leave 0.3, 0.1 and -0.1, so the third one ends the
    // emission before it can sample.
    _emitTime -= GameTime::Delta();
    if (_emitTime == 0) {
        _emitTime = -1; // Left at 0, it would mean no limit.
    }
    _emit = _emitTime > 0;
}

void Slashwake::Sample() {
    // Measured from where the last sample was added, not from the last frame, so slow movement
    // adds up until it passes the minimum. Beyond the maximum a sample is added even on a straight
    // path.
    const float moved = (Object()->Position() - _lastPosition).LengthSquared();
    if (moved <= _minVertexDistanceSqr || (moved <= _maxVertexDistanceSqr && IsGoingStraight())) {
        FollowBlade();
    } else {
        AddPoint();
    }
}

bool Slashwake::IsGoingStraight() const {
    if (_points.size() < 3) {
        return false;
    }
    const auto tip = [this](std::size_t back) { return _points[_points.size() - back]->tipPosition; };
    return Angle(tip(2) - tip(3), tip(1) - tip(2)) <= _maxAngle;
}

void Slashwake::FollowBlade() {
    // Once SmoothLastSpans has run, the drawn list ends in a point of its own, so moving the
    // newest sample alone would leave the ribbon's end behind the blade.
    for (const Points* points : {&_points, &_smoothedPoints}) {
        if (!points->empty()) {
            points->back()->basePosition = _base->Position();
            points->back()->tipPosition = _tip->Position();
        }
    }
}

void Slashwake::AddPoint() {
    const auto point = std::make_shared<Point>(GameTime::Now(), _base->Position(), _tip->Position());
    _lastPosition = Object()->Position();
    _points.push_back(point);
    // Each sample after the first reserves the entries of one span. With 4 subdivisions, four
    // samples make 1 + 3 * 5 = 16 entries, the count that SmoothLastSpans overwrites.
    const int copies = _points.size() == 1 ? 1 : std::max(subdivisions, 0) + 1;
    _smoothedPoints.insert(_smoothedPoints.end(), copies, point);
    if (_points.size() >= ControlCount) {
        SmoothLastSpans();
    }
}

void Slashwake::SmoothLastSpans() {
    const auto first = _points.end() - ControlCount;
    Controls bases;
    Controls tips;
    for (int i = 0; i < ControlCount; ++i) {
        bases[i] = first[i]->basePosition;
        tips[i] = first[i]->tipPosition;
    }
    const float start = first[0]->timeCreated;
    const float end = _points.back()->timeCreated;

    const int steps = std::max(subdivisions, 0) + 1;
    const int count = (ControlCount - 1) * steps + 1;
    // Expiry may have taken entries from the front. If 14 of 16 are left, the offset is -2 and the
    // loop starts at 2, so no index falls below 0.
    const int offset = static_cast<int>(_smoothedPoints.size()) - count;
    for (int i = std::max(0, -offset); i < count; ++i) {
        const float place = static_cast<float>(i) / static_cast<float>(steps);
        const float time = Math::Lerp(start, end, static_cast<float>(i) / static_cast<float>(count));
        // Written as new points, because the old entry may be a sample that _points still holds.
        _smoothedPoints[offset + i] = std::make_shared<Point>(time, CurveAt(bases, place), CurveAt(tips, place));
    }
}

void Slashwake::Expire(Points& points) {
    std::erase_if(points, [this](const auto& point) { return GameTime::Now() - point->timeCreated > _lifeTime; });
    // Either list clears the mesh when empty; if two or more drawn points are left, BuildMesh
    // fills it again in the same frame.
    if (points.empty()) {
        _trailMesh->Clear();
    }
}

void Slashwake::BuildMesh() {
    Mesh& mesh = *_trailMesh;
    mesh.Clear();
    std::vector<std::uint32_t>& triangles = mesh.SubMeshes.emplace_back();
    for (std::uint32_t i = 0; i < _smoothedPoints.size(); ++i) {
        const Point& point = *_smoothedPoints[i];
        const float age = _lifeTime > 0 ? Math::Clamp01((GameTime::Now() - point.timeCreated) / _lifeTime) : 1;
        // A size of 1 adds half a blade length at each end, which doubles the width.
        const Vector3 extra = (point.tipPosition - point.basePosition) * (Spread(_sizes, age, 0.0f) / 2);
        const float along = static_cast<float>(i) / static_cast<float>(_smoothedPoints.size());

        mesh.Positions.insert(mesh.Positions.end(), {point.basePosition - extra, point.tipPosition + extra});
        mesh.Colors.insert(mesh.Colors.end(), 2, Spread(_colors, age, Color::White * (1 - age)));
        mesh.UVs.insert(mesh.UVs.end(), {Vector2{along, 0}, Vector2{along, 1}});
        // Point i owns vertex 2i at the base and 2i + 1 at the tip. For i = 1 the quad back to the
        // previous point is 0, 1, 2 and 3, 2, 1, both wound the same way.
        if (const std::uint32_t base = 2 * i; i > 0) {
            triangles.insert(triangles.end(), {base - 2, base - 1, base, base + 1, base, base - 1});
        }
    }
    mesh.MarkChanged();
}

} // namespace Valdrenne::Game

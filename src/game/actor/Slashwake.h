#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The ribbon that a swung blade leaves behind. It samples the blade when its own object has moved, so it belongs on
/// the tip. Once disabled it shows nothing more, even if it is enabled again.
class Slashwake final : public Component {
public:
    /// Where the blade was at one moment, in the world.
    struct Point {
        float timeCreated = 0;
        Vector3 basePosition;
        Vector3 tipPosition;
    };

    static void Describe(TypeBuilder<Slashwake>& type);

    int ID = 0; ///< The `EffectTrailID` of the action clips that light it.

    void SetEmit(bool emit) { _emit = emit; }
    /// False freezes the ribbon as it is.
    void SetUse(bool use) { _use = use; }

private:
    /// Shared, because the newest sample stands in both lists, several times over, and still follows the blade.
    using Points = std::vector<std::shared_ptr<Point>>;

    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    void CountDownEmission();
    void Sample();
    bool IsGoingStraight() const;
    void FollowBlade();
    void AddPoint();
    void SmoothLastSpans();
    void Expire(Points& points);
    void BuildMesh();

    bool _emit = true;
    bool _use = true;
    float _emitTime = 0; ///< Seconds of emission left; 0 for no limit.
    std::shared_ptr<Material> _material;
    float _lifeTime = 1;
    std::vector<Color> _colors; ///< Spread evenly over a point's life; a fade from white when empty.
    std::vector<float> _sizes;  ///< Extra width in blade lengths, spread likewise.
    float _minVertexDistance = 0.1f;
    float _maxVertexDistance = 10;
    float _maxAngle = 3;        ///< Degrees of turn below which the last point moves on in place of a new one.
    bool _autoDestruct = false; ///< Destroys its object once it has stopped and faded.
    int subdivisions = 4;       ///< Points put between two samples.
    Ref<SceneObject> _base;
    Ref<SceneObject> _tip;

    float _minVertexDistanceSqr = 0;
    float _maxVertexDistanceSqr = 0;
    Points _points;
    Points _smoothedPoints;
    Ref<SceneObject> _trailObject;
    std::shared_ptr<Mesh> _trailMesh;
    Vector3 _lastPosition;
};

} // namespace Valdrenne::Game

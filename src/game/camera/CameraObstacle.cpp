/*
 * Casts rays between the camera and the hero's body, and compares the obstacles they hit with
 * those of the check before. Only the differences are acted on: newcomers are faded and those no
 * longer hit get their normal look back. That look is recorded for each material in the first
 * frame, and restoring depends on it.
 */
#include "game/camera/CameraObstacle.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/actor/Actor.h"
#include "game/actor/RefList.h"
#include "game/camera/GameCamera.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

namespace {

constexpr LayerMask HidingLayers{Layer::Obstacle, Layer::Floor, Layer::Wall};
constexpr float FadedAlpha = 0.1f;

void AddObstaclesOnRay(Vector3 from, Vector3 to, std::vector<Ref<CameraObstacle>>& found) {
    for (const CastHit& hit : Physics::RaycastAll(from, (to - from).Normalized(), Distance(from, to), HidingLayers)) {
        // The collider may sit on a child, so the obstacle is looked for among its parents too.
        if (CameraObstacle* obstacle = hit.Collider->Object()->GetComponentInParent<CameraObstacle>()) {
            AddOnce(found, obstacle);
        }
    }
}

// Calling this twice with the lists swapped gives the difference both ways. If A and B were hiding
// the hero and now B and C are, C is faded, A is restored and B is left alone.
void SetTransExcept(const std::vector<Ref<CameraObstacle>>& obstacles, const std::vector<Ref<CameraObstacle>>& except,
                    bool faded) {
    for (CameraObstacle* obstacle : obstacles) {
        if (obstacle && std::ranges::find(except, obstacle, &Ref<CameraObstacle>::Get) == except.end()) {
            obstacle->SetTrans(faded);
        }
    }
}

} // namespace

void CameraObstacle::Describe(TypeBuilder<CameraObstacle>& type) {
    type.Field("Alpha", &CameraObstacle::Alpha);
}

void CameraObstacle::CheckAll() {
    const GamePlay* play = GamePlay::Instance;
    // Without a hero or a camera nothing changes, so whatever was faded stays so, and `CheckOn`
    // still lists it for a later check.
    if (!play || !play->Hero || !GameCamera::Instance) {
        return;
    }
    const Vector3 eye = GameCamera::Instance->Object()->Position();
    const Vector3 body = play->Hero->BodyPos();
    std::vector<Ref<CameraObstacle>> hiding;
    AddObstaclesOnRay(eye, body, hiding);
    AddObstaclesOnRay(body, eye, hiding);

    // Both comparisons need the previous `CheckOn`, so it is replaced only after them.
    SetTransExcept(hiding, CheckOn, true);
    SetTransExcept(CheckOn, hiding, false);
    CheckOn = std::move(hiding);
}

void CameraObstacle::SetTrans(bool faded) {
    // Looked up at the first fade and then shared by all obstacles.
    if (faded && !TransShader) {
        TransShader = Shader::Find("Custom/Obstacle");
    }
    for (const Mat& mat : Mats) {
        Color color = mat.BackupColor;
        if (faded) {
            // Fading keeps the material's present colour and changes only its alpha, while
            // restoring writes back the colour recorded in the first frame.
            color = mat.Material->GetColor();
            color.a = FadedAlpha;
        }
        mat.Material->SetShader(faded ? TransShader : mat.BackupShader);
        mat.Material->SetColor(color);
        mat.Material->SetFloat("_Cutoff", faded ? Alpha : mat.BackupCutoff);
    }
}

void CameraObstacle::OnEnable() {
    Obstacles.emplace_back(this);
}

void CameraObstacle::OnFirstFrame() {
    // Inactive children are included, so that a part switched on later fades with the rest.
    for (ObjectRenderer* renderer : Object()->GetComponentsInChildren<ObjectRenderer>(Inactive::Include)) {
        const bool isMesh = dynamic_cast<MeshRenderer*>(renderer) || dynamic_cast<SkinnedMeshRenderer*>(renderer);
        if (!isMesh || CameraObstacleExcept::Check(renderer)) {
            continue;
        }
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            if (material) {
                Mats.push_back({material, material->GetShader(), material->GetColor(), material->GetFloat("_Cutoff")});
            }
        }
    }
}

void CameraObstacle::OnDisable() {
    std::erase(Obstacles, this);
}

// Only the renderer's own object is asked, so an exception does not extend to the renderers below
// it.
bool CameraObstacleExcept::Check(const ObjectRenderer* renderer) {
    return !renderer || renderer->Object()->GetComponent<CameraObstacleExcept>();
}

} // namespace Valdrenne::Game

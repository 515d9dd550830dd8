#include "engine/ui/WorldRaycaster.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::ui {

Node* WorldRaycaster::Raycast(const Scene& scene, glm::vec2 screenPoint) {
    Camera* camera = Camera::Main();
    if (!camera || camera->GetScene() != &scene) return nullptr;
    // Preview models live on their own layer, drawn only into textures; the main camera does not
    // draw them, so they cannot be touched either.
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, camera->farClip, camera->cullingMask))
        return nullptr;
    return hit.collider ? hit.collider->GetNode() : nullptr;
}

}  // namespace engine::ui

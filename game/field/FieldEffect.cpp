/*
 * Creates an effect from its template, then places it; when creation yields null, the caller gets
 * null.
 */
#include "game/field/FieldEffect.h"

#include "engine/scene/Node.h"
#include "game/core/CHelperRes.h"

namespace game {

engine::Node* SpawnFieldEffect(const std::string& path, const glm::vec3& world) {
    engine::Node* effect = CHelper::CreatePrefabByPath(path);
    if (effect) effect->SetPosition(world);
    return effect;
}

}  // namespace game

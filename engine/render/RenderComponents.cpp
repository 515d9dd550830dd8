/*
 * Ties five component types to the names that data uses for them; renaming one here breaks the
 * match with any template whose "type" still has the old name.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPart.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/StaticRender.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<MeshPart>("MeshPart");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<RenderGroup>("RenderGroup");
    ComponentRegistry::Register<StaticRender>("StaticRender");
}

}  // namespace engine

/*
 * Ties the type name "Animator" to the Animator class through the component registry.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() { ComponentRegistry::Register<Animator>("Animator"); }

}  // namespace engine

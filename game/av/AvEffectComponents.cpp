#include "game/av/AvEffectComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/av/AutoRotate.h"
#include "game/av/DestoryThinTimed.h"
#include "game/av/ParticleEmitter.h"

namespace game {

void RegisterAvEffectComponents() {
    engine::ComponentRegistry::Register<DestoryThinTimed>("DestoryThinTimed");
    engine::ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
    engine::ComponentRegistry::Register<AutoRotate>("AutoRotate");
}

}  // namespace game

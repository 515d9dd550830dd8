/*
 * Links template type names to the effect component classes; it has to run before a template
 * naming one of them is loaded.
 */
#include "game/av/AvEffectComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/av/AutoPulse.h"
#include "game/av/AutoRotate.h"
#include "game/av/CEffLighting.h"
#include "game/av/DestoryThinTimed.h"
#include "game/av/FlowLight.h"
#include "game/av/ParticleEmitter.h"
#include "game/av/TextOutline.h"
#include "game/av/UIButtonClickSound.h"

namespace game {

void RegisterAvEffectComponents() {
    // The strings must match the templates letter for letter, unusual spellings included. A new
    // effect component needs its own line here before templates can name it.
    engine::ComponentRegistry::Register<DestoryThinTimed>("DestoryThinTimed");
    engine::ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
    engine::ComponentRegistry::Register<AutoRotate>("AutoRotate");
    engine::ComponentRegistry::Register<UIButtonClickSound>("UIButtonClickSound");
    engine::ComponentRegistry::Register<AutoAlpha>("AutoAlpha");
    engine::ComponentRegistry::Register<AutoScale>("AutoScale");
    engine::ComponentRegistry::Register<FlowLight>("FlowLight");
    engine::ComponentRegistry::Register<TextOutline>("TextOutline");
    engine::ComponentRegistry::Register<CEffLighting>("CEffLighting");
}

}  // namespace game

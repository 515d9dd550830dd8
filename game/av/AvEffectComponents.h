#pragma once
// Registers the effect pieces of the audio-visual subsystem ("DestoryThinTimed", "ParticleEmitter",
// "AutoRotate") with the component registry, so effect and model templates can name them. The
// application calls it once at start-up.
namespace game {

void RegisterAvEffectComponents();

}  // namespace game

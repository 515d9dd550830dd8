#pragma once
// Registers the pieces of the audio-visual subsystem with the component registry, so effect,
// model and UI templates can name them: "DestoryThinTimed", "ParticleEmitter", "AutoRotate",
// "UIButtonClickSound" and the UI highlights "AutoAlpha", "AutoScale", "FlowLight",
// "TextOutline", and the beam "CEffLighting". The application calls it once at start-up.
namespace game {

void RegisterAvEffectComponents();

}  // namespace game

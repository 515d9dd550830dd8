#pragma once
// Start-up of the UI framework: registers the engine's UI components and the game's UI pieces
// (masks, pointer relay, HUD widgets) with the component registry, and draws the game's
// sprites. The bootstrap calls it once, before the first template is instantiated; form classes
// register themselves through UIFormRegistry.
namespace game {

void RegisterUIFramework();

}  // namespace game

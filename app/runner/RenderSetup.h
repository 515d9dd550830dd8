#pragma once
// What the game needs from the renderer beyond drawing, set up once wherever pictures are made
// (the desktop window, the runner's screenshots): the UI's generated sprites handed over, the UI's
// text sizes measured with the real font, and the sprite cache.
#include <nlohmann/json.hpp>

namespace engine {
class Scene;
class UIDrawList;
}  // namespace engine

namespace app {

// Sprites painted in code come from, and go to, "sprites.cache" in the data folder (SpriteCache),
// keyed by the painters' sources: each is painted once, not on every start.
void UseSpriteCache();
// The renderer's linked shaders are kept in "shaders.cache" in the data folder (ProgramCache).
void UseShaderCache();
// The state's "sprites": {"painted": sprites painted by this run, "cached": read from the cache}.
void ReportSprites(nlohmann::ordered_json& state);
// Hands the sprites the UI asked for without an id (painting them first) to the renderer's
// sprite library and tells the UI their ids; true when there were any.
bool PublishSprites();
// The UI of a drawn frame: the draw list, with the sprites it shows handed over, and the
// developer overlays.
void BuildUIFrame(engine::Scene& scene, engine::UIDrawList& list);
// The UI measures text with the font the renderer draws with.
void UseRendererTextMetrics();
// Developer overlays drawn over the UI: the frame-rate label of the switch file's "fps".
void AddDiagnosticsOverlay(engine::UIDrawList& list);

}  // namespace app

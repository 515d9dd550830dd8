#pragma once
// Pictures the UI refers to by name, as RGBA pixels made in code: the built-in shapes (panels,
// buttons, circle, glow, arrow, the spotlight hole) register themselves on first use, the game
// adds its own (icons, frames). Most come as painters: the pixels are painted the first time
// anyone asks for them and kept, so a run paints only what it draws (a headless run, nothing).
// With a store set (SpriteCache, in the data folder), a painter's pixels come from the store when
// it has them, and what is painted goes to the store, so each sprite is painted once, not per run.
// The renderer uploads them once and tells SpriteIds which id each name got. Names of atlas
// sprites are "<atlas path>/<sprite>", e.g. "UI/Atlas/WeaponIcon/3".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows from the top
    float border = 0.0f;        // sliced drawing: corner size in pixels (= canvas units)
};

// Keeps painted sprites between runs; SpriteSource asks it before painting.
class SpriteStore {
public:
    virtual ~SpriteStore() = default;
    // The kept pixels of `name`; false when the store has none (or none it trusts).
    virtual bool Load(const std::string& name, SpriteImage& out) = 0;
    // A sprite that was just painted.
    virtual void Keep(const std::string& name, const SpriteImage& image) = 0;
};

class SpriteSource {
public:
    // Adds or replaces a sprite.
    static void Register(const std::string& name, SpriteImage image);
    // Adds or replaces a sprite whose pixels `paint` makes on the first Find.
    static void RegisterPainter(const std::string& name, std::function<SpriteImage()> paint);
    // Null when no sprite has that name; paints a sprite that was not painted yet (or was released).
    static const SpriteImage* Find(const std::string& name);
    // The sliced border of a sprite (0 for none or an unknown name), without making its pixels
    // again once they were released.
    static float Border(const std::string& name);
    // A painter's pixels are no longer needed here (the renderer copied them into its pages): they
    // are dropped, the size and border stay, and Find makes them again if anyone asks.
    static void Release(const std::string& name);
    // Sprites painted so far (tests, and the start-up figures); those read from the store do not count.
    static size_t PaintedCount();
    // Sprites of painters whose pixels came from the store.
    static size_t StoredCount();
    // Whether a sprite has that name; paints nothing.
    static bool Has(const std::string& name);
    // The store painters' pixels come from and go to; null (the default) for none. Not owned.
    static void SetStore(SpriteStore* store);
    // Every name, sorted.
    static std::vector<std::string> Names();
    // Rises with every Register: consumers that mirror the table skip their walk while it stands.
    static uint64_t Version();
    // "<atlas>/<name>": how atlas sprites are named.
    static std::string AtlasSprite(const std::string& atlasPath, const std::string& name) {
        return atlasPath + "/" + name;
    }
};

// The names of the built-in sprites.
namespace sprites {
inline constexpr const char* kWhite = "UI/Sprite/White";
inline constexpr const char* kPanel = "UI/Sprite/Panel";            // rounded rectangle, sliced
inline constexpr const char* kPanelFrame = "UI/Sprite/PanelFrame";  // rounded outline, sliced
inline constexpr const char* kButton = "UI/Sprite/Button";          // raised rounded button, sliced
inline constexpr const char* kCircle = "UI/Sprite/Circle";
inline constexpr const char* kRing = "UI/Sprite/Ring";
inline constexpr const char* kGlow = "UI/Sprite/Glow";
inline constexpr const char* kArrow = "UI/Sprite/Arrow";        // points down
inline constexpr const char* kSpotHole = "UI/Sprite/SpotHole";  // opaque square, clear disc
}  // namespace sprites

}  // namespace engine::ui

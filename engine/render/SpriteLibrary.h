#pragma once
// Every sprite the UI can draw, by name and SpriteId: pixels generated at load (the UI's rounded
// panels, buttons and icons) or read from PNG files, packed into RGBA pages that the GL renderer
// uploads. Atlases are named groups of sprites ("UI/Atlas/WeaponIcon" -> "3"); an atlas that was
// never registered is read from the folder assets/<atlas>/ (one PNG per sprite, named by file) on
// first look-up. Works headless: the pages simply stay in memory.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/UIDrawList.h"

namespace engine {

struct Image;

struct Sprite {
    std::string name;
    int width = 0, height = 0;  // pixels
    int page = 0;
    int x = 0, y = 0;     // top-left texel in its page
    float border = 0.0f;  // sliced corner size in sprite pixels; 0: use the draw command's border
    // The fewest pixels to cut from every side for what is left to be wholly opaque (0: all of
    // it is); -1 when nothing is. What the renderer needs to know of what an image hides.
    int opaqueInset = -1;
};

struct SpritePage {
    int width = 0, height = 0;
    // Rows top first, from the top down to the lowest sprite so far: sprites are packed from the
    // top, and the empty rows below them are neither stored nor uploaded.
    std::vector<uint8_t> rgba;
    uint32_t version = 0;  // changes whenever pixels are added; 1 is the empty page
    // The rows [first, second) each change touched: changes[v - 2] made version v.
    std::vector<std::pair<int, int>> changes;

    // The rows that differ from the page as it stood at version `since` (0: never seen, so every
    // stored row); an empty band when none do.
    std::pair<int, int> RowsChangedSince(uint32_t since) const;
    int StoredRows() const { return width > 0 ? static_cast<int>(rgba.size() / (static_cast<size_t>(width) * 4)) : 0; }
};

class SpriteLibrary {
public:
    static constexpr int kPageSize = 1024;

    // Copies width x height RGBA pixels (rows top first). Registering a name again replaces its
    // pixels and keeps its id. 0 (logged) for an empty picture.
    static SpriteId Register(const std::string& name, int width, int height, const uint8_t* rgba, float border = 0.0f);
    static SpriteId Register(const std::string& name, const Image& image, float border = 0.0f);
    // A PNG file; 0 (logged with the file) when it cannot be read.
    static SpriteId LoadPng(const std::string& name, const std::string& file, float border = 0.0f);
    // assets/<path>.png registered under the name `path`; cached.
    static SpriteId LoadResource(const std::string& path);

    static SpriteId Find(const std::string& name);  // 0 when unknown
    // Null for 0 or unknown; the sprite stays at this address until Clear (re-registering its
    // name updates it in place).
    static const Sprite* Get(SpriteId id);

    // --- atlases
    static void AddToAtlas(const std::string& atlas, const std::string& spriteName, SpriteId id);
    // Registers pixels as "<atlas>/<spriteName>" and adds them to the atlas.
    static SpriteId RegisterInAtlas(const std::string& atlas, const std::string& spriteName, int width, int height,
                                    const uint8_t* rgba, float border = 0.0f);
    static SpriteId FindInAtlas(const std::string& atlas, const std::string& spriteName);
    // Reads every PNG in assets/<atlas>/ into the atlas; the number read.
    static int LoadAtlasFolder(const std::string& atlas);
    static std::vector<std::string> AtlasSpriteNames(const std::string& atlas);

    // --- pages, for the renderer
    static size_t PageCount();
    static const SpritePage& Page(size_t index);

    // Forgets every sprite and page (tests).
    static void Clear();
};

}  // namespace engine

/*
 * Packs sprite pictures into pages of RGBA texels and hands out ids for them. Register is the
 * common path: Place finds room, Blit copies the texels with padding, and the Sprite record is
 * stored under its name. PNG and folder loading build on it, and atlases are a second index from
 * short names to the same ids. Everything lives in one Library, shared by the static methods
 * without a lock. Page versions let a reader fetch just the rows changed since its last visit.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// Edge texels repeated around each sprite, so filtering at its border never reads a neighbour.
constexpr int kPadding = 2;

// pages, packers and shared run in parallel, one entry per page, and must grow together as AddPage
// does it.
struct Library {
    // Deques: what Get and Page hand out stays where it is while more sprites arrive.
    std::deque<Sprite> sprites{Sprite{}};  // index = SpriteId; 0 is "none"
    std::unordered_map<std::string, SpriteId> byName;
    std::deque<SpritePage> pages;
    std::vector<AtlasPacker> packers;
    std::vector<bool> shared;  // per page: a packed page, or one holding a single big sprite
    // Atlas name, then sprite name within it. The inner map is ordered, which gives
    // AtlasSpriteNames its sorted result.
    std::unordered_map<std::string, std::map<std::string, SpriteId>> atlases;
    std::set<std::string> foldersTried;
};

// Built on first use, so it also works when called while other static objects are being set up.
Library& L() {
    static Library library;
    return library;
}

size_t AddPage(Library& lib, int width, int height, bool shared = true) {
    SpritePage page;
    page.width = width;
    page.height = height;
    // Rows are added as sprites reach them (Blit).
    page.version = 1;
    // The page starts at version 1 with no changes. Each Blit adds one to both, so changes holds
    // version - 1 entries.
    lib.pages.push_back(std::move(page));
    lib.packers.emplace_back(width, height);
    lib.shared.push_back(shared);
    return lib.pages.size() - 1;
}

// Finds room for a padded w x h block; the page index and the block's top-left.
size_t Place(Library& lib, int w, int h, int& x, int& y) {
    // Padding goes on both sides: a 60 x 20 sprite needs a 64 x 24 block.
    const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    if (pw > SpriteLibrary::kPageSize || ph > SpriteLibrary::kPageSize) {
        // Too big to share: a page of its own.
        x = y = 0;
        // Marked as not shared, so later sprites never try to fit into it.
        return AddPage(lib, pw, ph, false);
    }
    // Pages are tried from the oldest, so small sprites can still fill gaps left there.
    for (size_t p = 0; p < lib.pages.size(); ++p)
        if (lib.shared[p] && lib.packers[p].Insert(pw, ph, x, y)) return p;
    size_t page = AddPage(lib, SpriteLibrary::kPageSize, SpriteLibrary::kPageSize);
    lib.packers[page].Insert(pw, ph, x, y);
    return page;
}

// Copies the pixels with their edges repeated into the padding.
int OpaqueInset(int w, int h, const uint8_t* rgba) {
    // How many texels to cut from each side so that what remains is fully opaque. A texel that is
    // not opaque needs a cut one deeper than its distance to the nearest edge: at (1, 5) in a 20 x
    // 20 picture that distance is 1, so the inset is at least 2.
    int inset = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] != 255)
                inset = std::max(inset, std::min({x, y, w - 1 - x, h - 1 - y}) + 1);
    // -1 means no opaque middle is left. In an 8 x 8 picture an inset of 3 leaves 2 x 2, while 4
    // leaves nothing. A fully opaque picture gives 0.
    return 2 * inset >= std::min(w, h) ? -1 : inset;
}

// bx and by are the corner of the padded block, not of the sprite inside it.
void Blit(SpritePage& page, int bx, int by, int w, int h, const uint8_t* rgba) {
    const size_t rowsNeeded = static_cast<size_t>(by + h + 2 * kPadding);
    const size_t rowBytes = static_cast<size_t>(page.width) * 4;
    // Storage grows downwards only as far as needed: a block at row 100 with h = 20 needs 124
    // rows. Rows are always full page width, so existing texels keep their offsets, and new ones
    // start transparent.
    if (page.rgba.size() < rowsNeeded * rowBytes) page.rgba.resize(rowsNeeded * rowBytes, 0);
    for (int y = -kPadding; y < h + kPadding; ++y) {
        // Clamping repeats the edges: rows -2 and -1 both read row 0.
        const int sy = std::clamp(y, 0, h - 1);
        for (int x = -kPadding; x < w + kPadding; ++x) {
            const int sx = std::clamp(x, 0, w - 1);
            const uint8_t* src =
                rgba + (static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)) * 4;
            uint8_t* dst =
                page.rgba.data() + (static_cast<size_t>(by + kPadding + y) * static_cast<size_t>(page.width) +
                                    static_cast<size_t>(bx + kPadding + x)) *
                                       4;
            std::memcpy(dst, src, 4);
        }
    }
    // The version and the change entry must be added together, since RowsChangedSince finds
    // entries by version number.
    ++page.version;
    page.changes.emplace_back(by, by + h + 2 * kPadding);
}

}  // namespace

// Returns one half-open row range that covers all the changes after `since`. From version 3 to 5
// it joins changes[2] and changes[3], including any untouched rows between them; an up-to-date
// caller gets {0, 0}.
std::pair<int, int> SpritePage::RowsChangedSince(uint32_t since) const {
    // Zero stands for a caller that holds nothing yet. A number above the current version cannot
    // come from this page's history, so all stored rows are returned.
    if (since == 0 || since > version) return {0, StoredRows()};
    int begin = height, end = 0;
    for (size_t v = since; v < version; ++v) {
        // changes[v - 1] made version v + 1.
        if (v - 1 >= changes.size()) return {0, StoredRows()};
        begin = std::min(begin, changes[v - 1].first);
        end = std::max(end, changes[v - 1].second);
    }
    return begin < end ? std::pair<int, int>{begin, end} : std::pair<int, int>{0, 0};
}

SpriteId SpriteLibrary::Register(const std::string& name, int width, int height, const uint8_t* rgba, float border) {
    if (width <= 0 || height <= 0 || !rgba) {
        Log::Error("sprite \"" + name + "\": empty picture (" + std::to_string(width) + " x " + std::to_string(height) +
                   ")");
        return 0;
    }
    Library& lib = L();
    // Page 0 is therefore a shared page even when the first sprite is too big and gets page 1.
    if (lib.pages.empty()) AddPage(lib, kPageSize, kPageSize);
    int x = 0, y = 0;
    const size_t page = Place(lib, width, height, x, y);
    Blit(lib.pages[page], x, y, width, height, rgba);
    // Place returns the corner of the block, so the sprite's own texels begin kPadding further in:
    // a block at 10 puts them at 12.
    Sprite sprite{name,         width,        height, static_cast<int>(page),
                  x + kPadding, y + kPadding, border, OpaqueInset(width, height, rgba)};
    if (auto it = lib.byName.find(name); it != lib.byName.end()) {
        // Registering a name again keeps its id, but the picture lands in a new place. Page and
        // position must be read again through Get.
        lib.sprites[it->second] = std::move(sprite);
        return it->second;
    }
    // Slot 0 is already taken by the empty sprite, so the first id is 1.
    const SpriteId id = static_cast<SpriteId>(lib.sprites.size());
    lib.sprites.push_back(std::move(sprite));
    lib.byName.emplace(name, id);
    return id;
}

SpriteId SpriteLibrary::Register(const std::string& name, const Image& image, float border) {
    // An image without pixels is passed as null, which Register refuses and logs.
    return Register(name, image.width, image.height, image.rgba.empty() ? nullptr : image.rgba.data(), border);
}

SpriteId SpriteLibrary::LoadPng(const std::string& name, const std::string& file, float border) {
    Image image;
    std::string error;
    if (!Image::Load(file, image, &error)) {
        Log::Error("sprite \"" + name + "\": " + error);
        return 0;
    }
    return Register(name, image, border);
}

SpriteId SpriteLibrary::LoadResource(const std::string& path) {
    // The path without its extension doubles as the sprite's name. A failed load stores no name,
    // so the next call tries the file again.
    if (SpriteId id = Find(path)) return id;
    return LoadPng(path, Paths::AssetsDir() + "/" + path + ".png");
}

SpriteId SpriteLibrary::Find(const std::string& name) {
    Library& lib = L();
    auto it = lib.byName.find(name);
    return it == lib.byName.end() ? 0 : it->second;
}

// The pointer stays valid until Clear, though registering the name again changes what it points
// to.
const Sprite* SpriteLibrary::Get(SpriteId id) {
    Library& lib = L();
    if (id == 0 || id >= lib.sprites.size()) return nullptr;
    return &lib.sprites[id];
}

void SpriteLibrary::AddToAtlas(const std::string& atlas, const std::string& spriteName, SpriteId id) {
    if (id != 0) L().atlases[atlas][spriteName] = id;
}

SpriteId SpriteLibrary::RegisterInAtlas(const std::string& atlas, const std::string& spriteName, int width, int height,
                                        const uint8_t* rgba, float border) {
    // The sprite is also reachable through Find, under "atlas/name".
    const SpriteId id = Register(atlas + "/" + spriteName, width, height, rgba, border);
    AddToAtlas(atlas, spriteName, id);
    return id;
}

SpriteId SpriteLibrary::FindInAtlas(const std::string& atlas, const std::string& spriteName) {
    Library& lib = L();
    auto it = lib.atlases.find(atlas);
    // The folder is read only when the atlas is unknown. One that already has sprites added by
    // code does not trigger it.
    if (it == lib.atlases.end() && !lib.foldersTried.count(atlas)) {
        LoadAtlasFolder(atlas);
        it = lib.atlases.find(atlas);
    }
    if (it == lib.atlases.end()) return 0;
    auto sprite = it->second.find(spriteName);
    return sprite == it->second.end() ? 0 : sprite->second;
}

int SpriteLibrary::LoadAtlasFolder(const std::string& atlas) {
    Library& lib = L();
    // Noted before looking, so FindInAtlas does not search a missing or empty folder again. A
    // direct call still reads it.
    lib.foldersTried.insert(atlas);
    const std::filesystem::path dir = std::filesystem::path(Paths::AssetsDir()) / atlas;
    std::error_code ec;
    // The error code makes a missing folder return 0 instead of throwing.
    if (!std::filesystem::is_directory(dir, ec)) return 0;
    // Sorted, so sprites land on the same texels on every run.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int count = 0;
    for (const auto& file : files) {
        const std::string spriteName = file.stem().string();
        const SpriteId id = LoadPng(atlas + "/" + spriteName, file.string());
        if (id != 0) {
            AddToAtlas(atlas, spriteName, id);
            ++count;
        }
    }
    return count;
}

std::vector<std::string> SpriteLibrary::AtlasSpriteNames(const std::string& atlas) {
    std::vector<std::string> names;
    Library& lib = L();
    // Lists only what has been added so far; it does not load the folder.
    if (auto it = lib.atlases.find(atlas); it != lib.atlases.end())
        for (auto& [name, id] : it->second) names.push_back(name);
    return names;
}

size_t SpriteLibrary::PageCount() {
    Library& lib = L();
    // Makes the first page on demand, so the count is at least 1 even before any sprite exists.
    if (lib.pages.empty()) AddPage(lib, kPageSize, kPageSize);
    return lib.pages.size();
}

const SpritePage& SpriteLibrary::Page(size_t index) {
    Library& lib = L();
    if (lib.pages.empty()) AddPage(lib, kPageSize, kPageSize);
    // Throws std::out_of_range for an index past the last page.
    return lib.pages.at(index);
}

// Ids, sprite pointers and page references handed out earlier no longer hold after this. The
// record of tried folders goes too, so atlases can load again.
void SpriteLibrary::Clear() { L() = Library{}; }

}  // namespace engine

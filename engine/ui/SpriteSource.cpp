#include "engine/ui/SpriteSource.h"

#include <algorithm>
#include <map>

#include "engine/ui/BuiltinSprites.h"

namespace engine::ui {
namespace {
// A sprite's pixels, or the painter that makes them on first use.
struct Entry {
    SpriteImage image;
    std::function<SpriteImage()> paint;  // kept, so released pixels can be made again
    bool made = false;                   // the image holds what `paint` makes
    bool released = false;               // its pixels went to the renderer; size and border stay
};
std::map<std::string, Entry>& Table() {
    static std::map<std::string, Entry> table;
    return table;
}
size_t& Painted() {
    static size_t painted = 0;
    return painted;
}
size_t& Stored() {
    static size_t stored = 0;
    return stored;
}
SpriteStore*& Store() {
    static SpriteStore* store = nullptr;
    return store;
}
// The built-in shapes are drawn the first time anyone asks for a sprite.
uint64_t& VersionSlot() {
    static uint64_t version = 0;
    return version;
}
void EnsureBuiltins() {
    static bool done = false;
    if (done) return;
    done = true;
    BuiltinSprites::RegisterAll();
}
}  // namespace

void SpriteSource::Register(const std::string& name, SpriteImage image) {
    Table()[name] = Entry{std::move(image), {}, true, false};
    ++VersionSlot();
}

void SpriteSource::RegisterPainter(const std::string& name, std::function<SpriteImage()> paint) {
    Table()[name] = Entry{{}, std::move(paint), false, false};
    ++VersionSlot();
}

size_t SpriteSource::PaintedCount() { return Painted(); }

size_t SpriteSource::StoredCount() { return Stored(); }

void SpriteSource::SetStore(SpriteStore* store) { Store() = store; }

bool SpriteSource::Has(const std::string& name) {
    EnsureBuiltins();
    return Table().count(name) > 0;
}

uint64_t SpriteSource::Version() {
    EnsureBuiltins();
    return VersionSlot();
}

namespace {
void Make(const std::string& name, Entry& e) {
    SpriteStore* store = Store();
    if (store && store->Load(name, e.image)) {
        ++Stored();
    } else {
        e.image = e.paint();
        ++Painted();
        if (store && !e.image.rgba.empty()) store->Keep(name, e.image);
    }
    e.made = true;
    e.released = false;
}
}  // namespace

const SpriteImage* SpriteSource::Find(const std::string& name) {
    EnsureBuiltins();
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    Entry& e = it->second;
    if (!e.made && e.paint) Make(name, e);
    return &e.image;
}

float SpriteSource::Border(const std::string& name) {
    EnsureBuiltins();
    auto it = Table().find(name);
    if (it == Table().end()) return 0.0f;
    Entry& e = it->second;
    if (!e.made && !e.released && e.paint) Make(name, e);
    return e.image.border;
}

void SpriteSource::Release(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return;
    Entry& e = it->second;
    if (!e.paint || !e.made) return;  // pixels given by Register have nowhere to come back from
    std::vector<uint8_t>().swap(e.image.rgba);
    e.made = false;
    e.released = true;
}

std::vector<std::string> SpriteSource::Names() {
    EnsureBuiltins();
    std::vector<std::string> names;
    for (auto& [name, entry] : Table()) names.push_back(name);
    return names;
}

}  // namespace engine::ui

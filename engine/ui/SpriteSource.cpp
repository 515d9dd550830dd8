#include "engine/ui/SpriteSource.h"

#include <algorithm>
#include <map>

#include "engine/ui/BuiltinSprites.h"

namespace engine::ui {
namespace {
std::map<std::string, SpriteImage>& Table() {
    static std::map<std::string, SpriteImage> table;
    return table;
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
    Table()[name] = std::move(image);
    ++VersionSlot();
}

uint64_t SpriteSource::Version() {
    EnsureBuiltins();
    return VersionSlot();
}

const SpriteImage* SpriteSource::Find(const std::string& name) {
    EnsureBuiltins();
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteSource::Names() {
    EnsureBuiltins();
    std::vector<std::string> names;
    for (auto& [name, image] : Table()) names.push_back(name);
    return names;
}

}  // namespace engine::ui

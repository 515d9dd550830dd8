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
void EnsureBuiltins() {
    static bool done = false;
    if (done) return;
    done = true;
    BuiltinSprites::RegisterAll();
}
}  // namespace

void SpriteSource::Register(const std::string& name, SpriteImage image) { Table()[name] = std::move(image); }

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

#include "engine/ui/SpriteIds.h"

#include <unordered_map>

namespace engine::ui {
namespace {
std::unordered_map<std::string, SpriteId>& Table() {
    static std::unordered_map<std::string, SpriteId> table;
    return table;
}
}  // namespace

void SpriteIds::Set(const std::string& name, SpriteId id) { Table()[name] = id; }

SpriteId SpriteIds::Get(const std::string& name) {
    if (name.empty()) return 0;
    auto it = Table().find(name);
    return it == Table().end() ? 0 : it->second;
}

void SpriteIds::Clear() { Table().clear(); }

}  // namespace engine::ui

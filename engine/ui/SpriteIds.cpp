/*
 * Keeps two process-wide containers behind static calls: the ids given through Set, and the names
 * Get could not resolve, which TakeWanted hands over and empties.
 */
#include "engine/ui/SpriteIds.h"

#include <unordered_map>
#include <unordered_set>

namespace engine::ui {
namespace {
std::unordered_map<std::string, SpriteId>& Table() {
    static std::unordered_map<std::string, SpriteId> table;
    return table;
}
std::unordered_set<std::string>& Wanted() {
    static std::unordered_set<std::string> wanted;
    return wanted;
}
}  // namespace

void SpriteIds::Set(const std::string& name, SpriteId id) { Table()[name] = id; }

SpriteId SpriteIds::Get(const std::string& name) {
    if (name.empty()) return 0;
    auto it = Table().find(name);
    if (it != Table().end()) return it->second;
    // A set, so a name asked for many times between two TakeWanted calls is handed over once.
    Wanted().insert(name);
    return 0;
}

std::vector<std::string> SpriteIds::TakeWanted() {
    std::vector<std::string> names(Wanted().begin(), Wanted().end());
    Wanted().clear();
    return names;
}

void SpriteIds::Clear() {
    Table().clear();
    Wanted().clear();
}

}  // namespace engine::ui

/*
 * Holds the preferences in an ordered map and imitates a broken store on request. The fail flags
 * are looked at before the map, so a refused write changes nothing and SetStrings stays all or
 * none.
 */
#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

PrefRead MemoryPrefStore::Read(const std::string& key) const {
    if (failReads_) return {PrefRead::Status::Failed, "database disk image is malformed"};
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    return {PrefRead::Status::Found, it->second};
}

bool MemoryPrefStore::SetString(const std::string& key, const std::string& value) {
    if (failWrites_) return false;
    values_[key] = value;
    return true;
}

bool MemoryPrefStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
    if (failWrites_) return false;
    // A key listed twice ends with its last value.
    for (auto& [k, v] : entries) values_[k] = v;
    return true;
}

bool MemoryPrefStore::DeleteKey(const std::string& key) {
    if (failWrites_) return false;
    // Deleting an absent key also counts as success.
    values_.erase(key);
    return true;
}

bool MemoryPrefStore::DeleteAll() {
    if (failWrites_) return false;
    values_.clear();
    return true;
}

std::vector<std::string> MemoryPrefStore::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

}  // namespace engine

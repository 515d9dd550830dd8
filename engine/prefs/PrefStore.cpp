#include "engine/prefs/PrefStore.h"

#include <charconv>

#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

int PrefStore::GetInt(const std::string& key, int fallback) const {
    auto text = GetString(key);
    if (!text) return fallback;
    int value = fallback;
    auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc() && ptr == text->data() + text->size() ? value : fallback;
}

namespace {
std::unique_ptr<PrefStore>& Slot() {
    static std::unique_ptr<PrefStore> store = std::make_unique<MemoryPrefStore>();
    return store;
}
}  // namespace

PrefStore& Prefs::Get() { return *Slot(); }

void Prefs::Install(std::unique_ptr<PrefStore> store) {
    if (store) Slot() = std::move(store);
}

}  // namespace engine

/*
 * Turns the outcome of Read into optional texts and ints, and holds the one store in use beside
 * the notes on its state. These sit in function-local statics made on first use, so Get has a
 * store to return before anything is installed.
 */
#include "engine/prefs/PrefStore.h"

#include <charconv>

#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

std::optional<std::string> PrefStore::GetString(const std::string& key) const {
    PrefRead r = Read(key);
    if (!r.Found()) return std::nullopt;
    return std::move(r.text);
}

int PrefStore::GetInt(const std::string& key, int fallback) const {
    auto text = GetString(key);
    if (!text) return fallback;
    int value = fallback;
    auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be one number that fits: "12" gives 12, while "12x", " 12", an empty
    // text or a value beyond int gives the fallback.
    return ec == std::errc() && ptr == text->data() + text->size() ? value : fallback;
}

namespace {
std::unique_ptr<PrefStore>& Slot() {
    static std::unique_ptr<PrefStore> store = std::make_unique<MemoryPrefStore>();
    return store;
}
std::string& ProblemSlot() {
    static std::string problem;
    return problem;
}
bool& NoSpaceSlot() {
    static bool noSpace = false;
    return noSpace;
}
std::string& RecoveredSlot() {
    static std::string report;
    return report;
}
}  // namespace

PrefStore& Prefs::Get() { return *Slot(); }

// A null store changes nothing. Otherwise the old store is destroyed and its notes are cleared, so
// SetProblem and SetRecovered have to come after Install.
void Prefs::Install(std::unique_ptr<PrefStore> store) {
    if (!store) return;
    Slot() = std::move(store);
    ProblemSlot().clear();
    NoSpaceSlot() = false;
    RecoveredSlot().clear();
}

void Prefs::Close() { Slot() = std::make_unique<MemoryPrefStore>(); }

const std::string& Prefs::Problem() { return ProblemSlot(); }
void Prefs::SetProblem(std::string problem, bool noSpace) {
    ProblemSlot() = std::move(problem);
    NoSpaceSlot() = noSpace;
}
bool Prefs::ProblemIsNoSpace() { return NoSpaceSlot(); }
const std::string& Prefs::Recovered() { return RecoveredSlot(); }
void Prefs::SetRecovered(std::string report) { RecoveredSlot() = std::move(report); }

}  // namespace engine

/*
 * Keeps the reset callbacks that managers add on creation, and turns mangled type names into
 * readable ones.
 */
#include "game/core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

namespace game {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void SingletonRegistry::AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void SingletonRegistry::ResetAll() {
    // Callbacks stay listed after running, because each manager type registers only once.
    for (auto& reset : Resets()) reset();
}

std::string TypeDisplayName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace game

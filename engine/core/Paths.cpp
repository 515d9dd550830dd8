/*
 * Works out both folders afresh on every call, so a changed override or environment variable takes
 * effect at once. Setting an empty override removes it.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef HC_DEFAULT_ASSETS_DIR
#define HC_DEFAULT_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {
std::string& DataOverride() {
    static std::string dir;
    return dir;
}
std::string& AssetsOverride() {
    static std::string dir;
    return dir;
}
}  // namespace

std::string Paths::DataDir() {
    if (!DataOverride().empty()) return DataOverride();
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/herocircle";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/herocircle";
    // Relative to the working directory, for when neither variable helps.
    return "./herocircle-data";
}

void Paths::SetDataDir(std::string dir) { DataOverride() = std::move(dir); }

std::string Paths::AssetsDir() {
    if (!AssetsOverride().empty()) return AssetsOverride();
    if (const char* env = std::getenv("HERO_CIRCLE_ASSETS"); env && *env) return env;
    return HC_DEFAULT_ASSETS_DIR;
}

void Paths::SetAssetsDir(std::string dir) { AssetsOverride() = std::move(dir); }

bool Paths::EnsureDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Asks for the result instead of using create_directories' return value, which is false for a
    // folder that already exists.
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace engine

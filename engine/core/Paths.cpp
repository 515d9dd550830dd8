#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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

// An installed game keeps its assets in <prefix>/share/herocircle beside <prefix>/bin: found from
// the running binary, so an unpacked or moved tree plays as it stands.
std::string InstalledAssetsDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::filesystem::path dir = exe.parent_path().parent_path() / "share" / "herocircle";
    if (!std::filesystem::is_directory(dir / "Config", ec)) return {};
    return dir.string();
}

std::string DefaultAssetsDir() {
    if (std::string installed = InstalledAssetsDir(); !installed.empty()) return installed;
#ifdef HC_SOURCE_ASSETS_DIR
    // A build run from its own tree reads the checkout's assets.
    return HC_SOURCE_ASSETS_DIR;
#else
    return "assets";
#endif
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
    static const std::string found = DefaultAssetsDir();
    return found;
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

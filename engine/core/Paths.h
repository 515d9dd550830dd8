#pragma once
// Where the game keeps its files: the data folder (preference store, logs, switch file) and the
// assets folder. Both can be overridden (the runner's --data-dir and --assets).
#include <string>

namespace engine {

class Paths {
public:
    // $XDG_DATA_HOME/herocircle, else ~/.local/share/herocircle, unless overridden.
    static std::string DataDir();
    static void SetDataDir(std::string dir);
    // The assets folder: overridden, else $HERO_CIRCLE_ASSETS, else <prefix>/share/herocircle of an
    // installed binary, else the checkout's assets (a build with HC_SOURCE_ASSETS, the default).
    static std::string AssetsDir();
    static void SetAssetsDir(std::string dir);
    // Creates the folder and its parents; false when that fails.
    static bool EnsureDir(const std::string& dir);
};

}  // namespace engine

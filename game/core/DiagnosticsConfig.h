#pragma once
// Developer aids, off in normal play. A `Config` component reads the switch file "config.txt" in
// the data folder ({"fps": bool, "log": bool}) once, and adds a frame-rate display (FPSManager)
// and a file log (FileLog) to its node. Only the first Config that starts does anything.
#include <string>

#include "engine/scene/Component.h"

namespace game::HelperTools {

struct ConfigData {
    bool fps = false;
    bool log = false;
};

class Config : public engine::Component {
public:
    bool showFPS = false;
    bool fileLOG = false;
    std::string configFileName = "config.txt";
    std::string configPath;

    void Start() override;
    static void ResetForTests();

private:
    static bool& bInit();
};

// Measures the frame rate every half second of real time; the host draws Label() top left.
class FPSManager : public engine::Component {
public:
    float updateInterval = 0.5f;
    double lastInterval = 0.0;
    int frames = 0;
    float fps = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    std::string Label() const;  // "FPS:" + fps with two decimals
    // The frame-rate display in the scene, if any.
    static FPSManager* Active();
};

// Appends every engine log line, time-stamped, to <data folder>/log.txt.
class FileLog : public engine::Component {
public:
    std::string logfile = "log.txt";
    std::string fullPath;
    std::string fullPathDirectory;

    void Start() override;
    void OnDestroy() override;

private:
    int hook_ = 0;
};

}  // namespace game::HelperTools

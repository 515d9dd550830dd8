/*
 * Reads the switches once per process and attaches the chosen aids to the same node. The
 * frame-rate component publishes itself through a shared pointer that the host can query, while
 * the log component works through an engine log hook that it must remove again when destroyed.
 */
#include "game/core/DiagnosticsConfig.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace game::HelperTools {
namespace {
FPSManager*& ActiveFps() {
    static FPSManager* active = nullptr;
    return active;
}
}  // namespace

bool& Config::bInit() {
    static bool init = false;
    return init;
}

void Config::ResetForTests() { bInit() = false; }

void Config::Start() {
    if (bInit()) return;
    // Set before the file is read, so a missing or broken file is not tried again by a later
    // Config.
    bInit() = true;
    showFPS = false;
    fileLOG = false;
    configPath = engine::Paths::DataDir() + "/" + configFileName;
    if (std::filesystem::exists(configPath)) {
        std::ifstream in(configPath);
        std::stringstream ss;
        ss << in.rdbuf();
        // A broken switch file is a developer's mistake: say where, and leave both aids off.
        try {
            auto j = nlohmann::json::parse(ss.str());
            // Both values are read before either field is set. With {"fps": true, "log": "yes"}
            // the second read throws on the wrong type, and fps stays off as well.
            ConfigData data{j.value("fps", false), j.value("log", false)};
            showFPS = data.fps;
            fileLOG = data.log;
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error(configPath + ": " + e.what());
        }
    }
    if (showFPS) GetNode()->AddComponent<FPSManager>();
    if (fileLOG) GetNode()->AddComponent<FileLog>();
}

void FPSManager::Start() {
    frames = 0;
    lastInterval = engine::Time::RealTime();
    ActiveFps() = this;
}

void FPSManager::Update() {
    ++frames;
    double now = engine::Time::RealTime();
    if (now > lastInterval + updateInterval) {
        // Averages over the time that really passed, not the nominal interval: 30 frames in 0.51 s
        // give 58.82. Until the first interval ends, fps stays 0.
        fps = static_cast<float>(frames / (now - lastInterval));
        lastInterval = now;
        frames = 0;
    }
}

void FPSManager::OnDestroy() {
    // A display started later may have taken the slot, so only the current holder clears it.
    if (ActiveFps() == this) ActiveFps() = nullptr;
}

std::string FPSManager::Label() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "FPS:%.2f", static_cast<double>(fps));
    return buf;
}

FPSManager* FPSManager::Active() { return ActiveFps(); }

void FileLog::Start() {
    fullPath = engine::Paths::DataDir() + "/" + logfile;
    // Cuts the file name and its slash off again: "data/log.txt" has 12 characters, minus 7 and 1
    // leaves "data".
    fullPathDirectory = fullPath.substr(0, fullPath.size() - logfile.size() - 1);
    std::error_code ec;
    // Each run starts with a fresh log; the error code keeps a missing file from throwing.
    std::filesystem::remove(fullPath, ec);
    engine::Log::Info(fullPathDirectory);
    if (!std::filesystem::is_directory(fullPathDirectory, ec)) {
        engine::Log::Error("directory is not exist");
        return;
    }
    // Creates the empty file, which the hook needs because it writes only while the file exists.
    std::ofstream(fullPath, std::ios::trunc);
    std::string path = fullPath;
    // The path is captured by value, so the hook does not depend on this component's fields.
    hook_ = engine::Log::AddHook([path](engine::LogLevel, const std::string& text) {
        if (!std::filesystem::exists(path)) return;
        engine::CivilTime c = engine::WallClock::Now().ToCivil();
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                      c.second);
        std::ofstream(path, std::ios::app) << "[" << stamp << "] " << text << "\n";
    });
}

void FileLog::OnDestroy() {
    // Zero means Start returned before adding a hook.
    if (hook_) engine::Log::RemoveHook(hook_);
    hook_ = 0;
}

}  // namespace game::HelperTools

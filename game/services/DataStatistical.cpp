#include "game/services/DataStatistical.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "game/services/BuildSettings.h"

namespace game {
namespace {

std::unique_ptr<AnalyticsSink>& Sink() {
    static std::unique_ptr<AnalyticsSink> sink;
    return sink;
}

// The device's stand-in identity: a random id made once and kept beside the save, so sign-ins of
// one machine read as one player even after the save is erased.
std::string DeviceId() {
    const std::string file = engine::Paths::DataDir() + "/device-id";
    std::ifstream in(file);
    std::string id;
    if (in >> id && !id.empty()) return id;
    std::random_device rd;
    char buf[17];
    snprintf(buf, sizeof buf, "%08x%08x", rd(), rd());
    id = buf;
    engine::Paths::EnsureDir(engine::Paths::DataDir());
    std::ofstream(file) << id << "\n";
    return id;
}

std::map<std::string, int>& Sent() {
    static std::map<std::string, int> sent;
    return sent;
}

}  // namespace

const char* DataTypeName(EM_DataType type) {
    static const char* names[] = {"None",  "Weapon",  "WeaponAd",   "Map",       "Battle",     "Gold",     "Stone",
                                  "Sweep", "Airship", "ComposeAcc", "AttackAcc", "OfflineDbl", "RewardDbl"};
    int i = static_cast<int>(type);
    return i >= 0 && i <= 12 ? names[i] : "None";
}

void DataStatistical::InstallSink(std::unique_ptr<AnalyticsSink> sink) { Sink() = std::move(sink); }

void DataStatistical::Report(const std::string& op, const std::string& fields) {
    if (!Sink()) {
        engine::Paths::EnsureDir(engine::Paths::DataDir());
        Sink() = std::make_unique<FileAnalyticsSink>(engine::Paths::DataDir() + "/analytics.jsonl");
    }
    Sink()->Report(op, fields);
}

void DataStatistical::Init() {
    const BuildSettings& settings = BuildSettings::Get();
    appKey_ = settings.analyticsAppKey;
    // The key identifies the app to the analytics account; it is not a secret, but it need not
    // travel with every line either: only its length is reported, as a check of the build setting.
    nlohmann::json f{{"channel", settings.analyticsChannel}, {"keyLength", appKey_.size()}, {"logging", true}};
    Report("init", f.dump());
}

void DataStatistical::PlayerLogin() { Report("login", nlohmann::json{{"player", DeviceId()}}.dump()); }
void DataStatistical::PlayerExit() { Report("logout"); }
void DataStatistical::LevelUp(int nLevel) { Report("level", nlohmann::json{{"level", nLevel}}.dump()); }

void DataStatistical::SetLevelState(const std::string& level, int state) {
    static const char* names[] = {"start", "finish", "fail"};
    if (state < 0 || state > 2) return;
    Report("level_state", nlohmann::json{{"level", level}, {"state", names[state]}}.dump());
}

int DataStatistical::SentCount(const std::string& eventId) {
    auto it = Sent().find(eventId);
    return it == Sent().end() ? 0 : it->second;
}

void DataStatistical::SendCustomEvent(EM_DataType type) {
    ++Sent()[DataTypeName(type)];
    Report("custom", nlohmann::json{{"event", DataTypeName(type)}}.dump());
}

void DataStatistical::OnPause() { Report("pause"); }
void DataStatistical::OnResume() { Report("resume"); }
void DataStatistical::OnExit() { Report("exit"); }

}  // namespace game

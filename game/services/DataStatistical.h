#pragma once
// The analytics service: starts the analytics back end and reports the run (pause, resume, exit),
// the player's sign-in and level, battle starts and ends, and one custom event per tracked player
// action. Reports are fire-and-forget: their results are never read.
#include <memory>
#include <string>

#include "game/core/Singleton.h"
#include "game/services/AnalyticsSink.h"

namespace game {

enum class EM_DataType {
    None = 0,
    Weapon = 1,
    WeaponAd = 2,
    Map = 3,
    Battle = 4,
    Gold = 5,
    Stone = 6,
    Sweep = 7,
    Airship = 8,
    ComposeAcc = 9,
    AttackAcc = 10,
    OfflineDbl = 11,
    RewardDbl = 12,
};

// The event id sent for a custom event: the value's name ("Gold", "RewardDbl", ...).
const char* DataTypeName(EM_DataType type);

class DataStatistical : public Singleton2<DataStatistical> {
public:
    void Init();
    void PlayerLogin();
    void PlayerExit();
    void LevelUp(int nLevel);
    // state 0: started, 1: finished, 2: failed; anything else reports nothing.
    void SetLevelState(const std::string& level, int state);
    void SendCustomEvent(EM_DataType type);
    void OnPause();
    void OnResume();
    void OnExit();

    // Replaces where reports go (tests); by default a file "analytics.jsonl" in the data folder.
    static void InstallSink(std::unique_ptr<AnalyticsSink> sink);
    // Custom events with this id sent since the process started (the runner's expect-event;
    // kept across restarts of the game within one run).
    static int SentCount(const std::string& eventId);
    bool WantsFrameCalls() const override { return false; }

private:
    void Report(const std::string& op, const std::string& fields = "{}");
    std::string appKey_;
};

}  // namespace game

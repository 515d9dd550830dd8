#pragma once
// The automatic player of the balance simulator: what it does each game second on the real game,
// through the runner's taps and the screens' own buttons. Policies, each doing what the one
// before does and more:
//   idle    never buys; closes every dialog
//   shop    buys the best role it can afford whenever a slot is free
//   full    also takes every free merge acceleration
//   active  also watches adverts (merge acceleration, the airship, the doubled offline earnings
//           and battle rewards), fights the newest level whenever the map's odds say the squad
//           may win (retreating when it is losing), sweeps the last cleared level, and buys
//           weapons with stone and with adverts, and buys the twin of a role left alone a
//           while when it is cheap
// (casual plays as active; the simulator closes and reopens the game between its sessions.)
#include <map>
#include <string>
#include <vector>

namespace app {

class GameHost;
class ScriptRunner;

struct PlayerCounts {
    int battlesWon = 0;
    int battlesLost = 0;  // defeats and retreats
};

class SimulatedPlayer {
public:
    enum class Policy { Idle, Shop, Full, Active };
    // The policy of a --policy name (casual plays as active); false for an unknown name.
    static bool PolicyOf(const std::string& name, Policy* policy);

    SimulatedPlayer(Policy policy, ScriptRunner& runner, GameHost& host);
    // One decision, after a game second of frames; `playTime` in seconds of play.
    void Act(double playTime);
    const PlayerCounts& Counts() const { return counts_; }

private:
    void ActInBattle();
    void ActOnField(double playTime);
    bool AnswerDialogs();
    bool TryBattle();
    bool TrySweep(double playTime);
    bool TryWeapon(double playTime);
    bool TryAcceleration();
    bool Tap(const std::string& path);
    // Which field levels stand alone, and since when (play time), as the player sees them.
    void NoteLoneRoles(double playTime);

    Policy policy_;
    ScriptRunner& runner_;
    GameHost& host_;
    PlayerCounts counts_;
    bool settled_ = false;      // this battle's result is counted
    bool askedAdvert_ = false;  // the tripled reward was asked for
    bool retreating_ = false;   // the backoff is pressed in this battle
    int lostLevel_ = 0;         // the level last lost, and with what it was lost
    int lostHero_ = 0;
    size_t lostWeapons_ = 0;
    double lastSweep_ = -1e9;     // play time of the last sweep
    double lastAdWeapon_ = -1e9;  // play time of the last advert watched for a weapon
    double lastBattleLook_ = -1e9;
    std::map<int, double> aloneSince_;
};

}  // namespace app

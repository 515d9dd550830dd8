#include "app/runner/SimulatedPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/runner/GameHost.h"
#include "app/runner/ScriptRunner.h"
#include "engine/scene/Node.h"
#include "game/world/BattleOdds.h"
#include "game/world/BattleRules.h"
#include "game/battle/Charactor.h"
#include "game/world/FightRoster.h"
#include "game/battle/FightState.h"
#include "game/core/GameMgr.h"
#include "game/field/AirshipActive.h"
#include "game/field/PlayerManager.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/player/WallTimer.h"
#include "game/screens/MapLevels.h"
#include "game/screens/UIMain_View.h"
#include "game/screens/UIMain_Weapon.h"
#include "game/screens/UIRoleItem.h"
#include "game/screens/UIWeaponItem.h"
#include "game/services/AdSdkMgr.h"
#include "game/tables/CTBLInfo.h"
#include "game/ui/UIAutomation.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

// A squad that has lost this share of its hit points while the enemies keep more than the same
// share of theirs is losing plainly, and pulls back. (Held to the enemies' share alone, a squad
// pulled back from fights it would have won: the later waves stand at full health until met.)
constexpr double kRetreatLoss = 0.7;
// Play seconds between sweeps, and between adverts watched for a weapon.
constexpr double kSweepEvery = 600.0;
constexpr double kAdWeaponEvery = 120.0;
// Fights of this many waves are worth an advert for the battle acceleration.
constexpr int kLongFightWaves = 3;

bool Shown(const char* form) { return game::UIAutomation::IsShown(form); }

// The best role the player can afford now, bought through the shop entry's own buy.
void BuyBest(engine::Scene& scene) {
    if (!game::PlayerManager::Instance().CheckRoleIsHaveSpare()) return;
    const mpz_class& gold = game::PlayerData::Instance().Gold();
    game::UIRoleItem* best = nullptr;
    for (game::UIRoleItem* item : scene.FindObjectsOfType<game::UIRoleItem>(true)) {
        if (item->State() != game::EM_UIRoleState::Buy || !item->Info()) continue;
        if (mpz_class(item->ClickInfo().Gold) > gold) continue;
        if (!best || item->Info()->nLevel > best->Info()->nLevel) best = item;
    }
    if (best) best->OnBtnClickBuyPerson();
}

// A role left alone this long on the field gets its twin bought, when the twin costs at most
// this share of the gold: a player does not wait for a drop that no longer comes at its level.
constexpr double kTwinAfter = 60.0;
constexpr unsigned long kTwinGoldShare = 10;

// Buys the twin of the lowest role alone long enough whose entry is buyable and cheap; true when bought.
bool BuyTwin(engine::Scene& scene, const std::map<int, double>& aloneSince, double playTime) {
    if (!game::PlayerManager::Instance().CheckRoleIsHaveSpare()) return false;
    const mpz_class budget = game::PlayerData::Instance().Gold() / kTwinGoldShare;
    for (const auto& [level, since] : aloneSince) {
        if (playTime - since < kTwinAfter) continue;
        for (game::UIRoleItem* item : scene.FindObjectsOfType<game::UIRoleItem>(true)) {
            if (item->State() != game::EM_UIRoleState::Buy || !item->Info() || item->Info()->nLevel != level) continue;
            if (mpz_class(item->ClickInfo().Gold) > budget) break;
            item->OnBtnClickBuyPerson();
            return true;
        }
    }
    return false;
}

double HpOf(const game::Charactor& c, float mantissa) { return game::PairToDouble(mantissa, c.nHpLevel); }

// The share of its full hit points a side has left.
double HpShare(const game::FightRoster& roster, const std::vector<game::Charactor*>& side) {
    double full = 0.0, left = 0.0;
    for (const game::Charactor* c : side) {
        full += HpOf(*c, c->fHp);
        if (!roster.IsDead(c)) left += HpOf(*c, std::max(0.0f, roster.CurHp(c)));
    }
    return full > 0.0 ? left / full : 0.0;
}

bool AdvertShowing() {
    game::AdSdkMgr* ads = game::AdSdkMgr::Instance();
    return ads && ads->IsShowing();
}

}  // namespace

bool SimulatedPlayer::PolicyOf(const std::string& name, Policy* policy) {
    if (name == "idle")
        *policy = Policy::Idle;
    else if (name == "shop")
        *policy = Policy::Shop;
    else if (name == "full")
        *policy = Policy::Full;
    else if (name == "active" || name == "casual")
        *policy = Policy::Active;
    else
        return false;
    return true;
}

SimulatedPlayer::SimulatedPlayer(Policy policy, ScriptRunner& runner, GameHost& host)
    : policy_(policy), runner_(runner), host_(host) {}

bool SimulatedPlayer::Tap(const std::string& path) { return runner_.Run("tap " + path + "\n") == 0; }

void SimulatedPlayer::Act(double playTime) {
    if (AdvertShowing()) return;  // a player watching an advert does nothing else
    game::GameMgr* mgr = game::GameMgr::Find();
    if (!mgr) return;
    if (mgr->GetGameState() == game::EM_StateID::Fight) {
        ActInBattle();
        return;
    }
    settled_ = false;
    retreating_ = false;
    ActOnField(playTime);
}

void SimulatedPlayer::ActInBattle() {
    game::FightState* fight = game::CurrentFightState();
    game::FightRoster* roster = game::GetFightRoster();
    if (!fight || !roster) return;
    if (fight->Phase() == game::EM_FightPhase::Ended) {
        if (!Shown("Level_Settlement")) return;
        const game::EM_GameResult result = fight->GameResult();
        const bool victory = result == game::EM_GameResult::Victory;
        if (!settled_) {
            settled_ = true;
            askedAdvert_ = false;
            game::PlayerInfo& data = game::PlayerData::Instance().Data();
            if (victory) {
                ++counts_.battlesWon;
            } else {
                ++counts_.battlesLost;
                lostLevel_ = fight->LevelInfo() ? fight->LevelInfo()->nId : 0;
                lostHero_ = data.nRoleUnlockLevel;
                lostWeapons_ = data.listWeapon.size();
            }
            return;  // the panel's buttons answer only after its short entry
        }
        // The tripled reward's advert first; when none plays, the plain reward.
        if (victory && policy_ == Policy::Active && !askedAdvert_) {
            askedAdvert_ = true;
            Tap("Level_Settlement/Victory/Btn_RewardTriple");
            return;
        }
        if (victory)
            Tap("Level_Settlement/Victory/Btn_Reward");
        else if (result == game::EM_GameResult::Retreat)
            Tap("Level_Settlement/Retreat/Btn_Reward");
        else
            Tap("Level_Settlement/Defeat/Btn_Close");
        return;
    }
    if (fight->Phase() != game::EM_FightPhase::Fighting || retreating_) return;
    // The battle acceleration's advert pays only in a long fight.
    if (fight->WaveCount() >= kLongFightWaves && Shown("Level_Main") &&
        game::RemainingBattleAcc(game::PlayerData::Instance().Data()) < 1 && !Shown("Level_Acclerate")) {
        if (Tap("Level_Main/Btn_Acclerate") && Shown("Level_Acclerate")) Tap("Level_Acclerate/Btn_Acclerate");
        return;
    }
    const double squad = HpShare(*roster, roster->Squad());
    const double enemies = HpShare(*roster, roster->Enemies());
    if (squad < 1.0 - kRetreatLoss && enemies > kRetreatLoss && Tap("Level_Main/Btn_Backoff")) retreating_ = true;
}

bool SimulatedPlayer::AnswerDialogs() {
    game::UIManager* ui = game::UIManager::InstanceIfExists();
    if (!ui || ui->StackedForms().empty()) return false;
    if (policy_ == Policy::Active) {
        if (Shown("Main_Offline") && Tap("Main_Offline/Btn_Double")) return true;
        for (const char* offer : {"Main_AdAcc", "Main_AdAirship"})
            if (Shown(offer)) {
                Tap(std::string(offer) + "/Btn_Ad");
                runner_.RunFrames(2);
                // No advert to play: the offer is turned down for now.
                if (!AdvertShowing() && Shown(offer)) runner_.Run("back\n");
                return true;
            }
        if (Shown("Main_WeaponTag") && Tap("Main_WeaponTag/Btn_Close")) return true;
    }
    runner_.Run("back\n");
    return true;
}

bool SimulatedPlayer::TryAcceleration() {
    for (game::UIMain_View* view : host_.Scene().FindObjectsOfType<game::UIMain_View>()) view->CheckFreeAcc();
    if (policy_ != Policy::Active) return false;
    const game::PlayerInfo& data = game::PlayerData::Instance().Data();
    // Read on copies: a look at the timer must not move the stored period on.
    int granted = data.nAccComposeTimeSec;
    engine::DateTime start = data.timeAccCompose;
    if (game::WallTimer::Left(granted, start) > 0) return false;
    // The button offers the advert once the free one is used.
    return Tap("Main_View/Btn_Acc") && Shown("Main_AdAcc") && Tap("Main_AdAcc/Btn_Ad");
}

bool SimulatedPlayer::TryBattle() {
    game::PlayerInfo& data = game::PlayerData::Instance().Data();
    const game::SceneLevelInfo* level = game::MapLevels::NewestUnlocked(data);
    if (!level || game::MapLevels::IsLocked(*level)) return false;
    if (std::find(data.listPassLevel.begin(), data.listPassLevel.end(), level->nId) != data.listPassLevel.end())
        return false;  // the last level is cleared: nothing new to fight
    // A level lost is tried again only with a stronger squad.
    if (level->nId == lostLevel_ && data.nRoleUnlockLevel == lostHero_ && data.listWeapon.size() == lostWeapons_)
        return false;
    const game::BattleOdds odds =
        game::OddsOf(game::CTBLInfo::Instance(), *level, data.nRoleUnlockLevel, data.listWeapon);
    if (odds.Ratio() < game::kWinnableRatio) return false;
    if (!Tap("Main_View/Btn_Map")) return false;
    runner_.RunFrames(30);
    if (!Shown("Main_Map")) return false;
    if (!Tap("Main_Map/Btn_Start")) runner_.Run("back\n");
    return true;
}

bool SimulatedPlayer::TrySweep(double playTime) {
    game::PlayerInfo& data = game::PlayerData::Instance().Data();
    if (playTime - lastSweep_ < kSweepEvery || !game::MapLevels::LastCleared(data)) return false;
    lastSweep_ = playTime;
    if (!Tap("Main_View/Btn_Map")) return false;
    runner_.RunFrames(30);
    if (Shown("Main_Map") && Tap("Main_Map/Btn_Sweep")) {
        runner_.RunFrames(30);
        if (Shown("Level_Sweep")) Tap("Level_Sweep/Btn_Reward");
    }
    return true;
}

bool SimulatedPlayer::TryWeapon(double playTime) {
    const game::CTBLInfo& tables = game::CTBLInfo::Instance();
    game::PlayerInfo& data = game::PlayerData::Instance().Data();
    auto owned = [&data](int id) {
        return std::find(data.listWeapon.begin(), data.listWeapon.end(), id) != data.listWeapon.end();
    };
    // The next weapon in the list, as the weapon screen offers them: with stone when it is
    // affordable, with an advert now and then. (A player who skips ahead to an advert weapon
    // meant for heroes twenty levels up only wastes its blows: the odds count a blow no
    // stronger than the enemy it strikes.)
    const game::WeaponInfo* want = nullptr;
    for (const game::WeaponInfo& w : tables.Weapons().Rows()) {
        if (owned(w.nId)) continue;
        const bool stone = w.nPriceType == 1;
        if ((stone && data.Stone >= w.nPrice) || (!stone && playTime - lastAdWeapon_ >= kAdWeaponEvery)) want = &w;
        break;
    }
    if (!want) return false;
    if (want->nPriceType != 1) lastAdWeapon_ = playTime;
    if (!Tap("Main_View/Btn_Weapon")) return false;
    runner_.RunFrames(30);
    for (game::UIMain_Weapon* screen : host_.Scene().FindObjectsOfType<game::UIMain_Weapon>()) {
        for (const auto& weak : screen->Items()) {
            game::UIWeaponItem* item = weak.Get();
            if (item && item->Info() && item->Info()->nId == want->nId) item->OnClickBuy();
        }
    }
    runner_.RunFrames(30);
    while (AdvertShowing()) runner_.RunFrames(60);
    if (Shown("Main_WeaponTag")) Tap("Main_WeaponTag/Btn_Close");
    // The strongest weapon owned goes into the hero's hand.
    for (game::UIMain_Weapon* screen : host_.Scene().FindObjectsOfType<game::UIMain_Weapon>())
        for (const auto& weak : screen->Items())
            if (game::UIWeaponItem* item = weak.Get();
                item && item->Info() && item->Info()->nId == data.listWeapon.back())
                item->OnClickSelectWeapon();
    if (Shown("Main_AdStone")) Tap("Main_AdStone/Btn_Close");
    if (Shown("Main_Weapon")) Tap("Main_Weapon/Btn_Close");
    return true;
}

void SimulatedPlayer::NoteLoneRoles(double playTime) {
    std::map<int, int> count;
    for (int level : game::PlayerData::Instance().Data().listExistRole)
        if (level > 0) ++count[level];
    for (auto it = aloneSince_.begin(); it != aloneSince_.end();)
        it = count[it->first] == 1 ? std::next(it) : aloneSince_.erase(it);
    for (const auto& [level, n] : count)
        if (n == 1) aloneSince_.emplace(level, playTime);
}

void SimulatedPlayer::ActOnField(double playTime) {
    if (AnswerDialogs()) return;
    if (policy_ == Policy::Idle) return;
    if (policy_ == Policy::Active) {
        NoteLoneRoles(playTime);
        if (BuyTwin(host_.Scene(), aloneSince_, playTime)) return;
    }
    BuyBest(host_.Scene());
    if (policy_ == Policy::Shop) return;
    if (TryAcceleration()) return;
    if (policy_ != Policy::Active) return;
    game::AirshipActive* ship = game::AirshipActive::Instance();
    if (ship && ship->State() == game::AirshipActive::EM_State::Hovering) {
        runner_.Run("tap-world Airship\n");
        return;
    }
    if (playTime - lastBattleLook_ >= 5.0) {
        lastBattleLook_ = playTime;
        if (TryBattle()) return;
    }
    if (TryWeapon(playTime)) return;
    TrySweep(playTime);
}

}  // namespace app

#pragma once
// The owner of the player's save record: loads it from the preference store at start-up (or
// makes a new player), writes it back as one JSON text, and gives typed access to the currencies,
// role prices, weapon advert counts and the captive queue. A damaged record is never overwritten:
// it is kept aside under a dated key, the backup of the previous good save fills what it can, and
// RecoveryReport() says what happened. Nothing is saved before the record was loaded (or made
// for a new player), nor while the store cannot be read. Reached through Instance().
#include <gmpxx.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/player/PlayerInfo.h"
#include "game/player/SaveRecordRepair.h"
#include "game/tables/TableRecords.h"

namespace game {

class PlayerData {
public:
    static inline const std::string DATA_PLAYERINFO = "PlayerDataInfo";
    // The previous good record, written in the same transaction as the record itself.
    static inline const std::string DATA_PLAYERINFO_BACKUP = "PlayerDataInfo.Backup";
    // Prefix of the keys under which unreadable records are kept ("...Damaged.20260309-150500").
    static inline const std::string DATA_PLAYERINFO_DAMAGED = "PlayerDataInfo.Damaged.";

    static PlayerData& Instance();

    PlayerInfo& Data() { return m_PlayerInfo; }
    void SetData(PlayerInfo info);

    void Init() { InitPlayerData(); }
    // Loads the record, recovers a damaged one, or creates a new player.
    void InitPlayerData();
    // Stamps timeOfflineData with now and writes the record; false when the store refused, the
    // record was never loaded, or the store cannot be read (nothing is written then).
    bool SavePlayerData();
    // The record was loaded or made on purpose: saving it cannot overwrite the player's progress.
    bool Loaded() const { return m_bLoaded; }

    int Stone() const { return m_PlayerInfo.Stone; }
    // Held within 0..SaveBounds::kMaxStone; posts "Main_Updata_GoldStone".
    void SetStone(int stone);
    // A grant (or, negative, a cost) of stone, stopping at the ceiling instead of overflowing.
    void AddStone(long long amount);
    // The gold, parsed once per change of the record's text (not once per call).
    const mpz_class& Gold();
    // Its display text ("12.3万"), formatted once per change however many screens show it.
    const std::string& GoldDisplayText();
    // Held within 0..SaveBounds::MaxGold(), so the record written is one the reader takes;
    // posts "Main_Updata_GoldStone".
    void SetGold(const mpz_class& gold);

    // The stored price record of the role's level, or a new unstored one at the base price.
    RoleClickInfo GetRoleClickInfo(const RoleInfo& role) const;
    bool SetRoleClickInfo(const RoleClickInfo& role);
    // The stored advert count of the weapon, or a new unstored one with count 0.
    WeaponClickInfo GetWeaponClickInfo(const WeaponInfo& weapon) const;
    bool SetWeaponClickInfo(const WeaponClickInfo& weapon);
    bool RemoveWeaponClickInfo(int nId);
    // Appends `level` to the captive queue `count` times.
    void AddNewCapture(int level, int count);

    // What the last load had to recover, for the player's notice; empty after a clean load.
    const std::string& RecoveryReport() const { return m_strRecovery; }
    // Why the store cannot be read (the game then plays without saving); empty when it can.
    const std::string& StoreProblem() const { return m_strStoreProblem; }
    // The store file was found damaged at open and rebuilt from what could be read (what the
    // store reported); empty otherwise.
    const std::string& StoreRebuilt() const { return m_strStoreRebuilt; }
    // Called with the player's level when a new player is created; WireData fills it (analytics).
    static void SetNewPlayerHook(std::function<void(int)> hook);
    // Role levels the game owes the player beyond the record (an airship drop under way): each
    // save stores them after the captive queue, so a quit or a crash loses none. Null: none. The
    // main state fills it while it runs.
    static void SetOwedCaptivesHook(std::function<std::vector<int>()> hook);
    // Called once per run at the first save that failed (the player is told; later saves retry);
    // WireGame fills it.
    static void SetSaveFailedHook(std::function<void()> hook);
    // The bounds the repair pass holds a loaded record to; the tables' bounds unless set.
    static void SetLimits(std::function<SaveRecordLimits()> limits);
    // The limits the repair pass uses now (those set, or the loaded tables'); imports check with them.
    static SaveRecordLimits CurrentLimits();

    int nClickNoGold = 0;   // buys refused for lack of gold since the gold offer; not saved
    int nClickNoPlace = 0;  // buys refused for lack of room since the acceleration offer; not saved

    // A new player's record (the tables' starting gold, empty slots); what a stored record
    // lacks is taken from it.
    static PlayerInfo NewPlayer();

private:
    // The record as stored: the live one plus the owed captives.
    std::string WriteRecord() const;
    void Recover(const std::string& damaged, const std::string& why);
    // The store cannot be read: a new player in memory only, the file left as it is.
    void StoreUnreadable(const std::string& why);
    // Brings the loaded record within the tables; keeps the original aside when anything changed.
    void Repair(const std::string& original);
    // Keeps a text under a new dated key; false when the store refused (retried at the next save).
    bool KeepAside(const std::string& text, const std::string& what);

    PlayerInfo m_PlayerInfo;
    // Gold in its other forms, kept for the record text they were made from; not saved.
    struct GoldForms {
        std::string text;      // the record's decimal text these belong to
        mpz_class value;       // parsed
        std::string display;   // display text, empty until asked for
        int displayEpoch = 0;  // the language and notation it was made in (texts::Epoch)
    };
    std::optional<GoldForms> goldCache_;
    std::string m_LastGoodText;  // the record last read whole or written; becomes the backup
    std::vector<std::pair<std::string, std::string>> m_PendingAside;  // asides not yet stored
    std::string m_strRecovery;
    std::string m_strStoreProblem;
    std::string m_strStoreRebuilt;
    bool m_bLoaded = false;      // not saved: set once the record was read or made
    bool m_bSaveFailed = false;  // not saved: the player was told of a failed save this run
};

}  // namespace game

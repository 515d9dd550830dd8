/*
 * Loads, repairs, holds and saves the player record. InitPlayerData reads the record and its
 * backup, rebuilds what it can through Recover when the text does not read whole, and has Repair
 * bring the values within the limits. SavePlayerData writes nothing until loading has finished and
 * set m_bLoaded. Between the two, m_LastGoodText holds the text the next save stores as the
 * backup, and m_PendingAside holds damaged texts that could not be stored yet. The gold cache lies
 * beside the record and is checked against its text.
 */
#include "game/player/PlayerData.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/PlantedFault.h"
#include "engine/prefs/PrefStore.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/core/Singleton.h"
#include "game/player/SaveRecordMembers.h"
#include "game/player/SaveRecordReader.h"
#include "game/player/SaveRecordWriter.h"
#include "game/player/WallTimer.h"
#include "game/player/Value.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/GameText.h"

namespace game {
namespace {
// The hook lives in a function-local static, built at the first call, so installing one does not
// depend on the order in which other files' statics are built.
std::function<void(int)>& NewPlayerHook() {
    static std::function<void(int)> hook;
    return hook;
}

std::function<void()>& SaveFailedHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<SaveRecordLimits()>& LimitsSource() {
    static std::function<SaveRecordLimits()> source;
    return source;
}

// The bounds of the loaded tables; an empty table checks no ids (tests load only what they need).
SaveRecordLimits TableLimits() {
    SaveRecordLimits limits;
    limits.nMaxRoleLevel = Constants::ComposeMaxLv;
    limits.nSlots = Constants::NumberSyntheticPerson;
    const CTBLInfo& tables = CTBLInfo::Instance();
    if (!tables.GetListWeaponInfo().empty())
        limits.isWeapon = [](int id) { return CTBLInfo::Instance().GetWeaponInfo(id) != nullptr; };
    if (!tables.Levels().Rows().empty())
        limits.isLevel = [](int id) { return CTBLInfo::Instance().GetSceneLevelInfo(id) != nullptr; };
    return limits;
}

// A record's fingerprint in the log lines the kill test follows (the export line's CRC-32).
std::string Crc(const std::string& text) {
    // Eight hex digits and the closing zero; a CRC-32 never needs more.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08lx",
                  ::crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    return hex;
}

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}
}  // namespace

PlayerData& PlayerData::Instance() { return Singleton<PlayerData>::Instance(); }

static std::function<std::vector<int>()>& OwedCaptivesHook() {
    static std::function<std::vector<int>()> hook;
    return hook;
}

void PlayerData::SetOwedCaptivesHook(std::function<std::vector<int>()> hook) {
    // The flag outlives the call, so the reset is registered once however often the hook is
    // replaced. The other setters below work the same way.
    static bool registered = false;
    if (!registered) {
        registered = true;
        SingletonRegistry::AddReset([] { OwedCaptivesHook() = nullptr; });
    }
    OwedCaptivesHook() = std::move(hook);
}

void PlayerData::SetNewPlayerHook(std::function<void(int)> hook) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        SingletonRegistry::AddReset([] { NewPlayerHook() = nullptr; });
    }
    NewPlayerHook() = std::move(hook);
}

void PlayerData::SetSaveFailedHook(std::function<void()> hook) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        SingletonRegistry::AddReset([] { SaveFailedHook() = nullptr; });
    }
    SaveFailedHook() = std::move(hook);
}

void PlayerData::SetLimits(std::function<SaveRecordLimits()> limits) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        SingletonRegistry::AddReset([] { LimitsSource() = nullptr; });
    }
    LimitsSource() = std::move(limits);
}

void PlayerData::SetData(PlayerInfo info) {
    m_PlayerInfo = std::move(info);
    // The cached forms belong to the old record; the next Gold call builds them from the new text.
    goldCache_.reset();
}

PlayerInfo PlayerData::NewPlayer() {
    PlayerInfo info;
    info.Gold = std::to_string(Constants::Idle_InitialGold);
    // One entry per field slot, with 0 for an empty one.
    info.listExistRole.assign(Constants::NumberSyntheticPerson, 0);
    return info;
}

// Everything an earlier load left behind is cleared first. m_bLoaded stays false until the last
// step, so a return on the way leaves saving switched off.
void PlayerData::InitPlayerData() {
    engine::PrefStore& store = engine::Prefs::Get();
    m_strRecovery.clear();
    m_strStoreProblem.clear();
    m_strStoreRebuilt = engine::Prefs::Recovered();
    m_PendingAside.clear();
    m_LastGoodText.clear();
    m_bLoaded = false;
    goldCache_.reset();
    if (!engine::Prefs::Problem().empty()) {
        StoreUnreadable(engine::Prefs::Problem());
        return;
    }
    engine::PrefRead record = store.Read(DATA_PLAYERINFO);
    engine::PrefRead backup = store.Read(DATA_PLAYERINFO_BACKUP);
    // A failed read is not the same as a missing record. Taken as missing, it would start a new
    // player whose first save replaces a record that may still be there.
    if (record.Failed() || backup.Failed()) {
        StoreUnreadable("the save record cannot be read: " + (record.Failed() ? record.text : backup.text));
        return;
    }
    std::string text = record.Found() ? record.text : "";
    if (engine::PlantedFault("load-backup") && backup.Found() && !backup.text.empty()) text = backup.text;
    engine::Log::Info("data: " + text);
    engine::Log::Info("save record loaded: crc " + Crc(text) + ", backup crc " +
                      Crc(backup.Found() ? backup.text : ""));

    if (text.empty()) {
        // A backup without a record means the record was lost, not that the player is new, so the
        // new-player hook is not called on this path.
        if (!backup.text.empty()) {
            Recover("", "the save record is missing but its backup is there");
        } else {
            SetData(NewPlayer());
            // The hook runs before m_bLoaded is set, so a save made from inside it is refused.
            if (NewPlayerHook()) NewPlayerHook()(m_PlayerInfo.nRoleUnlockLevel);
        }
        m_bLoaded = true;
        return;
    }
    // A member the record lacks keeps what a new player gets.
    PlayerInfo info = NewPlayer();
    info.listExistRole.clear();  // a record without slots has none until the repair
    // The reader fills info in place and may leave it half filled on failure. It is therefore
    // moved into the record only when the whole text fits; Recover starts again from fresh
    // defaults.
    SaveRecordReader::Result r = SaveRecordReader::Read(text, info);
    if (r.Ok()) {
        SetData(std::move(info));
        m_LastGoodText = text;
    } else {
        Recover(text, r.bJson ? "members that do not fit: " + Join(r.listBad) : r.error);
    }
    // Both branches end here, because recovered values can be out of range just as well as loaded
    // ones.
    Repair(text);
    m_bLoaded = true;
}

void PlayerData::StoreUnreadable(const std::string& why) {
    engine::Log::Error("the preference store cannot be read (" + why +
                       "): playing without saving, the file is left as it is");
    // The game runs on a new player's record in memory only: m_bLoaded is still false, so
    // SavePlayerData turns back at its first check.
    SetData(NewPlayer());
    m_strStoreProblem = why;
}

// A source installed through SetLimits takes the place of the table bounds.
SaveRecordLimits PlayerData::CurrentLimits() { return LimitsSource() ? LimitsSource()() : TableLimits(); }

void PlayerData::Repair(const std::string& original) {
    // The repair changes m_PlayerInfo in place and returns one entry per change. With no entries
    // the record, the backup text and the report stay as they are.
    std::vector<SaveRepair> repairs = RepairSaveRecord(m_PlayerInfo, CurrentLimits());
    if (repairs.empty()) return;
    // Gold may be among the repaired members, so its cached forms go.
    goldCache_.reset();
    for (const SaveRepair& r : repairs)
        engine::Log::Warning("save record repair: " + r.member + " " + r.before + " -> " + r.after);
    // The record as it was stays readable under the damaged key; the backup becomes the
    // repaired record, which is whole.
    if (m_strRecovery.empty()) KeepAside(original, "save record as it was before the repair");
    m_LastGoodText = SaveRecordWriter::Write(m_PlayerInfo);
    std::string members;
    for (const SaveRepair& r : repairs)
        if (members.find(r.member) == std::string::npos) members += (members.empty() ? "" : ", ") + r.member;
    // A report from Recover stands, since it tells of the greater loss; the repairs are then found
    // only in the log. The same check above keeps a damaged text from being put aside twice.
    if (m_strRecovery.empty()) m_strRecovery = "存档数值超出范围，已修正：" + members;
}

// Stores a text under a key of its own and returns whether that worked. A text the store refuses
// is queued with its key, and SavePlayerData writes it together with the next record.
bool PlayerData::KeepAside(const std::string& text, const std::string& what) {
    engine::PrefStore& store = engine::Prefs::Get();
    std::string stamp = engine::WallClock::Now().ToIsoText();  // "yyyy-MM-dd HH:mm:ss"
    std::string date;
    for (char c : stamp)
        if (c != '-' && c != ':') date.push_back(c == ' ' ? '-' : c);
    // The stamp loses its dashes and colons and its space becomes a dash, giving
    // "yyyyMMdd-HHmmss". A second text within the same second gets ".2" at the end, the next ".3",
    // so no earlier one is overwritten.
    std::string key = DATA_PLAYERINFO_DAMAGED + date;
    for (int n = 2; store.HasKey(key); ++n) key = DATA_PLAYERINFO_DAMAGED + date + "." + std::to_string(n);
    if (store.SetString(key, text)) {
        engine::Log::Warning("the " + what + " is kept under \"" + key + "\"");
        return true;
    }
    engine::Log::Error("the " + what + " could not be kept aside yet; it goes with the next save");
    m_PendingAside.emplace_back(key, text);
    return false;
}

// An empty damaged text means the record was missing, so there is nothing to put aside and only
// the backup to read. Nothing is saved here: the result reaches the store with the next save.
void PlayerData::Recover(const std::string& damaged, const std::string& why) {
    engine::PrefStore& store = engine::Prefs::Get();
    if (!damaged.empty()) {
        engine::Log::Error("the save record \"" + DATA_PLAYERINFO + "\" cannot be read whole (" + why + ")");
        KeepAside(damaged, "unreadable save record");
    } else {
        engine::Log::Warning(why);
    }

    // What can be saved, in order of trust: defaults, then the backup, then the record's own
    // fitting members.
    PlayerInfo info = NewPlayer();
    // Both texts are read into the same info, the later over the earlier. If the backup gives Gold
    // and Stone and the record gives only Gold, then Gold is the record's, Stone the backup's, and
    // a member found in neither keeps the new player's value.
    std::vector<std::string> fromBackup;
    std::string backup = store.GetString(DATA_PLAYERINFO_BACKUP).value_or("");
    if (!backup.empty()) {
        SaveRecordReader::Result b = SaveRecordReader::Read(backup, info);
        fromBackup = b.listPresent;
        if (b.Ok()) {
            // Only a backup that reads whole may be stored as the backup again. Otherwise the text
            // stays empty unless Repair sets it.
            m_LastGoodText = backup;
        } else {
            engine::Log::Error("the backup record is damaged too (" +
                               (b.bJson ? "members that do not fit: " + Join(b.listBad) : b.error) + ")");
            KeepAside(backup, "unreadable backup record");
        }
    }
    SaveRecordReader::Result own;
    if (!damaged.empty()) own = SaveRecordReader::Read(damaged, info);
    SetData(std::move(info));

    std::string report;
    if (!damaged.empty()) report = "存档已损坏（" + why + "），已备份；";
    if (!own.listPresent.empty()) report += "recovered from the record: " + Join(own.listPresent) + "; ";
    // A member found in both texts was overwritten by the record's, so the report names it there
    // and not under the backup.
    std::vector<std::string> backupOnly;
    for (const std::string& m : fromBackup)
        if (std::find(own.listPresent.begin(), own.listPresent.end(), m) == own.listPresent.end())
            backupOnly.push_back(m);
    if (!backupOnly.empty()) report += "from the backup: " + Join(backupOnly) + "; ";
    if (own.listPresent.empty() && fromBackup.empty()) report += "nothing could be recovered: a new player starts";
    m_strRecovery = report;
    engine::Log::Warning("save record recovery: " + report);
}

// Returns true only once the store has taken the record. After a failure the record, the waiting
// damaged texts and the last good text are all still in memory, so the next call tries again with
// the same material.
bool PlayerData::SavePlayerData() {
    if (!m_bLoaded) {
        // Quitting before the record was read must not write a blank one over the player's.
        engine::Log::Warning(m_strStoreProblem.empty() ? "no save: the save record was not loaded yet"
                                                       : "no save: the preference store cannot be read");
        return false;
    }
    // The time away is counted from this stamp, so it must be set before the text is made.
    m_PlayerInfo.timeOfflineData = engine::WallClock::Now();
    // The running accelerations are written as what is left from now: a start after a clock set
    // back then finds no more than that.
    WallTimer::Left(m_PlayerInfo.nAccComposeTimeSec, m_PlayerInfo.timeAccCompose);
    WallTimer::Left(m_PlayerInfo.nAccAttackTimeSec, m_PlayerInfo.timeAccAttack);
    std::string text = WriteRecord();
    // Only a text the reader takes whole may become the backup later.
    PlayerInfo check;
    // The text is read into a throwaway record, so the check cannot alter the one in play.
    const bool whole = SaveRecordReader::Read(text, check).Ok();
    if (!whole) engine::Log::Error("the save record as written does not read back whole; the backup is kept");
    // A copy, because the waiting texts must survive a failed write; they are cleared only after
    // the commit.
    std::vector<std::pair<std::string, std::string>> entries = m_PendingAside;
    entries.emplace_back(DATA_PLAYERINFO, text);
    std::vector<std::pair<std::string, std::string>> backup;
    // The backup is the text before the one being written: after saves A, B and C the record holds
    // C and the backup B. With no good text known, the stored backup is left untouched.
    if (!m_LastGoodText.empty()) backup.emplace_back(DATA_PLAYERINFO_BACKUP, m_LastGoodText);
    // The record and its backup go in one transaction: a crash leaves both old or both new.
    const bool split = engine::PlantedFault("split-backup");
    if (!split) entries.insert(entries.end(), backup.begin(), backup.end());
    const std::string fingerprint = "crc " + Crc(text) + ", backup crc " + Crc(m_LastGoodText);
    engine::Log::Info("save record writing: " + fingerprint);
    if (!engine::Prefs::Get().SetStrings(entries) ||
        (split && !backup.empty() && !engine::Prefs::Get().SetStrings(backup))) {
        engine::Log::Error(
            "the save record could not be written; the progress stays in memory and the next save retries");
        // The hook is called at the first failure; while the flag stays set, later ones are only
        // logged.
        if (!m_bSaveFailed && SaveFailedHook()) SaveFailedHook()();
        m_bSaveFailed = true;
        return false;
    }
    m_PendingAside.clear();
    engine::Log::Info("save record committed: " + fingerprint);
    // This comes after the commit, so the backup of the next save is a text that was really
    // stored. One that did not read back whole is passed over, and the older good text remains.
    if (whole) m_LastGoodText = std::move(text);
    return true;
}

std::string PlayerData::WriteRecord() const {
    std::vector<int> owed = OwedCaptivesHook() ? OwedCaptivesHook()() : std::vector<int>();
    // With no hook or nothing owed, the record is written directly and the copy below is spared.
    if (owed.empty()) return SaveRecordWriter::Write(m_PlayerInfo);
    // Stored only: while the game runs these roles still come the way they were coming.
    PlayerInfo stored = m_PlayerInfo;
    stored.listCaptureRole.insert(stored.listCaptureRole.end(), owed.begin(), owed.end());
    return SaveRecordWriter::Write(stored);
}

// The message goes out even when the clamp leaves the amount unchanged.
void PlayerData::SetStone(int stone) {
    m_PlayerInfo.Stone = std::clamp(stone, 0, SaveBounds::kMaxStone);
    MessageCenter::SendMessage(MessageType::Main_Updata_GoldStone);
}

void PlayerData::AddStone(long long amount) {
    // The 64-bit amount is added under the stone limit before it is passed on as an int, and
    // SetStone's own clamp keeps the result from falling below 0.
    SetStone(SaveBounds::AddWithin(m_PlayerInfo.Stone, amount, SaveBounds::kMaxStone));
}

// The record's text stays the one truth (the save and set-save write it directly); the cache
// notices when it no longer matches.
const mpz_class& PlayerData::Gold() {
    // Comparing the texts spares a parse on each call, and a Gold text written straight into the
    // record is still noticed. The returned reference points into the cache and holds only until
    // the cache is next rebuilt or dropped.
    if (!goldCache_ || goldCache_->text != m_PlayerInfo.Gold)
        goldCache_.emplace(GoldForms{m_PlayerInfo.Gold, Value(m_PlayerInfo.Gold).v(), {}});
    return goldCache_->value;
}

const std::string& PlayerData::GoldDisplayText() {
    // Called for its effect: it makes sure the cache exists and matches the record before the
    // display text is looked at. That text is built on first demand and again when the text epoch
    // has moved on.
    Gold();
    if (goldCache_->display.empty() || goldCache_->displayEpoch != texts::Epoch()) {
        goldCache_->display = Value(goldCache_->value).ValueToString();
        goldCache_->displayEpoch = texts::Epoch();
    }
    return goldCache_->display;
}

void PlayerData::SetGold(const mpz_class& gold) {
    const mpz_class& held = gold > SaveBounds::MaxGold() ? SaveBounds::MaxGold() : gold;
    m_PlayerInfo.Gold = held.get_str();
    // The new cache entry is built in full before the old one is replaced, so a caller may pass
    // the very reference Gold returned. The message follows last, so a listener that reads the
    // gold finds the new amount.
    goldCache_.emplace(GoldForms{m_PlayerInfo.Gold, held, {}});
    MessageCenter::SendMessage(MessageType::Main_Updata_GoldStone);
}

RoleClickInfo PlayerData::GetRoleClickInfo(const RoleInfo& role) const {
    // Records are keyed by the level written as text. Without one the price is the table's base
    // price, and nothing is stored until SetRoleClickInfo is called.
    if (const RoleClickInfo* info = FindRecord(m_PlayerInfo.dicRoleClick, std::to_string(role.nLevel))) return *info;
    return RoleClickInfo{role.nLevel, Value(role.fBaseGold, role.nBaseGoldLevel).v().get_str()};
}

bool PlayerData::SetRoleClickInfo(const RoleClickInfo& role) {
    RoleClickInfo held = role;
    // The number of digits is compared, not the value, so an overlong price is capped without
    // being parsed.
    if (held.Gold.size() > SaveBounds::kMaxGoldDigits) held.Gold = SaveBounds::MaxGold().get_str();
    SetRecord(m_PlayerInfo.dicRoleClick, std::to_string(role.nLevel), held);
    return true;
}

WeaponClickInfo PlayerData::GetWeaponClickInfo(const WeaponInfo& weapon) const {
    if (const WeaponClickInfo* info = FindRecord(m_PlayerInfo.dicWeaponClick, std::to_string(weapon.nId))) return *info;
    // A weapon without a record starts from 0.
    return WeaponClickInfo{weapon.nId, 0};
}

bool PlayerData::SetWeaponClickInfo(const WeaponClickInfo& weapon) {
    SetRecord(m_PlayerInfo.dicWeaponClick, std::to_string(weapon.nId), weapon);
    return true;
}

bool PlayerData::RemoveWeaponClickInfo(int nId) {
    std::string key = std::to_string(nId);
    auto& dic = m_PlayerInfo.dicWeaponClick;
    // A key that is not there changes nothing, and the call still returns true.
    std::erase_if(dic, [&key](const auto& entry) { return entry.first == key; });
    return true;
}

void PlayerData::AddNewCapture(int level, int count) {
    // One entry per captive: level 3 with count 2 appends 3 and 3, and a count of 0 or less
    // appends nothing.
    for (int i = 0; i < count; ++i) m_PlayerInfo.listCaptureRole.push_back(level);
}

}  // namespace game

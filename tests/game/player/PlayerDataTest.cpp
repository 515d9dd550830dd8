/*
 * Takes the player record through loading, repair, change and saving, mostly on an in-memory
 * preference store and once on a real SQLite file. InitPlayerData() reads the stored text, fills
 * gaps from the backup or from a new player's values, and keeps a copy of any damaged text under a
 * key of its own. SavePlayerData() writes the record and turns the last good one into the backup,
 * but refuses until a load has succeeded. Many tests call SingletonRegistry::ResetAll() between
 * the two: it drops the objects and leaves the store alone, as a restart of the game would.
 */
#include "game/player/PlayerData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>

#include "engine/prefs/SqlitePrefStore.h"
#include "game/core/MessageType.h"
#include "game/player/SaveRecordMembers.h"
#include "game/player/SaveRecordReader.h"
#include "game/player/SaveRecordWriter.h"
#include "game/player/Value.h"
#include "tests/game/player/PlayerTestWorld.h"

namespace game {
namespace {

// One empty entry for each of the 30 field slots. It must stay above kNewPlayer, which is put
// together from it at start-up: globals of one source file are initialized in the order they are
// written.
const std::string kZeros30 = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";

// The whole record of a new player saved at 15:05:00 on 9 March 2026.
const std::string kNewPlayer =
    "{\"Gold\":\"0\",\"Stone\":0,\"nWeapon\":1,\"listWeapon\":[1],\"dicWeaponClick\":{},\"nRoleUnlockLevel\":1,"
    "\"dicRoleClick\":{},\"listExistRole\":" +
    kZeros30 +
    ",\"listCaptureRole\":[],\"timeOfflineData\":\"03/09/2026 15:05:00\","
    "\"timeFreeAccCompose\":\"01/01/0001 00:00:00\",\"nAccComposeCount\":0,\"nAccComposeTimeSec\":0,"
    "\"timeAccCompose\":\"01/01/0001 00:00:00\",\"nAccAttackCount\":0,\"nAccAttackTimeSec\":0,"
    "\"timeAccAttack\":\"01/01/0001 00:00:00\",\"listUnlockLevel\":[100101],\"listPassLevel\":[],"
    "\"nCurSelectLevel\":100101,\"bGuideFinish\":false,\"nGuideStepIndex\":0,\"bFirstFreeGold\":false,"
    "\"bFirstFreeAcc\":false,\"bFirstFreeSweep\":false}";

class PlayerDataTest : public test::PlayerTestWorld {
protected:
    // A key that is absent reads as empty text here, so a test that must tell the two apart asks
    // the store's HasKey instead.
    std::string Stored(const std::string& key = PlayerData::DATA_PLAYERINFO) {
        return engine::Prefs::Get().GetString(key).value_or("");
    }
    // Keys under which damaged records were kept.
    std::vector<std::string> AsideKeys() {
        std::vector<std::string> keys;
        // rfind with position 0 can match only at the very start, so this is a prefix test. The
        // rest of the key is the time at which the copy was made.
        for (const std::string& k : engine::Prefs::Get().Keys())
            if (k.rfind(PlayerData::DATA_PLAYERINFO_DAMAGED, 0) == 0) keys.push_back(k);
        return keys;
    }
};

TEST_F(PlayerDataTest, NewPlayerSavedAtOnceIsTheExactRecord) {
    int reported = 0;
    PlayerData::SetNewPlayerHook([&reported](int level) { reported = level; });
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    // The hook is static and its lambda holds a reference to the local counter, so it is taken out
    // before the test ends.
    PlayerData::SetNewPlayerHook(nullptr);
    EXPECT_EQ(reported, 1);
    ASSERT_TRUE(p.SavePlayerData());
    // Compared as one string, so the order of the members, the date format and the spacing are all
    // pinned, not just the values.
    EXPECT_EQ(Stored(), kNewPlayer);
    EXPECT_TRUE(p.RecoveryReport().empty());
}

// A missing member is no damage. Gold takes the configured 200 of a new player, not an empty
// amount, and the recovery report stays empty.
TEST_F(PlayerDataTest, AMemberTheRecordLacksIsTheNewPlayers) {
    Constants::Idle_InitialGold = 200;
    memory->SetString(PlayerData::DATA_PLAYERINFO, "{\"Stone\":7,\"nRoleUnlockLevel\":3}");
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    EXPECT_EQ(p.Gold(), 200);
    EXPECT_EQ(p.Stone(), 7);
    EXPECT_TRUE(p.RecoveryReport().empty());
}

// Grants stop at the ceiling the repair pass holds a loaded record to, so what is saved loads
// back unchanged: no overflow to a negative amount, no gold of more digits than the reader takes.
TEST_F(PlayerDataTest, GrantsStopAtTheRecordsCeilings) {
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    p.AddStone(SaveBounds::kMaxStone);
    // The stones are already at the ceiling, so an int sum would wrap round to a negative amount
    // here.
    p.AddStone(INT_MAX);
    EXPECT_EQ(p.Stone(), SaveBounds::kMaxStone);
    // The factor is a long long, so doubling the ceiling cannot overflow while the argument is
    // worked out. Taking away more than there is stops at 0.
    p.AddStone(-2LL * SaveBounds::kMaxStone);
    EXPECT_EQ(p.Stone(), 0);
    p.AddStone(SaveBounds::kMaxStone);
    p.SetGold(SaveBounds::MaxGold());
    p.SetGold(p.Gold() + 1);  // an income on top
    EXPECT_EQ(p.Gold(), SaveBounds::MaxGold());
    ASSERT_TRUE(p.SavePlayerData());
    const std::string saved = Stored();
    SingletonRegistry::ResetAll();
    PlayerData::Instance().InitPlayerData();
    EXPECT_TRUE(PlayerData::Instance().RecoveryReport().empty()) << PlayerData::Instance().RecoveryReport();
    EXPECT_EQ(PlayerData::Instance().Stone(), SaveBounds::kMaxStone);
    EXPECT_EQ(PlayerData::Instance().Gold(), SaveBounds::MaxGold());
    ASSERT_TRUE(PlayerData::Instance().SavePlayerData());
    // A copy is set aside when a load finds damage or needs a repair, so an empty list shows that
    // the ceiling values passed through untouched.
    EXPECT_TRUE(AsideKeys().empty());
}

TEST_F(PlayerDataTest, InitialGoldComesFromTheSettings) {
    Constants::Idle_InitialGold = 250;
    PlayerData::Instance().InitPlayerData();
    EXPECT_EQ(PlayerData::Instance().Gold(), 250);
    // The record carries gold as decimal text, and it must agree with the number that Gold()
    // returns.
    EXPECT_EQ(PlayerData::Instance().Data().Gold, "250");
}

TEST_F(PlayerDataTest, SavedReloadedAndSavedAgainIsIdenticalButTheSaveTime) {
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    PlayerInfo& d = p.Data();
    d.Stone = 3;
    d.listWeapon = {1, 4, 2};
    d.dicWeaponClick = {{"7", {7, 2}}, {"3", {3, 1}}};
    // Prices are stored as text like the gold, so one of 30 digits, far beyond 64 bits, must come
    // back unchanged.
    d.dicRoleClick = {{"12", {12, "123456789012345678901234567890"}}, {"2", {2, "150"}}};
    d.listExistRole[4] = 9;
    d.listCaptureRole = {5, 5, 5};
    // This start time lies ahead of the clock, so all 120 s are still left when the record is
    // saved. The saved text then holds the save time, 15:05:00, as the start and 120 as what
    // remains, not the date set here.
    d.timeAccCompose = *engine::DateTime::FromCivil({2026, 12, 31, 23, 59, 58});
    d.nAccComposeTimeSec = 120;
    d.listPassLevel = {100101};
    d.bGuideFinish = true;
    d.nGuideStepIndex = 7;
    ASSERT_TRUE(p.SavePlayerData());
    std::string first = Stored();
    // Copied, because d refers into the PlayerData object that the reset below does away with.
    const auto roleClicks = d.dicRoleClick;

    // An hour is longer than the 120 s of acceleration, so the second save has nothing left of it
    // to write.
    engine::WallClock::Advance(3600);
    SingletonRegistry::ResetAll();
    CTBLInfo::Instance();
    PlayerData& again = PlayerData::Instance();
    again.InitPlayerData();
    EXPECT_EQ(again.Data().dicRoleClick, roleClicks);
    ASSERT_TRUE(again.SavePlayerData());
    std::string second = Stored();
    EXPECT_NE(first, second);
    // Beside the save time only the acceleration moves: written as what is left at each save,
    // it ran out in the hour between.
    EXPECT_NE(first.find("\"nAccComposeTimeSec\":120,\"timeAccCompose\":\"03/09/2026 15:05:00\""), std::string::npos);
    EXPECT_NE(second.find("\"nAccComposeTimeSec\":0,\"timeAccCompose\":\"01/01/0001 00:00:00\""), std::string::npos);
    // Takes out the parts that may differ, so the rest can be compared as text. The 39 characters
    // are the 19 of the quoted name with its colon and opening quote, 19 of the date and the
    // closing quote. The second cut runs up to nAccAttackCount and so removes both the remaining
    // seconds and the start time.
    auto offline = [](std::string s) {
        size_t at = s.find("\"timeOfflineData\":\"");
        s.replace(at, 39, "");
        at = s.find("\"nAccComposeTimeSec\":");
        return s.replace(at, s.find("\"nAccAttackCount\"") - at, "");
    };
    EXPECT_EQ(offline(first), offline(second));
    EXPECT_NE(second.find("\"timeOfflineData\":\"03/09/2026 16:05:00\""), std::string::npos);
    // The previous save is the backup.
    EXPECT_EQ(Stored(PlayerData::DATA_PLAYERINFO_BACKUP), first);
}

TEST_F(PlayerDataTest, HugeGoldSurvivesSaveAndReload) {
    // 10^20 is already past the largest 64-bit integer, and 10^300 has 301 digits, so neither
    // survives unless gold stays an exact big number all the way through text and back.
    for (unsigned exponent : {20u, 300u}) {
        mpz_class gold;
        mpz_ui_pow_ui(gold.get_mpz_t(), 10, exponent);
        PlayerData::Instance().InitPlayerData();
        PlayerData::Instance().SetGold(gold);
        ASSERT_TRUE(PlayerData::Instance().SavePlayerData());
        SingletonRegistry::ResetAll();
        PlayerData::Instance().InitPlayerData();
        EXPECT_EQ(PlayerData::Instance().Gold(), gold) << exponent;
        // The store is emptied as well as the singletons reset; otherwise the next round would
        // load this round's gold instead of making a new player.
        engine::Prefs::Get().DeleteAll();
        SingletonRegistry::ResetAll();
    }
}

TEST_F(PlayerDataTest, CurrencySettersPostTheUpdate) {
    int posts = 0;
    // Registered before the record is loaded, so the count of 2 further down also shows that
    // loading posts no update of its own.
    MessageCenter::RegisterListener(MessageType::Main_Updata_GoldStone, {this, 1, [&posts](auto*) { ++posts; }});
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    p.SetGold(p.Gold() + 5);
    p.SetStone(p.Stone() + 2);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(p.Data().Gold, "5");
    EXPECT_EQ(p.Stone(), 2);
    // Gold read after the record was replaced comes from the new record, not the cache.
    PlayerInfo other;
    other.Gold = "77";
    p.SetData(other);
    EXPECT_EQ(p.Gold(), 77);
}

// The display text is made once per change and follows every way the gold changes: the setter,
// a replaced record, and the record's text written directly (set-save, a repair).
TEST_F(PlayerDataTest, GoldDisplayTextFollowsTheGold) {
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    p.SetGold(mpz_class("123456"));
    const std::string& first = p.GoldDisplayText();
    EXPECT_EQ(first, Value(mpz_class("123456")).ValueToString());
    // The addresses are compared, not the contents, to show that the text is kept and not built
    // again.
    EXPECT_EQ(&p.GoldDisplayText(), &first) << "asked again, the same text, not a new one";
    // Written past the setter, so nothing announces the change. The display text has to notice
    // that the record's gold is no longer the one it was made from.
    p.Data().Gold = "42";
    EXPECT_EQ(p.GoldDisplayText(), "42");
    PlayerInfo other;
    other.Gold = "1234567890123";
    p.SetData(other);
    EXPECT_EQ(p.GoldDisplayText(), Value(mpz_class("1234567890123")).ValueToString());
}

TEST_F(PlayerDataTest, PriceAndAdvertRecords) {
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    RoleInfo role;
    role.nLevel = 6;
    role.fBaseGold = 1.5f;
    role.nBaseGoldLevel = 2;
    // The first price of a role comes from its table row: 1.5 at gold level 2 is 15000. Asking for
    // it stores nothing, which is why dicRoleClick is still empty after two calls; only
    // SetRoleClickInfo adds an entry.
    RoleClickInfo a = p.GetRoleClickInfo(role);
    RoleClickInfo b = p.GetRoleClickInfo(role);
    EXPECT_EQ(a, (RoleClickInfo{6, "15000"}));
    EXPECT_EQ(a, b);
    EXPECT_TRUE(p.Data().dicRoleClick.empty());
    a.Gold = "20000";
    EXPECT_TRUE(p.SetRoleClickInfo(a));
    EXPECT_EQ(p.GetRoleClickInfo(role).Gold, "20000");

    WeaponInfo weapon;
    weapon.nId = 4;
    EXPECT_EQ(p.GetWeaponClickInfo(weapon), (WeaponClickInfo{4, 0}));
    p.SetWeaponClickInfo({4, 2});
    // The same id again replaces the entry instead of adding a second one.
    p.SetWeaponClickInfo({4, 3});
    EXPECT_EQ(p.Data().dicWeaponClick.size(), 1u);
    EXPECT_EQ(p.GetWeaponClickInfo(weapon).nCount, 3);
    EXPECT_TRUE(p.RemoveWeaponClickInfo(4));
    // Removing an id that was never there also reports true: the result says that no entry is
    // left, not that one was found.
    EXPECT_TRUE(p.RemoveWeaponClickInfo(9));
    EXPECT_TRUE(p.Data().dicWeaponClick.empty());

    // The second argument is a count: level 5 goes into the list three times.
    p.AddNewCapture(5, 3);
    EXPECT_EQ(p.Data().listCaptureRole, (std::vector<int>{5, 5, 5}));
}

TEST_F(PlayerDataTest, ReadingSkipsUnknownMembersAndDefaultsMissingOnes) {
    // Extra holds an array with an object inside, so the reader has to step over a whole nested
    // value to find the members after it.
    memory->SetString(PlayerData::DATA_PLAYERINFO,
                      "{\"Gold\":\"12\",\"Extra\":[1,{\"a\":2}],\"nGuideStepIndex\":"
                      "5,\"listExistRole\":[3,0,2]}");
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    EXPECT_TRUE(p.RecoveryReport().empty());
    EXPECT_EQ(p.Gold(), 12);
    EXPECT_EQ(p.Data().nGuideStepIndex, 5);
    EXPECT_EQ(p.Data().listUnlockLevel, (std::vector<int>{100101}));
    // Too few slots would leave the field unusable: the list is filled up to the field's size.
    ASSERT_EQ(p.Data().listExistRole.size(), 30u);
    EXPECT_EQ(p.Data().listExistRole[0], 3);
    EXPECT_EQ(p.Data().listExistRole[2], 2);

    // Loaded a second time into the same object. The step index of 5 must not linger from the
    // first record; a member that is absent gets the new player's value again.
    memory->SetString(PlayerData::DATA_PLAYERINFO, "{\"Gold\":\"1\"}");
    p.InitPlayerData();
    EXPECT_EQ(p.Data().nGuideStepIndex, 0);
}

TEST_F(PlayerDataTest, TextThatIsNotJsonIsKeptAsideAndTheBackupIsUsed) {
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    p.SetGold(1000);
    p.SavePlayerData();  // no backup yet: nothing good came before
    p.SetGold(2000);
    p.SavePlayerData();                                                               // backup = the 1000 record
    memory->SetString(PlayerData::DATA_PLAYERINFO, "{\"Gold\":\"2000\",\"Stone\":");  // torn write

    // Stands for a restart after the torn write: the store keeps the cut-off text and the backup,
    // while the record in memory is gone.
    SingletonRegistry::ResetAll();
    PlayerData& again = PlayerData::Instance();
    again.InitPlayerData();
    EXPECT_EQ(again.Gold(), 1000);
    EXPECT_FALSE(again.RecoveryReport().empty());
    auto aside = AsideKeys();
    ASSERT_EQ(aside.size(), 1u);
    // The key ends in the wall clock's date and time, which the test world holds at 15:05:00 on 9
    // March 2026.
    EXPECT_EQ(aside[0], PlayerData::DATA_PLAYERINFO_DAMAGED + "20260309-150500");
    EXPECT_EQ(Stored(aside[0]), "{\"Gold\":\"2000\",\"Stone\":");
    // Saving now writes the recovered record and keeps the backup as the previous good one.
    std::string backup = Stored(PlayerData::DATA_PLAYERINFO_BACKUP);
    ASSERT_TRUE(again.SavePlayerData());
    EXPECT_EQ(Stored(PlayerData::DATA_PLAYERINFO_BACKUP), backup);
    EXPECT_EQ(Stored(aside[0]), "{\"Gold\":\"2000\",\"Stone\":");
}

// Recovery works member by member: a member that fits is taken from the damaged record itself, and
// one that does not comes from the backup. Progress newer than the backup is thus kept wherever it
// can be read.
TEST_F(PlayerDataTest, MembersThatDoNotFitAreRecoveredMemberByMember) {
    PlayerInfo backup;
    backup.Gold = "500";
    backup.Stone = 40;
    backup.listExistRole.assign(30, 0);
    backup.listExistRole[0] = 8;
    memory->SetString(PlayerData::DATA_PLAYERINFO_BACKUP, SaveRecordWriter::Write(backup));
    // Newer progress, but Stone is text and listExistRole holds a string.
    const std::string damaged =
        "{\"Gold\":\"900\",\"Stone\":\"lots\",\"nRoleUnlockLevel\":12,\"listExistRole\":[1,\"x\"]}";
    memory->SetString(PlayerData::DATA_PLAYERINFO, damaged);

    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    EXPECT_EQ(p.Gold(), 900);                  // the record's own fitting member
    EXPECT_EQ(p.Data().nRoleUnlockLevel, 12);  // idem
    EXPECT_EQ(p.Data().Stone, 40);             // from the backup
    // One wrong entry rejects the whole list. The leading 1 in the damaged text is not used, and
    // slot 0 gets the backup's 8.
    EXPECT_EQ(p.Data().listExistRole[0], 8);   // from the backup
    EXPECT_NE(p.RecoveryReport().find("Stone"), std::string::npos);
    ASSERT_EQ(AsideKeys().size(), 1u);
    EXPECT_EQ(Stored(AsideKeys()[0]), damaged);
}

TEST_F(PlayerDataTest, BothDamagedKeepsBothAsideAndStartsFromWhatFits) {
    memory->SetString(PlayerData::DATA_PLAYERINFO, "not json at all");
    // Valid JSON, but an array and not an object, so it counts as a damaged record like the text
    // that is not JSON at all.
    memory->SetString(PlayerData::DATA_PLAYERINFO_BACKUP, "[1,2,3]");
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    EXPECT_EQ(p.Data().nRoleUnlockLevel, 1);
    EXPECT_EQ(p.Data().listExistRole.size(), 30u);
    // Both copies are made within one load, so their keys must differ even when the time in them
    // is the same.
    EXPECT_EQ(AsideKeys().size(), 2u);
    // The damaged backup is not written back as the "previous good" record.
    ASSERT_TRUE(p.SavePlayerData());
    EXPECT_EQ(Stored(PlayerData::DATA_PLAYERINFO_BACKUP), "[1,2,3]");
}

TEST_F(PlayerDataTest, AFailedWriteKeepsTheStoredRecordAndTheAsideGoesWithTheNextSave) {
    memory->SetString(PlayerData::DATA_PLAYERINFO, "{broken");
    memory->SetFailWrites(true);
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    // With writes failing, the copy cannot be stored during the load. It has to be held in memory
    // until a save succeeds, and until then the stored text must stay as it is, being the only
    // copy in the store.
    EXPECT_TRUE(AsideKeys().empty());
    EXPECT_FALSE(p.SavePlayerData());
    EXPECT_EQ(Stored(), "{broken");
    memory->SetFailWrites(false);
    ASSERT_TRUE(p.SavePlayerData());
    ASSERT_EQ(AsideKeys().size(), 1u);
    EXPECT_EQ(Stored(AsideKeys()[0]), "{broken");
}

TEST_F(PlayerDataTest, RecordSurvivesARealStoreFile) {
    // The process id in the name keeps test runs that go on side by side out of each other's file.
    auto dir = std::filesystem::temp_directory_path() / ("hc_player_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "prefs.db").string();
    std::string error;
    auto store = engine::SqlitePrefStore::Open(file, &error);
    ASSERT_TRUE(store) << error;
    engine::Prefs::Install(std::move(store));
    PlayerData::Instance().InitPlayerData();
    PlayerData::Instance().Data().nRoleUnlockLevel = 23;
    ASSERT_TRUE(PlayerData::Instance().SavePlayerData());
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());  // closes the file

    // Opened again only after the first store was replaced and so closed; the value must now come
    // from the file and not from a connection still open.
    engine::Prefs::Install(engine::SqlitePrefStore::Open(file, &error));
    SingletonRegistry::ResetAll();
    PlayerData::Instance().InitPlayerData();
    EXPECT_EQ(PlayerData::Instance().Data().nRoleUnlockLevel, 23);
    // Lets go of the file before its directory is deleted.
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
    std::filesystem::remove_all(dir);
}

TEST_F(PlayerDataTest, NothingIsSavedBeforeTheRecordWasLoaded) {
    const std::string stored = "{\"Gold\":\"777777777777777777777\",\"Stone\":42}";
    memory->SetString(PlayerData::DATA_PLAYERINFO, stored);
    PlayerData& p = PlayerData::Instance();
    EXPECT_FALSE(p.Loaded());
    EXPECT_FALSE(p.SavePlayerData());  // a quit in the first frame
    EXPECT_EQ(Stored(), stored);
    // A refused save must leave no trace at all, so the backup key is not created either.
    EXPECT_FALSE(memory->HasKey(PlayerData::DATA_PLAYERINFO_BACKUP));
    p.InitPlayerData();
    EXPECT_TRUE(p.Loaded());
    EXPECT_EQ(p.Gold(), mpz_class("777777777777777777777"));
    ASSERT_TRUE(p.SavePlayerData());
    // The backup is the stored text as it was, not the loaded record written out again; the short
    // text with two members shows the difference.
    EXPECT_EQ(Stored(PlayerData::DATA_PLAYERINFO_BACKUP), stored);
}

TEST_F(PlayerDataTest, AStoreThatCannotBeReadIsNotANewPlayerAndIsNeverWritten) {
    memory->SetString(PlayerData::DATA_PLAYERINFO, "{\"Gold\":\"5\"}");
    memory->SetFailReads(true);
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    EXPECT_FALSE(p.StoreProblem().empty());
    // A failed read must not pass for an empty store. If it did, a new player's record would be
    // saved over the real one as soon as the store worked again.
    EXPECT_FALSE(p.Loaded());
    EXPECT_FALSE(p.SavePlayerData());
    memory->SetFailReads(false);
    EXPECT_EQ(Stored(), "{\"Gold\":\"5\"}");
    // The single key is the record itself: neither a backup nor a copy set aside was written.
    EXPECT_EQ(memory->Keys().size(), 1u);

    // A store that could not even be opened: the game runs on a stand-in and says why.
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
    engine::Prefs::SetProblem("cannot open the preference store x: file is not a database");
    SingletonRegistry::ResetAll();
    PlayerData::Instance().InitPlayerData();
    EXPECT_NE(PlayerData::Instance().StoreProblem().find("not a database"), std::string::npos);
    EXPECT_FALSE(PlayerData::Instance().SavePlayerData());
    // The problem text is global and would block saving in the tests that follow.
    engine::Prefs::SetProblem("");
}

TEST_F(PlayerDataTest, AFailedSaveIsToldOnceAndRetried) {
    int told = 0;
    PlayerData::SetSaveFailedHook([&told] { ++told; });
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    memory->SetFailWrites(true);
    EXPECT_FALSE(p.SavePlayerData());
    EXPECT_FALSE(p.SavePlayerData());
    // Two failed saves in a row call the hook once, so the player is not told again at every
    // automatic attempt.
    EXPECT_EQ(told, 1);
    memory->SetFailWrites(false);
    p.SetStone(9);
    ASSERT_TRUE(p.SavePlayerData());
    EXPECT_NE(Stored().find("\"Stone\":9"), std::string::npos);
    // The hook is static and refers to the local counter, so it must not outlive the test.
    PlayerData::SetSaveFailedHook(nullptr);
}

// The values here have the right types but lie out of range, so they are pulled to the nearest
// limit instead of being taken from the backup: level 999 becomes 68 and gold -40 becomes 0. Each
// repair writes a log line with the old and the new value.
TEST_F(PlayerDataTest, OutOfRangeValuesAreRepairedLoggedAndTheOriginalKept) {
    const std::string stored =
        "{\"Gold\":\"-40\",\"nRoleUnlockLevel\":999,\"listExistRole\":[0,0,0,0,0,0,0,"
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5]}";
    memory->SetString(PlayerData::DATA_PLAYERINFO, stored);
    std::vector<std::string> lines;
    int hook = engine::Log::AddHook([&lines](engine::LogLevel, const std::string& l) { lines.push_back(l); });
    PlayerData& p = PlayerData::Instance();
    p.InitPlayerData();
    // The hook writes into the local list, so it is removed as soon as the load is over.
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(p.Data().nRoleUnlockLevel, 68);
    EXPECT_EQ(p.Gold(), 0);
    EXPECT_EQ(p.Data().listExistRole.size(), 30u);
    // The list is cut to 30 slots, and the role of level 5 that stood beyond them is not lost: it
    // moves to the captured roles.
    EXPECT_EQ(p.Data().listCaptureRole, std::vector<int>{5});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "save record repair: nRoleUnlockLevel 999 -> 68"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "save record repair: Gold -40 -> 0"), lines.end());
    ASSERT_EQ(AsideKeys().size(), 1u);
    EXPECT_EQ(Stored(AsideKeys()[0]), stored);
    EXPECT_FALSE(p.RecoveryReport().empty());
    // The first save keeps the repaired record, not the original, as its backup.
    ASSERT_TRUE(p.SavePlayerData());
    EXPECT_NE(Stored(PlayerData::DATA_PLAYERINFO_BACKUP).find("\"nRoleUnlockLevel\":68"), std::string::npos);
}

TEST_F(PlayerDataTest, HostileRecordsAreDamagedRecordsNotCrashes) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each record goes far past what a real one needs: depth, digits, list length, number of
    // members or total size. Deep nesting, for one, would exhaust the stack of a reader that calls
    // itself without a limit. The 2 << 20 letters make 2097152 bytes.
    const Case cases[] = {
        {"nested 100,000 deep", "{\"Extra\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"gold of 300,000 digits", "{\"Gold\":\"" + std::string(300000, '9') + "\"}"},
        {"100,000 slots",
         [] {
             std::string t = "{\"listExistRole\":[1";
             for (int i = 0; i < 100000; ++i) t += ",1";
             return t + "]}";
         }()},
        {"100,000 unknown members",
         [] {
             std::string t = "{\"Gold\":\"1\"";
             for (int i = 0; i < 100000; ++i) t += ",\"m" + std::to_string(i) + "\":0";
             return t + "}";
         }()},
        {"two megabytes", "{\"Extra\":\"" + std::string(2 << 20, 'a') + "\"}"},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty store. Otherwise the copies set aside by earlier cases
        // would add up and the count of 1 below would fail.
        engine::Prefs::Get().DeleteAll();
        memory->SetString(PlayerData::DATA_PLAYERINFO, c.text);
        SingletonRegistry::ResetAll();
        PlayerData& p = PlayerData::Instance();
        p.InitPlayerData();
        EXPECT_FALSE(p.RecoveryReport().empty()) << c.what;
        // Even when nothing of the record can be used, the player must end up with a field of the
        // full 30 slots.
        EXPECT_EQ(p.Data().listExistRole.size(), 30u) << c.what;
        EXPECT_EQ(AsideKeys().size(), 1u) << c.what;
    }
}

TEST(SaveRecordWriterQuote, EscapingRules) {
    EXPECT_EQ(SaveRecordWriter::Quote("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(SaveRecordWriter::Quote("\n\r\t\f\b"), "\"\\n\\r\\t\\f\\b\"");
    // The length is given because the text consists of control characters. These and 0x7f have no
    // short form and are written as four hex digits.
    EXPECT_EQ(SaveRecordWriter::Quote(std::string("\x01\x7f", 2)), "\"\\u0001\\u007f\"");
    EXPECT_EQ(SaveRecordWriter::Quote("剑"), "\"\\u5251\"");
    // U+1F5E1 does not fit in four hex digits and is written as a surrogate pair. Less 0x10000 it
    // is 0xF5E1; the upper ten bits, 0x3D, give d83d and the lower ten, 0x1E1, give dde1.
    EXPECT_EQ(SaveRecordWriter::Quote("\xF0\x9F\x97\xA1"), "\"\\ud83d\\udde1\"");
    // What the writer escapes, the reader reads back.
    PlayerInfo in;
    // The key mixes a non-ASCII character, a quote and a line break, so three of the escaping
    // rules are undone in one read.
    in.dicRoleClick = {{"剑\"\n", {1, "2"}}};
    PlayerInfo out;
    ASSERT_TRUE(SaveRecordReader::Read(SaveRecordWriter::Write(in), out).Ok());
    EXPECT_EQ(out.dicRoleClick, in.dicRoleClick);
}

}  // namespace
}  // namespace game

// The damaged-record corpus: a real record cut short at every byte and hit by random bit flips.
// Every variant must load without a crash into a record within the tables, either read as it is
// (a flip that still makes sense) or detected, kept aside and recovered with the whole backup's
// help, and the next save must write a record the reader takes whole. HC_CORPUS_VARIANTS sets the
// number of bit-flip variants (the README's long form runs 100,000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "game/player/PlayerData.h"
#include "game/player/SaveRecordReader.h"
#include "game/player/SaveRecordRepair.h"
#include "game/player/SaveRecordWriter.h"
#include "tests/game/player/PlayerTestWorld.h"

namespace game {
namespace {

PlayerInfo RealRecord(int stone) {
    PlayerInfo p;
    p.Gold = "98765432109876543210";
    p.Stone = stone;
    p.listWeapon = {1, 3};
    p.nWeapon = 3;
    p.dicWeaponClick = {{"4", {4, 2}}};
    p.nRoleUnlockLevel = 17;
    p.dicRoleClick = {{"1", {1, "150"}}, {"16", {16, "4500000000"}}};
    p.listExistRole = {16, 15, 15, 0, 14, 3, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17};
    p.listCaptureRole = {5, 5};
    p.timeOfflineData = *engine::DateTime::FromCivil({2026, 12, 22, 21, 4, 5});
    p.timeAccCompose = *engine::DateTime::FromCivil({2026, 12, 22, 21, 0, 0});
    p.nAccComposeTimeSec = 300;
    p.listUnlockLevel = {100101, 100102};
    p.listPassLevel = {100101};
    p.nCurSelectLevel = 100102;
    p.bGuideFinish = true;
    return p;
}

class SaveCorpus : public test::PlayerTestWorld {};

TEST_F(SaveCorpus, TruncationsAndBitFlipsLoadSanelyOrAreRecovered) {
    const std::string record = SaveRecordWriter::Write(RealRecord(42));
    const std::string backup = SaveRecordWriter::Write(RealRecord(40));
    std::vector<std::string> variants;
    for (size_t n = 0; n < record.size(); ++n) variants.push_back(record.substr(0, n));
    long flips = 3000;
    if (const char* env = std::getenv("HC_CORPUS_VARIANTS")) flips = std::atol(env);
    std::mt19937 rng(1223);
    for (long i = 0; i < flips; ++i) {
        std::string v = record;
        for (int k = std::uniform_int_distribution<int>(1, 3)(rng); k > 0; --k)
            v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng)] ^=
                static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(rng));
        variants.push_back(std::move(v));
    }

    long sane = 0, recovered = 0;
    for (const std::string& v : variants) {
        engine::Prefs::Get().DeleteAll();
        memory->SetString(PlayerData::DATA_PLAYERINFO, v);
        memory->SetString(PlayerData::DATA_PLAYERINFO_BACKUP, backup);
        SingletonRegistry::ResetAll();
        PlayerData& p = PlayerData::Instance();
        p.InitPlayerData();
        ASSERT_TRUE(p.Loaded()) << v;
        PlayerInfo loaded = p.Data();
        ASSERT_TRUE(RepairSaveRecord(loaded, SaveRecordLimits{}).empty()) << "a loaded record is within bounds: " << v;
        if (p.RecoveryReport().empty()) {
            ++sane;
        } else {
            ++recovered;
            // What the variant lost comes from the whole backup, never from nowhere: a record
            // that was cut short keeps the backup's later members.
            if (record.rfind(v, 0) == 0 && v.find("\"bFirstFreeSweep\"") == std::string::npos) {
                ASSERT_EQ(p.Data().nCurSelectLevel, 100102) << v;
            }
        }
        ASSERT_TRUE(p.SavePlayerData());
        PlayerInfo back;
        ASSERT_TRUE(SaveRecordReader::Read(memory->GetString(PlayerData::DATA_PLAYERINFO).value_or(""), back).Ok());
        ASSERT_TRUE(
            SaveRecordReader::Read(memory->GetString(PlayerData::DATA_PLAYERINFO_BACKUP).value_or(""), back).Ok())
            << "the backup is always whole: " << v;
    }
    std::cout << "save corpus: " << variants.size() << " variants, " << sane << " read sanely, " << recovered
              << " detected and recovered, 0 crashes\n";
}

}  // namespace
}  // namespace game

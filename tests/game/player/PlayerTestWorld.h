#pragma once
// A fresh world for the player tests: singletons reset, an in-memory preference store, a fixed
// wall clock, a small number unit table (level n is named "万", "亿", "兆", then "U<n>") and the
// few settings the record needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "game/core/MessageCenter.h"
#include "game/core/Singleton.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"

namespace game::test {

inline std::string UnitTable(int levels) {
    std::string text = "units\ntypes\nId\tDigit\tName\n1\t1\t\n2\t5\t万\n3\t9\t亿\n4\t13\t兆\n";
    for (int n = 5; n <= levels; ++n)
        text += std::to_string(n) + "\t" + std::to_string(4 * (n - 1) + 1) + "\tU" + std::to_string(n) + "\n";
    return text;
}

class PlayerTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        SingletonRegistry::ResetAll();
        MessageCenter::ClearAllListener();
        Constants::ResetSettings();
        auto store = std::make_unique<engine::MemoryPrefStore>();
        memory = store.get();
        engine::Prefs::Install(std::move(store));
        engine::WallClock::Set(*engine::DateTime::FromCivil({2026, 3, 9, 15, 5, 0}));
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent(UnitTable(100), [&t](CTBLLoader& l) { t.LoadLevelValueInfo(l); });
    }
    void TearDown() override {
        engine::WallClock::UseSystem();
        MessageCenter::ClearAllListener();
        SingletonRegistry::ResetAll();
        Constants::ResetSettings();
        engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
        engine::Log::SetEcho(true);
    }
    engine::MemoryPrefStore* memory = nullptr;
};

}  // namespace game::test

#pragma once
// A fresh battle for one test: the world of TestWorld, a number unit table, a weapon table, enemy
// type factors (type 2: attributes x1.5, size x2), a new player, the scene manager's roots, a
// straight road of three segments as the navigation world, the real UI manager (recorded forms)
// whose floating texts the test reads off its HUD, and the real audio manager with the hit and
// death sounds. Combatants wear the shipped role model, with its animator and events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/core/Time.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Node.h"
#include "game/av/CAudioMgr.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleRoster.h"
#include "game/battle/Charactor.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/MessageCenter.h"
#include "game/player/PlayerData.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/UIHudBar.h"
#include "game/world/SceneMgr.h"
#include "tests/game/av/SoundsStarted.h"
#include "tests/game/ui/FloatTextLog.h"
#include "tests/game/ui/RecordedForms.h"
#include "tests/support/TestWorld.h"

namespace game::test {

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<testing_support::TestWorld>();
        engine::RegisterRenderComponents();
        engine::RegisterAnimComponents();
        Constants::ResetSettings();
        Constants::Role_BattleTypeSize = "1,1;2,2";
        Constants::Role_BattleTypeAttr = "1,1;2,1.5";
        BattleRandom().Seed(7);
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent("units\ntypes\nId\tDigit\tName\n1\t1\t\n2\t5\t万\n3\t9\t亿\n",
                           [&t](CTBLLoader& l) { t.LoadLevelValueInfo(l); });
        t.LoadTBLByContent(
            "weapons\ntypes\nID\tName\tModel\tIcon\tPriceType\tPrice\tAddAtk\tAtkLevel\n"
            "1\tSword\tModel/Weapon/Weapon_1\t1\t1\t0\t2000\t1\n2\tAxe\tModel/Weapon/Weapon_2\t2\t1\t0\t10\t1\n",
            [&t](CTBLLoader& l) { t.LoadWeaponInfo(l); });
        PlayerData::Instance().InitPlayerData();
        world->scene().CreateNode("Area");
        SceneMgr::Instance().Init();
        BattleRoster::Instance().InitFight();
        std::vector<engine::NavPolygon> road;
        for (int i = 0; i < 3; ++i) {
            const float z = 100.0f * i;
            road.push_back({{{-7, 0, z - 50}, {7, 0, z - 50}, {7, 0, z + 50}, {-7, 0, z + 50}}, "road"});
        }
        ASSERT_TRUE(engine::NavWorld::Instance().Build(road));
        std::string audio = "audio\ntypes\nId\tLoop\tVolume\tBlend\tMinRange\tMaxRange\tRes\n";
        for (int id : {2201, 2202, 2203, 2204, 2205})  // the four hit sounds and the death sound
            audio += std::to_string(id) + "\t0\t1\t0\t1\t500\tAudio/Sound_" + std::to_string(id) + "\n";
        t.LoadTBLByContent(audio, [&t](CTBLLoader& l) { t.LoadAudioInfo(l); });
        ui = UseRecordedForms(&forms);
        deaths = 0;
        MessageCenter::RegisterListener("Level_Enemy_Death", DelMessageDelivery(this, &BattleTest::OnDeath));
    }
    void TearDown() override {
        UseShippedForms();
        world.reset();
        Constants::ResetSettings();
    }
    void OnDeath(const KeyValueUpdate* kv) {
        ++deaths;
        if (kv && kv->ValueAs<Charactor*>()) lastRemoved = *kv->ValueAs<Charactor*>();
    }

    // A role of the given attributes wearing the shipped level-1 model.
    static RoleInfo Role(float hp, int hpLevel, float atk, int atkLevel, float interval = 1.0f, float speed = 7.0f) {
        RoleInfo r;
        r.nLevel = 1;
        r.strModel = "Model/Role/Role_1";
        r.fBattleScale = 1.0f;
        r.fHp = hp;
        r.nHpLevel = hpLevel;
        r.fAtk = atk;
        r.nAtkLevel = atkLevel;
        r.fAtkSpeed = interval;
        r.nSpeed = speed;
        return r;
    }
    BattleRoster& Roster() { return BattleRoster::Instance(); }
    // Frames of 1/60 s until `done` or `seconds` pass; the game seconds it took.
    template <class Done>
    float RunUntil(Done done, float seconds) {
        float t = 0.0f;
        while (t < seconds && !done()) {
            world->Frame(1.0f / 60.0f);
            floatTexts.Note(ui);
            t += 1.0f / 60.0f;
        }
        return t;
    }
    void Run(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // The damage texts shown so far (type 5 over an enemy, 6 over the squad); a test may clear them.
    using Text = FloatTextLog::Entry;
    std::vector<Text>& Texts() {
        floatTexts.Note(ui);
        return floatTexts.entries;
    }
    // The sounds played so far, 0 for an attack sound (one of the hit sounds, at random).
    static std::vector<int> Sounds() {
        std::vector<int> ids = SoundsStarted();
        for (int& id : ids)
            if (id >= AudioId::HitFirst && id <= AudioId::HitLast) id = 0;
        return ids;
    }
    // The hit-point bars under the HUD, oldest first.
    std::vector<UIHudBar*> Bars() const {
        std::vector<UIHudBar*> bars;
        engine::Node* hud = ui ? ui->TranSpecial() : nullptr;
        for (size_t i = 0; hud && i < hud->ChildCount(); ++i)
            if (auto* bar = hud->Child(i)->GetComponent<UIHudBar>()) bars.push_back(bar);
        return bars;
    }

    std::unique_ptr<testing_support::TestWorld> world;
    UIManager* ui = nullptr;
    RecordedForm::Record forms;
    FloatTextLog floatTexts;
    int deaths = 0;
    Charactor* lastRemoved = nullptr;
};

}  // namespace game::test

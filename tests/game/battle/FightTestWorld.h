#pragma once
// A battle without models or navigation, for the fight state's rules: the field's test world
// (roles, settings, a new player), a small level table, and a fake roster whose combatants are
// bare nodes with hit points that the test kills and removes itself, as the combat would.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "game/battle/FightRoster.h"
#include "game/battle/FightState.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "tests/game/field/FieldTestWorld.h"

namespace game::test {

// A combatant of the fake roster; handed out as an opaque Charactor*.
struct FakeFighter {
    engine::Node* node = nullptr;
    bool enemy = false;
    float hp = 100.0f;
    bool run = false;
    int level = 0;
};

class FakeRoster : public FightRoster {
public:
    explicit FakeRoster(engine::Scene& scene) : scene_(scene) {}

    static Charactor* Id(FakeFighter* f) { return reinterpret_cast<Charactor*>(f); }
    static FakeFighter* Of(const Charactor* c) { return reinterpret_cast<FakeFighter*>(const_cast<Charactor*>(c)); }

    Charactor* CreateEnemy(const RoleInfo& info, int, const glm::vec3& pos) override {
        return Add(enemies, info, pos, true);
    }
    Charactor* CreateHero(const RoleInfo& info, int) override { return Add(squad, info, {0, 0, -15}, false); }
    Charactor* CreatePartner(const RoleInfo& info, int, const glm::vec3& pos) override {
        return Add(squad, info, pos + glm::vec3(0, 0, -15), false);
    }
    std::vector<Charactor*> Squad() const override { return Ids(squad); }
    std::vector<Charactor*> Enemies() const override { return Ids(enemies); }
    void ClearAllCharactor() override {
        squad.clear();
        enemies.clear();
        ++clears;
    }
    void StartLevelGame() override { ++starts; }
    void EndLevelGame() override { ++ends; }
    void StartForwardOrBackoff(bool forward) override { commands.push_back(forward); }
    bool CheckAliveCharactor() const override { return !squad.empty() && !enemies.empty(); }
    bool CheckEnemyDeath() const override { return enemies.empty(); }
    bool CheckHeroDeath() const override { return squad.empty(); }
    Charactor* GetFollowPartner() const override {
        for (const auto& f : squad)
            if (f->hp > 0) return Id(f.get());
        return nullptr;
    }
    engine::Node* NodeOf(const Charactor* c) const override { return Of(c)->node; }
    bool IsEnemy(const Charactor* c) const override { return Of(c)->enemy; }
    bool IsDead(const Charactor* c) const override { return Of(c)->hp <= 0; }
    float CurHp(const Charactor* c) const override { return Of(c)->hp; }
    void SetRun(Charactor* c, bool run) override { Of(c)->run = run; }

    // The combat's part: a hit that kills, and the end of the death animation (the removal).
    void Kill(FakeFighter* f) { f->hp = 0; }
    void Remove(FakeFighter* f) {
        auto& side = f->enemy ? enemies : squad;
        auto it = std::find_if(side.begin(), side.end(), [f](const auto& p) { return p.get() == f; });
        std::unique_ptr<FakeFighter> keep;
        if (it != side.end()) {
            keep = std::move(*it);
            side.erase(it);
            removed.push_back(std::move(keep));
        }
        MessageCenter::SendMessage(MessageType::Level_Role_Death, KeyValueUpdate(MessageType::Level_Role_Death, Id(f)));
    }
    void KillAndRemove(FakeFighter* f) {
        Kill(f);
        Remove(f);
    }
    FakeFighter* Enemy(size_t i) { return enemies.at(i).get(); }
    FakeFighter* Member(size_t i) { return squad.at(i).get(); }

    std::vector<std::unique_ptr<FakeFighter>> squad, enemies, removed;
    std::vector<bool> commands;
    int starts = 0, ends = 0, clears = 0;

private:
    Charactor* Add(std::vector<std::unique_ptr<FakeFighter>>& side, const RoleInfo& info, glm::vec3 pos, bool enemy) {
        auto f = std::make_unique<FakeFighter>();
        f->node = scene_.CreateNode("fighter");
        f->node->SetLocalPosition(pos);
        f->enemy = enemy;
        f->level = info.nLevel;
        side.push_back(std::move(f));
        return Id(side.back().get());
    }
    static std::vector<Charactor*> Ids(const std::vector<std::unique_ptr<FakeFighter>>& side) {
        std::vector<Charactor*> ids;
        for (const auto& f : side) ids.push_back(Id(f.get()));
        return ids;
    }
    engine::Scene& scene_;
};

class FightTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        Constants::Ad_InitialSpeedMultiple = 1.5f;
        Constants::Ad_SpeedUpMultiple = 3.0f;
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent(
            "areas\ntypes\nId\tAreaNum\tAreaName\tLandId\tLandItem\tSceneNum\tSceneRes\tSceneMusic\n"
            "1001\t一\t平原\t1\tMapItem\t10\tScene/Map/Segment_1\tAudio/Sound_1002\n",
            [&t](CTBLLoader& l) { t.LoadAreaInfo(l); });
        LoadLevels(
            "100101\t1001\t3\t平原\t1\t1-1\tScene/Map/Segment_1\t1\t3\t1,0,10|2,2,12|1,-2,14\t1\t100102\t20\t5\t5\n"
            "100102\t1001\t4\t平原\t1\t1-2\tScene/Map/Segment_1\t3\t6\t1,0,10|1,0,12;1,0,5;1,0,3|1,0,4|1,0,6\t3\t0\t"
            "30\t5\t5\n");
        roster = std::make_unique<FakeRoster>(world->scene());
        SetFightRoster(roster.get());
        FieldUi::Instance().showForm = [this](const std::string& f) { shown.push_back(f); };
        FieldUi::Instance().closeForm = [this](const std::string& f) { closed.push_back(f); };
        MessageCenter::RegisterListener(MessageType::Level_Update_Wave, DelMessageDelivery(this, 1, [this](auto* kv) {
                                            waveTexts.push_back(kv->GetKey());
                                        }));
        MessageCenter::RegisterListener(
            MessageType::Level_Update_Captive,
            DelMessageDelivery(this, 2, [this](auto* kv) { captives.push_back(*kv->template ValueAs<int>()); }));
        MessageCenter::RegisterListener(MessageType::Level_Settlement,
                                        DelMessageDelivery(this, 3, [this](auto*) { ++settlements; }));
    }
    void TearDown() override {
        SetFightRoster(nullptr);
        fight = nullptr;
        fsm.reset();
        roster.reset();
        FieldTest::TearDown();
    }
    void LoadLevels(const std::string& rows) {
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent(
            "levels\ntypes\nId\tAreaId\tMonsterLevel\tAreaName\tAreaIcon\tSceneName\tSceneRes\tWaveNum\tMonsterNum\t"
            "MonsterGroup\tPersonNum\tNextScene\tStoneNum\tAdAccStone\tAdStone\n" +
                rows,
            [&t](CTBLLoader& l) { t.LoadSceneLevelInfo(l); });
    }
    // The fight state entered on the player's selected level, without the field before it.
    FightState& EnterFight(int level) {
        Data().nCurSelectLevel = level;
        auto state = std::make_unique<FightState>(fsm.get());
        state->AddTransition(EM_Transition::Main, EM_StateID::Main);
        fight = state.get();
        fsm->AddFsmState(std::move(state));
        fsm->SetCurDefaultState(fight);
        return *fight;
    }
    // Frames of game time with the alarms and tweens, as the bootstrap and the engine run them.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world->Frame();
            fsm->Update();
            AlarmMgr().OnUpdate(engine::Time::DeltaTime());
            engine::tween::Step();
        }
    }
    // Entered, the squad walked in and the HUD's start posted: the fight runs.
    FightState& StartFight(int level) {
        FightState& f = EnterFight(level);
        Run(FightState::kSquadDelay + FightState::kEntryTime + 0.1f);
        MessageCenter::SendMessage(MessageType::Level_Game_Start);
        return f;
    }

    std::unique_ptr<FakeRoster> roster;
    FightState* fight = nullptr;
    std::vector<std::string> shown, closed, waveTexts;
    std::vector<int> captives;
    int settlements = 0;
};

}  // namespace game::test

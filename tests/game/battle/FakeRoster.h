/*
 * Stands in for the real roster behind the FightRoster interface, so code that runs a level can be
 * tested without combat. Creation puts a fighter in the squad or enemy list and returns its
 * address as a handle, which the queries turn back into the fighter. Level commands are only
 * counted or recorded for the test to read. A death takes two steps, Kill and then Remove, and the
 * side checks change only at the second.
 */
#pragma once
// A stand-in battle roster for tests: combatants are bare nodes with hit points that the test
// kills and removes itself, as the combat would (a removal posts "Level_Enemy_Death").
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/world/FightRoster.h"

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

    // The casts only relabel an address. A handle must come back through Of and never be used as a
    // real Charactor.
    static Charactor* Id(FakeFighter* f) { return reinterpret_cast<Charactor*>(f); }
    static FakeFighter* Of(const Charactor* c) { return reinterpret_cast<FakeFighter*>(const_cast<Charactor*>(c)); }

    Charactor* CreateEnemy(const RoleInfo& info, int, const glm::vec3& pos) override {
        return Add(enemies, info, pos, true);
    }
    bool WalksTheRoute() const override { return walksTheRoute; }
    Charactor* CreateHero(const RoleInfo& info, int) override { return Add(squad, info, {0, 0, -15}, false); }
    Charactor* CreatePartner(const RoleInfo& info, int, const glm::vec3& pos) override {
        // Partners are made 15 behind the given place, so z 15 stands at z 0.
        return Add(squad, info, pos + glm::vec3(0, 0, -15), false);
    }
    std::vector<Charactor*> Squad() const override { return Ids(squad); }
    std::vector<Charactor*> Enemies() const override { return Ids(enemies); }
    void ClearAllCharactor() override {
        // This destroys the listed fighters, so their handles are dead afterwards; those in
        // removed are kept. No death message is posted.
        squad.clear();
        enemies.clear();
        ++clears;
    }
    void StartLevelGame() override { ++starts; }
    void EndLevelGame() override { ++ends; }
    void StartForwardOrBackoff(bool forward) override { commands.push_back(forward); }
    bool CheckAliveCharactor() const override { return !squad.empty() && !enemies.empty(); }
    // Goes by the list, not by hit points: a killed enemy counts until it is removed, and a roster
    // with no enemies yet also answers true.
    bool CheckEnemyDeath() const override { return enemies.empty(); }
    bool CheckHeroDeath() const override { return squad.empty(); }
    Charactor* GetFollowPartner() const override {
        // Skips members that are killed but not yet removed; null when nobody is left standing.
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
            // Keeping the fighter alive lets listeners and the test go on using its handle after
            // the removal.
            removed.push_back(std::move(keep));
        }
        // Sent after the erase, so a listener that asks the roster sees the fighter gone. It is
        // posted for either side, and again if the fighter was already removed.
        MessageCenter::SendMessage(MessageType::Level_Role_Death, KeyValueUpdate(MessageType::Level_Role_Death, Id(f)));
    }
    void KillAndRemove(FakeFighter* f) {
        Kill(f);
        Remove(f);
    }
    // Indexes shift on removal: once Enemy(0) is removed, the former Enemy(1) answers to 0. An
    // index past the end throws.
    FakeFighter* Enemy(size_t i) { return enemies.at(i).get(); }
    FakeFighter* Member(size_t i) { return squad.at(i).get(); }

    std::vector<std::unique_ptr<FakeFighter>> squad, enemies, removed;
    std::vector<bool> commands;
    int starts = 0, ends = 0, clears = 0;

    bool walksTheRoute = false;  // stand-ins walk nowhere unless a test says they do

private:
    Charactor* Add(std::vector<std::unique_ptr<FakeFighter>>& side, const RoleInfo& info, glm::vec3 pos, bool enemy) {
        auto f = std::make_unique<FakeFighter>();
        f->node = scene_.CreateNode("fighter");
        f->node->SetLocalPosition(pos);
        f->enemy = enemy;
        f->level = info.nLevel;
        side.push_back(std::move(f));
        // The handle comes from the list because f is empty after the move. Each fighter has its
        // own allocation, so handles stay good when the vector grows.
        return Id(side.back().get());
    }
    static std::vector<Charactor*> Ids(const std::vector<std::unique_ptr<FakeFighter>>& side) {
        std::vector<Charactor*> ids;
        for (const auto& f : side) ids.push_back(Id(f.get()));
        return ids;
    }
    engine::Scene& scene_;
};

}  // namespace game::test

/*
 * Lets a script start a battle and follow it. The command writes the chosen level into the
 * player's data, posts the same message as the map and judges the outcome by the game state; the
 * report reads the current fight and the roster and writes them as JSON. Both work from global
 * game objects that may be absent, so each pointer is tested before use.
 */
#include "app/runner/BattleScriptCommands.h"

#include <cmath>

#include "app/runner/ScriptRunner.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/battle/Charactor.h"
#include "game/world/FightRoster.h"
#include "game/battle/FightState.h"
#include "game/core/GameMgr.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/tables/CellParse.h"
#include "game/world/FightRoster.h"

namespace app {
namespace {

// Two decimals are enough to follow a combatant and keep dump lines short and stable.
double Round2(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

// Viewport coordinates run from 0 to 1 across the picture. The depth test is needed as well,
// because a point behind the camera can project into that same range. Without a main camera
// nothing counts as visible.
bool InPicture(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const glm::vec3 v = camera->WorldToViewportPoint(world);
    return v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

// A combatant without a node is still listed, at x and z 0 and with inView false, so the list
// length always matches the side's.
nlohmann::ordered_json Side(const game::FightRoster& roster, const std::vector<game::Charactor*>& side) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const game::Charactor* c : side) {
        const engine::Node* node = roster.NodeOf(c);
        const glm::vec3 at = node ? node->Position() : glm::vec3(0.0f);
        // In the main camera's picture: its feet and the point its hit-point bar floats at.
        const glm::vec3 bar = at + glm::vec3(0.0f, roster.BarHeight(c), 0.0f);
        list.push_back({{"hp", Round2(roster.CurHp(c))},
                        {"x", Round2(at.x)},
                        {"z", Round2(at.z)},
                        {"alive", !roster.IsDead(c)},
                        {"inView", node && InPicture(at) && InPicture(bar)}});
    }
    return list;
}

}  // namespace

// Writes the same keys with or without a fight, so a script can read any of them at any time:
// without one, level is 0, wave -1 and waves 0. Fight and roster are looked up separately, and
// each has its own fallback.
void ReportBattle(nlohmann::ordered_json& j) {
    j["timeScale"] = engine::Time::TimeScale();
    nlohmann::ordered_json battle;
    const game::FightState* fight = game::CurrentFightState();
    const game::SceneLevelInfo* level = fight ? fight->LevelInfo() : nullptr;
    battle["level"] = level ? level->nId : 0;
    battle["phase"] = game::FightPhaseName(fight ? fight->Phase() : game::EM_FightPhase::None);
    battle["wave"] = fight ? fight->CurWave() : -1;
    battle["waves"] = fight ? fight->WaveCount() : 0;
    battle["kills"] = fight ? fight->EnemyDeathCount() : 0;
    battle["result"] = game::GameResultName(fight ? fight->GameResult() : game::EM_GameResult::None);
    battle["mode"] = game::SquadModeName(fight ? fight->Mode() : game::EM_NPCState::Default);
    game::FightRoster* roster = game::GetFightRoster();
    battle["squad"] = roster ? Side(*roster, roster->Squad()) : nlohmann::ordered_json::array();
    battle["enemies"] = roster ? Side(*roster, roster->Enemies()) : nlohmann::ordered_json::array();
    j["battle"] = battle;
}

void AddBattleScriptCommands(ScriptRunner& runner, GameHost&) {
    runner.Define("start-battle", [](const std::vector<std::string>& a, std::string&) {
        if (a.size() > 1) return 2;
        game::PlayerInfo& player = game::PlayerData::Instance().Data();
        const int before = player.nCurSelectLevel;
        if (a.size() == 1) {
            // Parsed before anything is changed, so a bad number leaves the selection alone.
            auto level = game::CellParse::ParseInt(a[0]);
            if (!level) return 2;
            player.nCurSelectLevel = *level;
        }
        game::GameMgr* mgr = game::GameMgr::Find();
        // Read before the message goes out: if a fight were already running, the state afterwards
        // would be Fight too and would pass for a new start.
        const bool onField = mgr && mgr->GetGameState() == game::EM_StateID::Main;
        game::MessageCenter::SendMessage(game::MessageType::Main_Battle);
        // A refused start (or one off the field) leaves the player's selection as it was.
        const bool started = onField && mgr->GetGameState() == game::EM_StateID::Fight;
        // The state is checked right after the send, so only a switch made during that call counts
        // as started. With level 3 selected, a refused "start-battle 7" puts 3 back and still
        // returns 0; a script learns of the refusal from the battle state.
        if (!started) player.nCurSelectLevel = before;
        return 0;
    });
}

}  // namespace app

/*
 * Checks that every level in the table can be fought on the route it asks for. Each level leads to
 * a route, built in a throwaway scene and kept by template and segment count, so levels with the
 * same pair share one mesh. The squad's two fixed points and the placed enemies are then probed
 * against that mesh, and the combatants are counted against the crowd's limit. Findings are
 * collected as table problems, so one bad level doesn't stop the check of the next.
 */
#include "game/battle/RouteCheck.h"

#include <map>
#include <memory>
#include <string>

#include "engine/nav/NavWorld.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/player/CHelperEconomy.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/world/MonsterGroup.h"

namespace game {

namespace {

// Where the squad is made and where a retreat walks to: both must be on every route.
constexpr glm::vec3 kSquadEntry{0.0f, 0.0f, -15.0f};
constexpr glm::vec3 kRetreatPoint{0.0f, 0.0f, -20.0f};
// An enemy may stand this far off the walkable edge (its own radius); the crowd puts it on.
constexpr float kTolerance = 0.05f;

// Either nav is set, or it is null and the error tells why; callers test nav, not the text.
struct Route {
    std::unique_ptr<engine::NavWorld> nav;
    std::string error;  // why no mesh could be built
};

// Lines the segment copies up along +z from the origin, so with a spacing of 100 three segments
// start at z 0, 100 and 200. The scratch scene ends with this function; only the mesh goes out in
// the route.
Route BuildRoute(const std::string& templatePath, int segments) {
    Route route;
    auto segment = engine::Resources::LoadTemplate(templatePath, true);
    if (!segment) {
        route.error = "segment template \"" + templatePath + "\" not found";
        return route;
    }
    engine::Scene scratch;
    engine::Node* map = scratch.CreateNode("Map");
    auto resolver = [](const std::string& p) { return engine::Resources::LoadTemplate(p, true); };
    for (int i = 0; i < segments; ++i) {
        engine::Node* copy = segment->Instantiate(scratch, map, resolver);
        if (copy) copy->SetLocalPosition({0.0f, 0.0f, float(i * Constants::Level_MapStandardDictance)});
    }
    route.nav = std::make_unique<engine::NavWorld>();
    if (!route.nav->BuildFromSurfaces(*map, &route.error)) route.nav.reset();
    return route;
}

// Prints x and z only, cut to whole numbers; the points checked here have whole coordinates, so
// the squad's entry reads "(0, -15)".
std::string Where(const glm::vec3& p) { return "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.z)) + ")"; }

}  // namespace

std::vector<TableProblem> CheckBattleRoutes() {
    std::vector<TableProblem> problems;
    const CTBLInfo& tables = CTBLInfo::Instance();
    const CTBLInfo::TableSource* source = tables.Source(Constants::Config_SceneInfo);
    const std::string file = source ? source->file : Constants::Config_SceneInfo + ".txt";
    // Columns are reported from 1, so a column stored at index 4 is named as 5; 0 means that the
    // table source or the column is not known.
    auto add = [&](int line, const char* column, const std::string& message) {
        int index = 0;
        if (source)
            if (auto it = source->columns.find(column); it != source->columns.end()) index = it->second + 1;
        problems.push_back({file, line, index, std::string("column \"") + column + "\": " + message});
    };
    std::map<std::pair<std::string, int>, Route> routes;  // levels share their routes
    for (const SceneLevelInfo& level : tables.Levels().Rows()) {
        const int segments = CHelper::GetLevelCreateMapCount(level.nWaveNum) + 2;
        auto key = std::make_pair(level.strSceneRes, segments);
        auto it = routes.find(key);
        // A failed route is stored as well: it isn't built again, yet each level that uses it
        // still gets its own problem line below.
        if (it == routes.end()) it = routes.emplace(key, BuildRoute(level.strSceneRes, segments)).first;
        const Route& route = it->second;
        // Without a mesh no point can be probed, so the level's remaining checks, the crowd count
        // included, are skipped.
        if (!route.nav) {
            add(level.nLine, "SceneRes",
                "the route of " + std::to_string(segments) + " segments has no walkable road: " + route.error);
            continue;
        }
        for (const auto& [point, what] :
             {std::make_pair(kSquadEntry, "the squad's entry"), std::make_pair(kRetreatPoint, "the retreat point")})
            if (!route.nav->IsWalkable(point, kTolerance))
                add(level.nLine, "SceneRes", std::string(what) + " " + Where(point) + " is off the route");
        std::optional<MonsterWaves> waves = ParseMonsterGroup(level.strMonsterGroup);
        if (!waves) continue;  // the table check reports a malformed group
        const auto placed = PlaceMonsterWaves(*waves);
        int enemies = 0;
        for (size_t w = 0; w < placed.size(); ++w) {
            for (size_t e = 0; e < placed[w].size(); ++e) {
                ++enemies;
                if (!route.nav->IsWalkable(placed[w][e], kTolerance))
                    add(level.nLine, "MonsterGroup",
                        "wave " + std::to_string(w + 1) + ", enemy " + std::to_string(e + 1) + " stands at " +
                            Where(placed[w][e]) + ", off the route of " + std::to_string(segments) + " segments");
            }
        }
        // Enemies of all waves count together, because the battle places them all at once. The 1
        // is the hero: 12 enemies and 3 partners make 16. A total equal to the limit still passes.
        const int combatants = enemies + 1 + level.nPersonNum;
        if (combatants > engine::NavWorld::kMaxCrowd)
            add(level.nLine, "MonsterGroup",
                std::to_string(combatants) + " combatants (hero, " + std::to_string(level.nPersonNum) + " partners, " +
                    std::to_string(enemies) + " enemies) are more than the crowd holds (" +
                    std::to_string(engine::NavWorld::kMaxCrowd) + ")");
    }
    return problems;
}

}  // namespace game

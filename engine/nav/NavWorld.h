#pragma once
// The navigation world of the one scene: a navigation mesh built from walkable convex polygons (a
// battle route's segment surfaces) and the crowd that walks the agents and holds the standing
// obstacles. The application steps it once a frame, after the updates and before the late
// updates. Built by the scene manager when it builds a route; empty otherwise.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class NavMeshAgent;
class NavMeshObstacle;

// One walkable convex polygon in world space (corners in either winding), and where it came from
// for error messages.
struct NavPolygon {
    std::vector<glm::vec3> points;
    std::string source;
};

class NavWorld {
public:
    // Crowd places: every walking agent and every standing obstacle takes one while enabled.
    static constexpr int kMaxCrowd = 64;

    static NavWorld& Instance();
    // One crowd step of the instance; the application's frame loop calls it.
    static void StepFrame(float dt);

    NavWorld();
    ~NavWorld();

    // Replaces the mesh. Polygons that share an edge (same two corners, to 0.05) connect. False,
    // with the reason, for a polygon that is not convex or has too few or too many corners; the
    // world is then empty. Agents and obstacles already enabled are placed again.
    bool Build(const std::vector<NavPolygon>& polygons, std::string* error = nullptr);
    // Build from every enabled NavSurface below `root` (the root itself included), in tree order.
    bool BuildFromSurfaces(const Node& root, std::string* error = nullptr);
    static std::vector<NavPolygon> CollectSurfaces(const Node& root);
    // No mesh; agents stay registered but leave the crowd.
    void Clear();
    bool HasMesh() const;

    // The walkable point nearest to `p` (the point itself when it stands on the mesh).
    bool NearestPoint(const glm::vec3& p, glm::vec3& out) const;
    // Whether (x, z) of `p` lies over the walkable area, within `tolerance` of it.
    bool IsWalkable(const glm::vec3& p, float tolerance = 0.01f) const;

    // Moves every agent one step; obstacles stay where they stand.
    void Step(float dt);

    // Called by the components as they are enabled and disabled.
    void Add(NavMeshAgent* agent);
    void Remove(NavMeshAgent* agent);
    void Add(NavMeshObstacle* obstacle);
    void Remove(NavMeshObstacle* obstacle);
    int CrowdCount() const;

private:
    struct Detour;
    void Place(NavMeshAgent* agent);
    void Place(NavMeshObstacle* obstacle);
    void StepAgentBefore(NavMeshAgent* agent);
    void StepAgentAfter(NavMeshAgent* agent, float dt);
    void RequestMove(NavMeshAgent* agent);
    void StopMove(NavMeshAgent* agent);

    std::unique_ptr<Detour> dt_;
    std::vector<NavMeshAgent*> agents_;        // enabled agents, in order of enabling
    std::vector<NavMeshObstacle*> obstacles_;  // enabled obstacles, in order of enabling
    bool fullWarned_ = false;
};

}  // namespace engine

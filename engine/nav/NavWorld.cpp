/*
 * Turns convex polygons into a one-tile Detour mesh and runs a Detour crowd on it, in which
 * walkers and obstacles both take slots. Components register through Add before or after Build;
 * the lists outlive the mesh, and Build places whatever they hold. Step first brings the crowd in
 * line with the nodes, then updates it, puts obstacles back and copies the results to the walkers'
 * nodes. A slot of -1 means outside the crowd, and code that hands a slot to Detour relies on it
 * being 0 or more.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kCell = 0.05f;    // quantum of the mesh's corners; corners nearer than this merge
constexpr float kArrive = 0.05f;  // an agent with no stopping distance stands once this near
constexpr unsigned short kNoIndex = 0xffff;

// Twice the signed area of the triangle o, a, b in x-z, height ignored. Its sign tells the winding
// and a value near 0 means the corners lie on a line: (0,0), (1,0), (0,1) gives 1.
float Cross2(const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

float XZDistance(const float* a, const glm::vec3& b) { return std::hypot(a[0] - b.x, a[2] - b.z); }
}  // namespace

// Owns the three Detour objects. They start null and Detour's free functions accept null, so Build
// can drop a half-made one at any failure.
struct NavWorld::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    glm::vec3 lo{0.0f}, hi{0.0f};  // the mesh's bounds
    // A search box round `p` that reaches the whole mesh, and no further: the query visits every
    // tile cell the box covers, so a box much larger than the mesh costs for nothing.
    void Extents(const float* p, float* out) const {
        // With bounds 0 to 10 and p at 3 the half size is max(3, 7) + 1 = 8, so the box runs from
        // -5 to 11.
        for (int i = 0; i < 3; ++i) out[i] = std::max(std::abs(p[i] - lo[i]), std::abs(p[i] - hi[i])) + 1.0f;
    }
    ~Detour() {
        // The crowd and the query point into the mesh, so the mesh goes last.
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavWorld& NavWorld::Instance() {
    // Never destroyed: components may leave the crowd while the program's statics go away.
    static NavWorld* world = new NavWorld();
    return *world;
}

void NavWorld::StepFrame(float dt) { Instance().Step(dt); }

NavWorld::NavWorld() = default;
NavWorld::~NavWorld() = default;

bool NavWorld::HasMesh() const { return dt_ != nullptr; }

// Components stay listed and lose just their slots, which die with the crowd. Goals survive as
// well: with requested_ lowered, the first step on a new mesh asks for the path again.
void NavWorld::Clear() {
    for (NavMeshAgent* a : agents_) {
        a->slot_ = -1;
        a->requested_ = false;
    }
    for (NavMeshObstacle* o : obstacles_) o->slot_ = -1;
    dt_.reset();
    fullWarned_ = false;
}

std::vector<NavPolygon> NavWorld::CollectSurfaces(const Node& root) {
    std::vector<NavSurface*> surfaces;
    root.GetComponentsInChildren(surfaces, false);
    std::vector<NavPolygon> polygons;
    for (NavSurface* s : surfaces) {
        if (!s->Enabled()) continue;
        NavPolygon poly;
        poly.source = s->GetNode()->PathFromRoot();
        // Corners go through the node's transform here, so the polygons, and the mesh made of
        // them, are in world space.
        for (const glm::vec2& p : s->points) poly.points.push_back(s->GetNode()->TransformPoint({p.x, 0.0f, p.y}));
        polygons.push_back(std::move(poly));
    }
    return polygons;
}

bool NavWorld::BuildFromSurfaces(const Node& root, std::string* error) { return Build(CollectSurfaces(root), error); }

bool NavWorld::Build(const std::vector<NavPolygon>& input, std::string* error) {
    // The old mesh goes before the input is checked, so a failed build leaves the world without a
    // mesh.
    Clear();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (input.empty()) return fail("no walkable surface");
    // Detour wants every polygon wound the same way: clockwise seen from above (+y).
    std::vector<std::vector<glm::vec3>> polys;
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const NavPolygon& in : input) {
        const size_t n = in.points.size();
        if (n < 3 || n > static_cast<size_t>(DT_VERTS_PER_POLYGON))
            return fail(in.source + ": a walkable surface needs 3 to 6 corners, not " + std::to_string(n));
        std::vector<glm::vec3> pts = in.points;
        float sign = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            // The turn at each corner in order. The first clear turn sets the sign, and a later
            // one the other way is a dent; corners on a straight line are skipped.
            float c = Cross2(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
            if (std::abs(c) < 1e-6f) continue;
            if (sign == 0.0f) sign = c;
            if ((c > 0.0f) != (sign > 0.0f)) return fail(in.source + ": the walkable surface is not convex");
        }
        if (sign == 0.0f) return fail(in.source + ": the walkable surface has no area");
        if (sign > 0.0f) std::reverse(pts.begin(), pts.end());
        for (const glm::vec3& p : pts) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        polys.push_back(std::move(pts));
    }
    // A margin of one unit gives even flat ground a box with height, and puts the lowest corner at
    // cell 20 (1 / 0.05).
    lo -= glm::vec3(1.0f);
    hi += glm::vec3(1.0f);
    // Corners are stored as 16-bit cell numbers, so a side, margins included, may measure up to
    // 65000 * 0.05 = 3250 units.
    if ((hi.x - lo.x) / kCell > 65000.0f || (hi.z - lo.z) / kCell > 65000.0f || (hi.y - lo.y) / kCell > 65000.0f)
        return fail("the walkable area is too large for one navigation tile");

    // Shared corners become one vertex, so shared edges can be found by their two vertex indices.
    std::map<std::tuple<int, int, int>, unsigned short> vertexIndex;
    std::vector<unsigned short> verts;
    // One row per polygon: the first half holds vertex indices, the second half the neighbour
    // across each edge. kNoIndex marks unused corners and edges with nothing beyond.
    std::vector<unsigned short> polyData(polys.size() * 2 * DT_VERTS_PER_POLYGON, kNoIndex);
    for (size_t p = 0; p < polys.size(); ++p) {
        for (size_t i = 0; i < polys[p].size(); ++i) {
            // Corners merge when they round to the same cell on all three axes. With lo.x at -1, x
            // values 2.49 and 2.51 come to 69.8 and 70.2, both cell 70.
            const glm::vec3 q = glm::round((polys[p][i] - lo) / kCell);
            auto key = std::make_tuple(int(q.x), int(q.y), int(q.z));
            // emplace leaves a known key alone, so the index offered here counts just for a new
            // vertex.
            auto [it, fresh] = vertexIndex.emplace(key, static_cast<unsigned short>(verts.size() / 3));
            if (fresh) {
                verts.push_back(static_cast<unsigned short>(q.x));
                verts.push_back(static_cast<unsigned short>(q.y));
                verts.push_back(static_cast<unsigned short>(q.z));
            }
            polyData[p * 2 * DT_VERTS_PER_POLYGON + i] = it->second;
        }
    }
    // Neighbours: the same edge walked the other way round by another polygon.
    std::map<std::pair<unsigned short, unsigned short>, unsigned short> edgeOwner;
    for (size_t p = 0; p < polys.size(); ++p) {
        const unsigned short* v = &polyData[p * 2 * DT_VERTS_PER_POLYGON];
        const size_t n = polys[p].size();
        // The common winding makes this work: an edge that one polygon walks as (4, 7) is walked
        // by its neighbour as (7, 4).
        for (size_t i = 0; i < n; ++i) edgeOwner[{v[i], v[(i + 1) % n]}] = static_cast<unsigned short>(p);
    }
    for (size_t p = 0; p < polys.size(); ++p) {
        unsigned short* v = &polyData[p * 2 * DT_VERTS_PER_POLYGON];
        const size_t n = polys[p].size();
        for (size_t i = 0; i < n; ++i) {
            // Both end vertices must match, so polygons that touch along part of an edge are not
            // linked. The test against p keeps a polygon from becoming its own neighbour.
            auto it = edgeOwner.find({v[(i + 1) % n], v[i]});
            if (it != edgeOwner.end() && it->second != p) v[DT_VERTS_PER_POLYGON + i] = it->second;
        }
    }
    // The default query filter passes polygons with at least one flag bit set; with 0 here no
    // query would find them.
    std::vector<unsigned short> flags(polys.size(), 1);
    std::vector<unsigned char> areas(polys.size(), 0);

    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = static_cast<int>(verts.size() / 3);
    params.polys = polyData.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = static_cast<int>(polys.size());
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = 2.0f;
    params.walkableRadius = 0.0f;
    params.walkableClimb = 0.5f;
    params.bmin[0] = lo.x, params.bmin[1] = lo.y, params.bmin[2] = lo.z;
    params.bmax[0] = hi.x, params.bmax[1] = hi.y, params.bmax[2] = hi.z;
    params.cs = kCell;
    params.ch = kCell;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("the navigation mesh could not be made");

    auto world = std::make_unique<Detour>();
    world->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; before that it has to be
    // freed here.
    if (!world->mesh || dtStatusFailed(world->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("the navigation mesh could not be made");
    }
    world->query = dtAllocNavMeshQuery();
    world->crowd = dtAllocCrowd();
    // 2048 is the size of the query's search node pool, and 2.0 the largest agent radius the crowd
    // is set up for.
    if (!world->query || dtStatusFailed(world->query->init(world->mesh, 2048)) || !world->crowd ||
        !world->crowd->init(kMaxCrowd, 2.0f, world->mesh))
        return fail("the navigation crowd could not be made");
    // Placing components below searches with these bounds, so they must be set first.
    world->lo = lo;
    world->hi = hi;
    // Three refinement steps of the velocity search instead of Detour's five: walkers on a
    // straight road steer the same, for half the work (the search is most of a battle frame).
    dtObstacleAvoidanceParams avoidance = *world->crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDepth = 3;
    // Profile 0 is the one AgentParams selects.
    world->crowd->setObstacleAvoidanceParams(0, &avoidance);

    // The world is published once complete, and has to be before Place, which does nothing without
    // it. Obstacles go first and so get their slots before the walkers when room is short.
    dt_ = std::move(world);
    for (NavMeshObstacle* o : obstacles_) Place(o);
    for (NavMeshAgent* a : agents_) Place(a);
    return true;
}

bool NavWorld::NearestPoint(const glm::vec3& p, glm::vec3& out) const {
    if (!dt_) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    const float centre[3] = {p.x, p.y, p.z};
    float extents[3];
    dt_->Extents(centre, extents);
    // Detour reports success with a zero reference when it finds no polygon, so both are tested.
    // On failure out is left as it was.
    if (dtStatusFailed(dt_->query->findNearestPoly(centre, extents, &dt_->filter, &ref, nearest)) || !ref) return false;
    out = {nearest[0], nearest[1], nearest[2]};
    return true;
}

// Compares x and z alone, so a point high above the surface still counts as walkable.
bool NavWorld::IsWalkable(const glm::vec3& p, float tolerance) const {
    glm::vec3 nearest;
    if (!NearestPoint(p, nearest)) return false;
    return std::hypot(nearest.x - p.x, nearest.z - p.z) <= tolerance;
}

int NavWorld::CrowdCount() const {
    int n = 0;
    for (NavMeshAgent* a : agents_) n += a->slot_ >= 0;
    for (NavMeshObstacle* o : obstacles_) n += o->slot_ >= 0;
    return n;
}

namespace {
// The ranges grow with the body: radius 0.5 looks for neighbours within 6 units and shortens its
// path within 15. Below a radius of about 0.33 the neighbour range stays at 4.
dtCrowdAgentParams AgentParams(const NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = a.radius;
    p.height = a.height;
    p.maxAcceleration = a.acceleration;
    p.maxSpeed = a.speed;
    p.collisionQueryRange = std::max(a.radius * 12.0f, 4.0f);
    p.pathOptimizationRange = a.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

dtCrowdAgentParams ObstacleParams(const NavMeshObstacle& o) {
    dtCrowdAgentParams p{};
    p.radius = o.radius;
    p.height = o.height;
    p.collisionQueryRange = o.radius * 4.0f;
    p.pathOptimizationRange = o.radius * 4.0f;
    return p;  // no speed, no steering: it only has to be seen
}

// A node's own walking agent, if it is in the crowd: its obstacle then stands aside.
bool WalksItself(const NavMeshObstacle& o) {
    NavMeshAgent* a = o.GetNode() ? o.GetNode()->GetComponent<NavMeshAgent>() : nullptr;
    // The slot decides, not the mere presence of the component: a disabled agent leaves the
    // obstacle of its node standing.
    return a && a->IsOnNavMesh();
}
}  // namespace

// Adding twice is harmless: the list holds an agent once and Place skips one that has a slot.
// Before a mesh exists the agent just waits in the list.
void NavWorld::Add(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
    Place(agent);
}

// Works for an agent that was removed before or had no slot, as happens when the destructor
// follows OnDisable.
void NavWorld::Remove(NavMeshAgent* agent) {
    if (dt_ && agent->slot_ >= 0) dt_->crowd->removeAgent(agent->slot_);
    agent->slot_ = -1;
    agent->requested_ = false;
    agent->velocity_ = glm::vec3(0.0f);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

void NavWorld::Add(NavMeshObstacle* obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), obstacle) == obstacles_.end()) obstacles_.push_back(obstacle);
    Place(obstacle);
}

void NavWorld::Remove(NavMeshObstacle* obstacle) {
    if (dt_ && obstacle->slot_ >= 0) dt_->crowd->removeAgent(obstacle->slot_);
    obstacle->slot_ = -1;
    obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), obstacle), obstacles_.end());
}

// Finds the nearest mesh point below the node's offset, takes a crowd slot there and moves the
// node onto it. If there is no mesh point or no room the slot stays -1, and Step passes the agent
// by.
void NavWorld::Place(NavMeshAgent* agent) {
    if (!dt_ || agent->slot_ >= 0 || !agent->GetNode()) return;
    Node* node = agent->GetNode();
    glm::vec3 onMesh;
    if (!NearestPoint(node->Position() - glm::vec3(0.0f, agent->baseOffset, 0.0f), onMesh)) return;
    const dtCrowdAgentParams params = AgentParams(*agent);
    const float pos[3] = {onMesh.x, onMesh.y, onMesh.z};
    agent->slot_ = dt_->crowd->addAgent(pos, &params);
    if (agent->slot_ < 0) {
        // One warning per mesh is enough; Clear arms it again.
        if (!fullWarned_)
            Log::Warning("navigation: the crowd is full (" + std::to_string(kMaxCrowd) + "), " + node->Name() +
                         " cannot walk");
        fullWarned_ = true;
        return;
    }
    // placed_ is kept without the base offset, as StepAgentBefore compares it with a position that
    // has the offset taken off.
    node->SetPosition(onMesh + glm::vec3(0.0f, agent->baseOffset, 0.0f));
    agent->placed_ = onMesh;
    agent->requested_ = false;
    agent->arrived_ = false;
}

// Unlike a walker's, the obstacle's node is not moved; anchor_ alone holds the point on the mesh.
void NavWorld::Place(NavMeshObstacle* obstacle) {
    if (!dt_ || obstacle->slot_ >= 0 || !obstacle->GetNode() || WalksItself(*obstacle)) return;
    glm::vec3 onMesh;
    if (!NearestPoint(obstacle->GetNode()->Position(), onMesh)) return;
    const dtCrowdAgentParams params = ObstacleParams(*obstacle);
    const float pos[3] = {onMesh.x, onMesh.y, onMesh.z};
    obstacle->slot_ = dt_->crowd->addAgent(pos, &params);
    if (obstacle->slot_ < 0) {
        if (!fullWarned_) Log::Warning("navigation: the crowd is full (" + std::to_string(kMaxCrowd) + ")");
        fullWarned_ = true;
        return;
    }
    obstacle->anchor_ = onMesh;
}

void NavWorld::RequestMove(NavMeshAgent* agent) {
    dtPolyRef ref = 0;
    float nearest[3];
    const float target[3] = {agent->destination_.x, agent->destination_.y, agent->destination_.z};
    float extents[3];
    dt_->Extents(target, extents);
    // The crowd wants the polygon as well as the point, hence a second search for a goal that is
    // already on the mesh. If it fails, requested_ stays false and the next step tries again.
    if (dtStatusFailed(dt_->query->findNearestPoly(target, extents, &dt_->filter, &ref, nearest)) || !ref) return;
    agent->requested_ = dt_->crowd->requestMoveTarget(agent->slot_, ref, nearest);
}

void NavWorld::StopMove(NavMeshAgent* agent) {
    dt_->crowd->resetMoveTarget(agent->slot_);
    dtCrowdAgent* ag = dt_->crowd->getEditableAgent(agent->slot_);
    // Dropping the target would still let the walker brake over several frames; clearing its
    // actual, desired and adjusted velocity stops it at once.
    for (int i = 0; i < 3; ++i) ag->vel[i] = ag->dvel[i] = ag->nvel[i] = 0.0f;
    agent->requested_ = false;
    agent->velocity_ = glm::vec3(0.0f);
}

// Distance still to walk: along the crowd's corner path where it has one, else straight.
static float Remaining(const dtCrowdAgent* ag, const glm::vec3& destination) {
    // No corners yet, as right after a request.
    if (ag->ncorners == 0) return XZDistance(ag->npos, destination);
    float sum = 0.0f;
    const float* from = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
        const float* c = &ag->cornerVerts[i * 3];
        sum += std::hypot(c[0] - from[0], c[2] - from[2]);
        from = c;
    }
    // The crowd keeps just the next few corners. From (0,0) by way of (3,0) to (3,4) is 3 + 4 = 7;
    // if the last corner is not the path's end, the straight line onward is added.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) sum += XZDistance(from, destination);
    return sum;
}

// Readies an agent that has a slot for the crowd update: catches outside moves, passes on its
// tuning values and starts or stops its walk.
void NavWorld::StepAgentBefore(NavMeshAgent* agent) {
    Node* node = agent->GetNode();
    // Moved by someone else since the last step (a tween, a teleport): it starts again from there.
    const glm::vec3 standing = node->Position() - glm::vec3(0.0f, agent->baseOffset, 0.0f);
    // Height is left out, so lifting the node does not count as a move. Joining anew discards the
    // old path, and Place lowers requested_, so the goal is asked for again below.
    if (std::hypot(standing.x - agent->placed_.x, standing.z - agent->placed_.z) > 1e-3f) {
        dt_->crowd->removeAgent(agent->slot_);
        agent->slot_ = -1;
        Place(agent);
        if (agent->slot_ < 0) return;
    }
    const dtCrowdAgentParams params = AgentParams(*agent);
    // Sent every step, so a speed or radius changed by game code takes hold in the coming update.
    dt_->crowd->updateAgentParameters(agent->slot_, &params);
    if (!agent->hasDestination_) return;
    const dtCrowdAgent* ag = dt_->crowd->getAgent(agent->slot_);
    const float stop = std::max(agent->stoppingDistance, kArrive);
    // Arriving and leaving use different limits, which prevents flicker: with no stopping distance
    // and radius 0.5 the agent stands within 0.05 and walks again beyond 0.5 + 0.25 = 0.75.
    agent->remaining_ = XZDistance(ag->npos, agent->destination_);
    // Once standing it stays so until pushed well away (a stall at the road's edge stops short).
    if (agent->remaining_ <= stop)
        agent->arrived_ = true;
    else if (agent->arrived_ && agent->remaining_ > std::max(stop, agent->radius) + 0.25f)
        agent->arrived_ = false;
    if (agent->arrived_) {
        if (agent->requested_) StopMove(agent);
    } else if (!agent->requested_) {
        RequestMove(agent);
    }
}

void NavWorld::StepAgentAfter(NavMeshAgent* agent, float dt) {
    Node* node = agent->GetNode();
    const dtCrowdAgent* ag = dt_->crowd->getAgent(agent->slot_);
    const glm::vec3 pos(ag->npos[0], ag->npos[1], ag->npos[2]);
    node->SetPosition(pos + glm::vec3(0.0f, agent->baseOffset, 0.0f));
    // How fast it really went: against the road's edge the crowd's velocity stays up while the
    // walker does not move.
    const float speed = std::hypot(pos.x - agent->placed_.x, pos.z - agent->placed_.z) / dt;
    // Matches the node position just set, so the next step sees a difference only if something
    // else moved the node.
    agent->placed_ = pos;
    agent->velocity_ = {ag->vel[0], ag->vel[1], ag->vel[2]};
    if (agent->hasDestination_) {
        agent->remaining_ =
            agent->requested_ ? Remaining(ag, agent->destination_) : XZDistance(ag->npos, agent->destination_);
        // Standing when near enough, or when held within its own radius of a goal on the road's
        // edge (the crowd keeps a walker's body off the edge, so it cannot reach the line itself).
        const bool stalled = agent->remaining_ <= agent->radius && speed < 0.1f * agent->speed;
        if (agent->requested_ && (agent->remaining_ <= std::max(agent->stoppingDistance, kArrive) || stalled)) {
            StopMove(agent);
            agent->arrived_ = true;
        }
    }
    const float flat = std::hypot(agent->velocity_.x, agent->velocity_.z);
    // Near zero velocity has no useful direction. StopMove clears it, so a walker that has arrived
    // keeps its facing.
    if (agent->updateRotation && flat > 0.05f) {
        const glm::vec3 f = node->Forward();
        const float yaw = std::atan2(f.x, f.z);
        const float want = std::atan2(agent->velocity_.x, agent->velocity_.z);
        // Brings the difference into half a turn either way, so the short way round is taken: from
        // 170 to -170 degrees is +20, not -340.
        float turn = std::remainder(want - yaw, 2.0f * glm::pi<float>());
        // At 120 degrees per second a frame of 0.02 s allows 2.4 degrees.
        const float most = glm::radians(agent->angularSpeed) * dt;
        turn = std::clamp(turn, -most, most);
        // The rotation is rebuilt from yaw alone, so a tilt of the node is lost.
        node->SetRotation(glm::angleAxis(yaw + turn, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

// The negated test also turns away NaN. With a dt of 0 nothing moves, and the division by dt in
// StepAgentAfter is not reached.
void NavWorld::Step(float dt) {
    if (!dt_ || !(dt > 0.0f)) return;
    for (NavMeshObstacle* o : obstacles_) {
        // An obstacle leaves the crowd while its own node walks and returns when that agent loses
        // its slot. Settled before the agents step, so walkers do not steer round themselves.
        const bool aside = WalksItself(*o);
        if (aside && o->slot_ >= 0) {
            dt_->crowd->removeAgent(o->slot_);
            o->slot_ = -1;
        } else if (!aside && o->slot_ < 0) {
            Place(o);
        }
        if (o->slot_ < 0) continue;
        const glm::vec3 at = o->GetNode()->Position();
        // An obstacle whose node has moved joins again at the new place, which also renews its
        // anchor.
        if (std::hypot(at.x - o->anchor_.x, at.z - o->anchor_.z) > 1e-3f) {
            dt_->crowd->removeAgent(o->slot_);
            o->slot_ = -1;
            Place(o);
        }
    }
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0) StepAgentBefore(a);
    // Agents are prepared before this single update, because it moves the whole crowd together.
    dt_->crowd->update(dt, nullptr);
    // Standing obstacles do not yield: the crowd's push-apart moved them, put them back.
    for (NavMeshObstacle* o : obstacles_) {
        if (o->slot_ < 0) continue;
        dtCrowdAgent* ag = dt_->crowd->getEditableAgent(o->slot_);
        ag->npos[0] = o->anchor_.x, ag->npos[1] = o->anchor_.y, ag->npos[2] = o->anchor_.z;
        // Left-over velocity would make neighbours steer as if the obstacle were moving.
        for (int i = 0; i < 3; ++i) ag->vel[i] = ag->dvel[i] = ag->nvel[i] = 0.0f;
    }
    // Slots are tested again, since StepAgentBefore can lose one when it places an agent anew.
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0) StepAgentAfter(a, dt);
}

}  // namespace engine

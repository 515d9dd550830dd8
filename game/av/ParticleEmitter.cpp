/*
 * Awake builds a fixed pool of hidden child nodes, OnEnable retires the particles and restarts the
 * clock, and Update fires the burst and the rate through Emit before moving live particles through
 * Advance. Emit reuses dead slots, so whatever exceeds the free ones is dropped. Positions are
 * kept in the emitter's space, or in world space and converted back to local each frame. If
 * simulation is off at Awake the pool stays empty and Update returns at once.
 */
#include "game/av/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace game {
namespace {

constexpr int kMaxPool = 256;

// A function-local static is initialized on first use, so the flag is ready even if it is set
// during static initialization.
bool& SimulationFlag() {
    static bool enabled = true;
    return enabled;
}

// Marked noreturn so that the readers below can end on it without returning a value.
[[noreturn]] void Bad(const std::string& what) { throw nlohmann::json::other_error::create(501, what, nullptr); }

float ReadFloat(const nlohmann::json& p, const char* key, float fallback) {
    auto it = p.find(key);
    if (it == p.end()) return fallback;
    if (!it->is_number()) Bad(std::string("\"") + key + "\" is not a number");
    return it->get<float>();
}

// A number (both ends the same) or [min, max].
glm::vec2 ReadRange(const nlohmann::json& p, const char* key, glm::vec2 fallback) {
    auto it = p.find(key);
    if (it == p.end()) return fallback;
    if (it->is_number()) return glm::vec2(it->get<float>());
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    Bad(std::string("\"") + key + "\" is not a number or [min, max]");
}

glm::vec3 ReadVec3(const nlohmann::json& p, const char* key, glm::vec3 fallback) {
    auto it = p.find(key);
    if (it == p.end()) return fallback;
    if (it->is_number()) return glm::vec3(it->get<float>());
    if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() && (*it)[2].is_number())
        return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    Bad(std::string("\"") + key + "\" is not three numbers");
}

glm::vec4 ReadColor(const nlohmann::json& p, const char* key, glm::vec4 fallback) {
    auto it = p.find(key);
    if (it == p.end()) return fallback;
    glm::vec4 c;
    if (!engine::ParseColor(*it, c)) Bad(std::string("\"") + key + "\" is not a colour: " + it->dump());
    return c;
}

// Any unit vector at right angles to `v`.
glm::vec3 Perpendicular(const glm::vec3& v) {
    // A reference axis nearly parallel to `v` would give a cross product close to zero, so y takes
    // over when `v` leans strongly along x.
    glm::vec3 other = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}

}  // namespace

void ParticleEmitter::SetSimulationEnabled(bool enabled) { SimulationFlag() = enabled; }
bool ParticleEmitter::SimulationEnabled() { return SimulationFlag(); }

engine::Random& ParticleEmitter::EffectsRandom() {
    // The fixed seed makes the sequence of draws start the same in every run.
    static engine::Random random(0x5eed);
    return random;
}

void ParticleEmitter::ReadProperties(const nlohmann::json& p) {
    if (auto it = p.find("mesh"); it != p.end())
        if (!it->is_string() || !engine::PrimitiveFromName(it->get<std::string>(), mesh))
            Bad("unknown mesh " + it->dump());
    lit = p.value("lit", lit);
    // Read as a float and truncated, so 12.7 becomes 12; negative values become 0.
    burst = std::max(0, static_cast<int>(ReadFloat(p, "burst", static_cast<float>(burst))));
    rate = std::max(0.0f, ReadFloat(p, "rate", rate));
    delay = std::max(0.0f, ReadFloat(p, "delay", delay));
    duration = std::max(0.0f, ReadFloat(p, "duration", duration));
    maxParticles =
        std::clamp(static_cast<int>(ReadFloat(p, "maxParticles", static_cast<float>(maxParticles))), 0, kMaxPool);
    life = ReadRange(p, "life", life);
    // Advance divides the age by the life, so zero must not get through.
    if (life.x <= 0.0f || life.y < life.x) Bad("\"life\" must be seconds above 0, the smaller first");
    speed = ReadRange(p, "speed", speed);
    direction = ReadVec3(p, "direction", direction);
    // RandomDirection normalizes this vector, which would give NaN for a zero length.
    if (glm::length(direction) < 1e-6f) Bad("\"direction\" must not be zero");
    spread = std::clamp(ReadFloat(p, "spread", spread), 0.0f, 180.0f);
    onEdge = p.value("onEdge", onEdge);
    gravity = ReadFloat(p, "gravity", gravity);
    drag = std::max(0.0f, ReadFloat(p, "drag", drag));
    size = ReadRange(p, "size", size);
    shape = ReadVec3(p, "shape", shape);
    colorStart = ReadColor(p, "colorStart", colorStart);
    colorEnd = ReadColor(p, "colorEnd", colorEnd);
    radius = std::max(0.0f, ReadFloat(p, "radius", radius));
    worldSpace = p.value("worldSpace", worldSpace);
    spin = ReadFloat(p, "spin", spin);
}

void ParticleEmitter::Awake() {
    // An emitter that wakes while simulation is off keeps an empty pool, even if simulation is
    // turned on later.
    if (!SimulationEnabled()) return;
    int pool = maxParticles;
    // Room for the burst plus the particles the rate can keep alive at the longest life: burst 12,
    // rate 10 and life up to 0.8 give 12 + 8 + 1 = 21.
    if (pool <= 0) pool = burst + static_cast<int>(std::ceil(rate * life.y)) + 1;
    pool = std::clamp(pool, 1, kMaxPool);
    engine::Node* node = GetNode();
    particles_.resize(static_cast<size_t>(pool));
    for (Particle& p : particles_) {
        auto child = std::make_unique<engine::Node>("Particle");
        child->SetActive(false);
        child->SetLayer(node->Layer());
        auto* part = child->AddComponent<engine::MeshPart>();
        part->mesh = mesh;
        part->lit = lit;
        part->castsShadow = false;
        part->color = colorStart;
        p.part = part;
        // The emitter's node takes ownership of the child; the pool keeps a weak handle. The raw
        // `part` pointer depends on that node, so Advance resolves the handle before using it.
        p.node = engine::Weak<engine::Node>(node->AdoptChild(std::move(child)));
    }
}

void ParticleEmitter::OnEnable() {
    // Enabling the emitter again replays the delay and the burst from the start.
    clock_ = 0.0f;
    pending_ = 0.0f;
    burstDone_ = false;
    for (Particle& p : particles_) {
        p.alive = false;
        if (engine::Node* n = p.node.Get()) n->SetActive(false);
    }
}

int ParticleEmitter::AliveCount() const {
    return static_cast<int>(
        std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

glm::vec3 ParticleEmitter::RandomDirection(bool edge) {
    engine::Random& r = EffectsRandom();
    const glm::vec3 axis = glm::normalize(direction);
    const float cosMax = std::cos(glm::radians(spread));
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding them at the axis. Spread 180 gives cosines from -1 to 1, the full sphere; spread 90
    // on the edge gives 0, a flat ring.
    const float cosTheta = edge ? cosMax : r.Range(cosMax, 1.0f);
    // Rounding can take the difference just below zero, where the square root would be NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = r.Range(0.0f, glm::two_pi<float>());
    const glm::vec3 u = Perpendicular(axis);
    const glm::vec3 v = glm::cross(axis, u);
    return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

void ParticleEmitter::Emit(int count) {
    engine::Random& r = EffectsRandom();
    const glm::mat4 world = worldSpace ? GetNode()->WorldMatrix() : glm::mat4(1.0f);
    for (Particle& p : particles_) {
        if (count <= 0) break;
        if (p.alive) continue;
        engine::Node* n = p.node.Get();
        if (!n) continue;
        --count;
        glm::vec3 start(0.0f);
        // The cube root evens out the density by volume: a draw of 0.125 lands at half the radius,
        // which encloses an eighth of the ball. The direction comes from the same cone as
        // `spread`.
        if (radius > 0.0f) start = RandomDirection(false) * radius * std::cbrt(r.Value());
        glm::vec3 velocity = RandomDirection(onEdge) * r.Range(speed.x, speed.y);
        if (worldSpace) {
            start = glm::vec3(world * glm::vec4(start, 1.0f));
            // The 3x3 part drops the translation: a velocity is turned and scaled by the emitter
            // but not moved.
            velocity = glm::mat3(world) * velocity;
        }
        p.position = start;
        p.velocity = velocity;
        p.age = 0.0f;
        p.life = r.Range(life.x, life.y);
        if (spin != 0.0f) p.spinAxis = glm::normalize(RandomDirection(false) + glm::vec3(0.01f, 0.02f, 0.03f));
        p.alive = true;
        n->SetActive(true);
    }
}

void ParticleEmitter::Advance(Particle& p, float dt, const glm::mat4& worldToLocal) {
    engine::Node* n = p.node.Get();
    p.age += dt;
    // A particle whose node was destroyed elsewhere ends here too, which frees its slot; Emit then
    // passes over it.
    if (!n || p.age >= p.life) {
        p.alive = false;
        if (n) n->SetActive(false);
        return;
    }
    p.velocity.y -= gravity * dt;
    // The floor at zero makes strong drag stop a particle instead of throwing it backwards: drag
    // 20 at a step of 0.1 would give a factor of -1.
    if (drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - drag * dt);
    p.position += p.velocity * dt;
    const float f = p.age / p.life;
    // The nodes are children of the emitter, so a world position is converted back each frame to
    // cancel the emitter's own movement.
    n->SetLocalPosition(worldSpace ? glm::vec3(worldToLocal * glm::vec4(p.position, 1.0f)) : p.position);
    n->SetLocalScale(shape * (size.x + (size.y - size.x) * f));
    if (spin != 0.0f) n->SetLocalRotation(glm::angleAxis(glm::radians(spin * p.age), p.spinAxis));
    p.part->color = colorStart + (colorEnd - colorStart) * f;
}

void ParticleEmitter::Update() {
    if (particles_.empty()) return;
    const float dt = engine::Time::DeltaTime();
    if (dt <= 0.0f) return;  // a paused game holds its effects still
    clock_ += dt;
    if (!burstDone_ && clock_ >= delay) {
        burstDone_ = true;
        Emit(burst);
    }
    if (rate > 0.0f && clock_ > delay && (duration <= 0.0f || clock_ - delay <= duration)) {
        // Fractions carry over between frames: rate 10 at steps of 0.016 adds 0.16 a frame, so the
        // seventh reaches 1.12, emits one and keeps 0.12.
        pending_ += rate * dt;
        const int due = static_cast<int>(pending_);
        pending_ -= static_cast<float>(due);
        Emit(due);
    }
    const glm::mat4 worldToLocal = worldSpace ? glm::inverse(GetNode()->WorldMatrix()) : glm::mat4(1.0f);
    // Runs after Emit, which merely activates the nodes: new particles get their place, scale and
    // colour here in the same frame. The other way round, a reused node would show for a frame
    // where its last particle ended.
    for (Particle& p : particles_)
        if (p.alive) Advance(p, dt, worldToLocal);
}

}  // namespace game

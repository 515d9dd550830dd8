#pragma once
// A small particle system for effects: it makes its particles once (child nodes with a mesh part)
// and moves, grows or shrinks and recolours them over their life. A burst fires when the node is
// enabled; a rate keeps emitting (trails). Merge bursts, hit sparks, role and weapon trails are
// built from these on effect templates. Set it up before its node enters the scene (as a
// template does): the particle pool is made when the node wakes.
//   { "type": "ParticleEmitter", "mesh": "sphere", "burst": 12, "rate": 0, "life": [0.4, 0.8],
//     "speed": [1, 3], "direction": [0, 1, 0], "spread": 180, "gravity": 0, "drag": 0,
//     "size": [0.2, 0.0], "shape": [1, 1, 1], "colorStart": "#fff8c0ff", "colorEnd": "#ff800000",
//     "radius": 0, "worldSpace": false, "spin": 0, "delay": 0, "duration": 0, "lit": false,
//     "onEdge": false }
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/MeshPart.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class ParticleEmitter : public engine::Component {
public:
    engine::Primitive mesh = engine::Primitive::Sphere;
    bool lit = false;
    int burst = 0;               // particles fired each time the emitter is enabled
    float rate = 0.0f;           // particles per second while enabled
    float delay = 0.0f;          // seconds before the first emission
    float duration = 0.0f;       // seconds the rate runs; 0: for as long as the node is active
    int maxParticles = 0;        // pool size; 0: enough for the burst and the rate
    glm::vec2 life{0.5f, 0.5f};  // seconds, drawn between the two
    glm::vec2 speed{1.0f, 1.0f};
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 180.0f;       // half-angle of the emission cone, degrees (180: every direction)
    bool onEdge = false;         // leave along the cone's rim only (spread 90: a flat ring, a shock wave)
    float gravity = 0.0f;        // downward acceleration, units per second squared
    float drag = 0.0f;           // share of the velocity lost per second
    glm::vec2 size{0.1f, 0.0f};  // uniform scale at birth and at death
    glm::vec3 shape{1.0f};       // per-axis factors of every particle (a flat ring: 1, 0.05, 1)
    glm::vec4 colorStart{1.0f};
    glm::vec4 colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    float radius = 0.0f;      // particles start anywhere within this sphere
    bool worldSpace = false;  // particles stay where they were emitted while the emitter moves on
    float spin = 0.0f;        // degrees per second about a random axis

    void ReadProperties(const nlohmann::json& properties) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    int AliveCount() const;

    // Whether emitters run at all. A run that draws nothing (the headless runner with the null
    // renderer) turns this off: effect objects still come and go, but make no particles.
    static void SetSimulationEnabled(bool enabled);
    static bool SimulationEnabled();
    // The generator the particles draw from, apart from the game's own so that effects never
    // change what a seeded run plays.
    static engine::Random& EffectsRandom();

private:
    struct Particle {
        engine::Weak<engine::Node> node;
        engine::MeshPart* part = nullptr;
        glm::vec3 position{0.0f};  // in the emitter's space, or the world's when worldSpace
        glm::vec3 velocity{0.0f};
        glm::vec3 spinAxis{0.0f, 1.0f, 0.0f};
        float age = 0.0f;
        float life = 1.0f;
        bool alive = false;
    };

    void Emit(int count);
    void Advance(Particle& p, float dt, const glm::mat4& worldToLocal);
    glm::vec3 RandomDirection(bool edge);

    std::vector<Particle> particles_;
    float clock_ = 0.0f;    // seconds since the emitter was enabled
    float pending_ = 0.0f;  // fractional particles owed by the rate
    bool burstDone_ = false;
};

}  // namespace game

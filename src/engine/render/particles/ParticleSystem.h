#pragma once
// Particles: many small quads born from a shape, moving, fading and shrinking over their lives. A system
// plays for `duration` seconds (again and again when looping), emitting at a rate and in bursts; each
// particle lives on after emission stops. Simulated on scaled time in the Animate stage, from its own
// random stream (seeded from the shared generator when it is first enabled), so a run's seed fixes
// every particle.
//
//     ParticleSystem:
//       duration: 0.5
//       looping: false
//       startLifetime: [0.4, 0.7]
//       startSpeed: [3, 5]
//       startSize: [0.08, 0.16]
//       gravityModifier: 1
//       emission: {rateOverTime: 0, bursts: [{time: 0, count: [14, 18]}]}
//       shape: {type: Cone, angle: 35, radius: 0.3}
//       colorOverLifetime: {alphas: [[0, 1], [0.7, 1], [1, 0]]}
//       sizeOverLifetime: [[0, 1], [1, 0.3]]
//       stopAction: Destroy

#include <span>
#include <vector>

#include "engine/render/Draw.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/FloatRange.h"
#include "engine/render/particles/Gradient.h"
#include "engine/render/particles/ParticleShape.h"
#include "engine/time/Random.h"
#include "engine/tween/Curve.h"

namespace Engine {

/// Local: particles move with the object. World: once born they keep to the world.
enum class ParticleSpace { Local, World };
REFLECT_ENUM(ParticleSpace, Local, World)
/// What happens to the object once the system has stopped and its last particle is gone.
enum class ParticleStopAction { None, Disable, Destroy };
REFLECT_ENUM(ParticleStopAction, None, Disable, Destroy)
enum class ParticleSortMode { YoungestInFront, OldestInFront };
REFLECT_ENUM(ParticleSortMode, YoungestInFront, OldestInFront)

struct ParticleBurst {
    float time = 0;         // seconds into each cycle
    FloatRange count = 10;  // particles (rounded)
    void Describe(Fields& fields);
};

struct ParticleEmission {
    float rateOverTime = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    void Describe(Fields& fields);
};

/// Added to each particle's own velocity, over its life (0..1), in the simulation's space.
struct ParticleVelocity {
    glm::vec2 constant{0};  // units a second
    Curve x, y;             // units a second; empty adds nothing
    void Describe(Fields& fields);
    bool Empty() const { return constant == glm::vec2(0) && x.Empty() && y.Empty(); }
    glm::vec2 At(float life) const;
};

struct Particle {
    glm::vec3 position{0};  // in the simulation's space
    glm::vec3 velocity{0};
    float age = 0, lifetime = 1;
    float size = 1;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees a second
    Color color;         // at birth
};

class ParticleSystem : public Renderer {
public:
    float duration = 1;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    bool prewarm = false;  // a looping system starts as if it had already run a whole cycle
    FloatRange startLifetime = 1;
    FloatRange startSpeed = 2;
    FloatRange startSize = 0.2f;
    FloatRange startRotation = 0;  // degrees
    /// The colour particles are born with; code may change it at any time (it applies to new ones).
    Color startColor = Color::White();
    float gravityModifier = 0;  // times the world's gravity
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 200;
    ParticleEmission emission;
    ParticleShape shape;
    Gradient colorOverLifetime;  // times the start colour; empty: unchanged
    Curve sizeOverLifetime;      // times the start size; empty: unchanged
    ParticleVelocity velocityOverLifetime;
    FloatRange rotationOverLifetime = 0;  // degrees a second, drawn for each particle
    Sprite sprite;                        // empty: plain square quads
    ParticleSortMode sortMode = ParticleSortMode::YoungestInFront;
    ParticleStopAction stopAction = ParticleStopAction::None;

    void Describe(Fields& fields) override;

    /// Starts emitting, from the start of a cycle unless it is already playing.
    void Play();
    /// Stops emitting; the particles already out live their lives.
    void Stop();
    /// Removes every particle at once (emission goes on if it was playing).
    void Clear();
    bool IsPlaying() const { return playing; }
    /// Playing, or particles still out.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    std::span<const Particle> Particles() const { return particles; }
    /// Seconds into the current cycle.
    float PlaybackTime() const { return time; }

    /// One step of `seconds`; the runtime calls this each frame.
    void Simulate(float seconds);

    void Collect(DrawList& list, const Camera& camera) override;
    std::pair<glm::vec3, glm::vec3> Bounds() const override;
    void ListSprites(std::vector<const Sprite*>& out) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystems;
    void Advance(float seconds);
    /// Particles that are already `age` seconds old, born where the object is now.
    void Spawn(int count, float age);
    void UpdateBounds();
    void Reserve();

    // Where it sits among the runtime's systems; a copy is not registered.
    struct Index {
        int value = -1;
        Index() = default;
        Index(const Index&) {}
        Index& operator=(const Index&) { return *this; }
        operator int() const { return value; }
        Index& operator=(int v) {
            value = v;
            return *this;
        }
    } registryIndex;

    std::vector<Particle> particles;
    RandomSource random;
    bool playing = false;
    bool played = false;  // has ever emitted, so the stop action may run
    bool stopActed = false;
    float time = 0;
    float rateCarry = 0;  // fractions of a particle left over between frames
    glm::vec3 boundsMin{0}, boundsMax{0};
    std::vector<Vertex> vertices;  // kept between frames: drawing allocates nothing
    std::vector<std::uint16_t> indices;
};

}  // namespace Engine

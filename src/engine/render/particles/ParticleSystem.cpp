/*
 * Simulates and draws one particle system. Simulate passes each step to Advance, which ages and
 * moves the live particles, then walks the emission cycle and calls Spawn for what is due;
 * UpdateBounds measures the result for Bounds. Collect turns the same particle list into quads and
 * hands them over in batches. New particles go on the end of the list and the survivors keep their
 * order, which drawing relies on for its sort. While enabled, the system is registered with
 * ParticleSystems, whose Step calls Simulate.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystems.h"

namespace Engine {

REGISTER_COMPONENT(ParticleSystem, "Engine.ParticleSystem");

namespace {
constexpr float Gravity = -9.81f;                       // the world's, units a second squared
constexpr int MostParticles = 100000;                   // whatever content asks for
// 0x10000 / 4 is 16384 quads, less one is 16383; their 65532 vertices end at index 65531, which
// fits 16 bits.
constexpr std::size_t QuadsPerBatch = 0x10000 / 4 - 1;  // 16-bit indices
constexpr float PrewarmStep = 1.0f / 30;
}  // namespace

void ParticleBurst::Describe(Fields& fields) {
    fields.Optional(FIELD(time));
    fields.Optional(FIELD(count));
}

void ParticleEmission::Describe(Fields& fields) {
    fields.Optional(FIELD(rateOverTime));
    fields.Optional(FIELD(bursts));
}

void ParticleVelocity::Describe(Fields& fields) {
    fields.Optional(FIELD(constant));
    fields.Optional(FIELD(x));
    fields.Optional(FIELD(y));
}

// An empty curve counts as 0 without being evaluated: constant (1, 0) with only y set, and y at 2
// for this life, gives (1, 2).
glm::vec2 ParticleVelocity::At(float life) const {
    return constant + glm::vec2(x.Empty() ? 0 : x.Evaluate(life), y.Empty() ? 0 : y.Evaluate(life));
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional(FIELD(duration));
    fields.Optional(FIELD(looping));
    fields.Optional(FIELD(playOnAwake));
    fields.Optional(FIELD(prewarm));
    fields.Optional(FIELD(startLifetime));
    fields.Optional(FIELD(startSpeed));
    fields.Optional(FIELD(startSize));
    fields.Optional(FIELD(startRotation));
    fields.Optional(FIELD(startColor));
    fields.Optional(FIELD(gravityModifier));
    fields.Optional(FIELD(simulationSpace));
    fields.Optional(FIELD(maxParticles));
    fields.Optional(FIELD(emission));
    fields.Optional(FIELD(shape));
    fields.Optional(FIELD(colorOverLifetime));
    fields.Optional(FIELD(sizeOverLifetime));
    fields.Optional(FIELD(velocityOverLifetime));
    fields.Optional(FIELD(rotationOverLifetime));
    fields.Optional(FIELD(sprite));
    fields.Optional(FIELD(sortMode));
    fields.Optional(FIELD(stopAction));
    fields.Computed("IsPlaying", [this] { return playing; });
    fields.Computed("ParticleCount", [this] { return ParticleCount(); });
}

void ParticleSystem::OnCreate() {
    // One draw from the shared generator: the run's seed decides this system's particles, and the
    // particles themselves never disturb the game's own draws.
    std::uint64_t hi = Random::Shared().NextU32(), lo = Random::Shared().NextU32();
    // hi is drawn before lo; swapping them would change the particles that a given run seed
    // produces.
    random.Seed((hi << 32) | lo);
    Reserve();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    ParticleSystems::Get().Add(*this);
    if (playOnAwake) Play();
}

// played and stopActed keep their values, so a system disabled by its own stop action does not act
// again when re-enabled until Play clears stopActed.
void ParticleSystem::OnDisable() {
    ParticleSystems::Get().Remove(*this);
    particles.clear();
    playing = false;
    Renderer::OnDisable();
}

// Called at creation so that emission up to the cap need not reallocate. A negative maxParticles
// counts as 0.
void ParticleSystem::Reserve() {
    auto want = static_cast<std::size_t>(std::clamp(maxParticles, 0, MostParticles));
    if (particles.capacity() < want) particles.reserve(want);
}

// Restarts the clock and the carried fraction, but particles still out from an earlier run stay.
void ParticleSystem::Play() {
    if (playing) return;
    playing = played = true;
    stopActed = false;
    time = 0;
    rateCarry = 0;
    if (prewarm && looping) {
        // Short fixed steps keep the motion finely integrated. A duration of 0.25 gives 7.5,
        // rounded up to 8 steps; zero or less gives none.
        int steps = static_cast<int>(std::ceil(std::max(duration, 0.0f) / PrewarmStep));
        for (int i = 0; i < steps; ++i) Advance(PrewarmStep);
    }
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::Simulate(float seconds) {
    if (seconds > 0 && IsAlive()) {
        Advance(seconds);
        UpdateBounds();
    }
    // Checked even when seconds is 0, so a system emptied while time stands still can act.
    // stopActed is set before the action, and no member is touched after it, because the action
    // may disable or release this very object.
    if (played && !stopActed && !IsAlive()) {
        stopActed = true;
        if (stopAction == ParticleStopAction::Disable)
            object().SetActive(false);
        else if (stopAction == ParticleStopAction::Destroy)
            Assets::Get().ReleaseInstance(object());
    }
}

// Moves the particles that are out, then emits what this stretch of the cycle brings.
void ParticleSystem::Advance(float seconds) {
    glm::vec3 gravity(0, Gravity * gravityModifier, 0);
    // Gravity points down in the world, so a local simulation needs it in the object's axes. The w
    // of 0 leaves out the object's position.
    if (simulationSpace == ParticleSpace::Local && gravityModifier != 0)
        gravity = glm::vec3(object().WorldToLocal() * glm::vec4(gravity, 0));
    const bool extra = !velocityOverLifetime.Empty();
    // Survivors are compacted in place: out never passes i, so no particle is overwritten before
    // it has been read.
    std::size_t out = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle p = particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * seconds;
        // The velocity over life goes into a copy. Added to p.velocity it would pile up step after
        // step.
        glm::vec3 v = p.velocity;
        if (extra) v += glm::vec3(velocityOverLifetime.At(p.age / p.lifetime), 0);
        p.position += v * seconds;
        p.rotation += p.spin * seconds;
        particles[out++] = p;  // in birth order, so sorting by age costs nothing
    }
    particles.resize(out);

    const float cycle = std::max(duration, 1e-3f);
    float done = 0;
    // Splits the step where a cycle ends. With a cycle of 1, time at 0.9 and a step of 0.25, the
    // first span is 0.1 (endAge 0.15) and the second 0.15 (endAge 0). The guard bounds the work
    // when a long step meets a tiny cycle.
    for (int guard = 0; playing && done < seconds && guard < 1000; ++guard) {
        float span = std::min(seconds - done, cycle - time);
        // Particles born in this stretch are already `age` old at the end of the step.
        float endAge = seconds - done - span;
        // The range includes its start and not its end, so a burst on the border between two spans
        // of a cycle fires once, in the later one.
        for (const ParticleBurst& b : emission.bursts)
            if (b.time >= time && b.time < time + span) {
                int n = static_cast<int>(std::lround(b.count.Sample(random)));
                Spawn(n, endAge + (time + span - b.time));
            }
        // At 10 a second and steps of 0.016 the carry grows by 0.16; the seventh step reaches
        // 1.12, emits one particle and keeps 0.12. Without the carry such a rate would never emit.
        rateCarry += std::max(0.0f, emission.rateOverTime) * span;
        int n = static_cast<int>(rateCarry);
        rateCarry -= static_cast<float>(n);
        // Spreads the births evenly over the span, oldest first: two in a span of 0.1 get ages of
        // 0.05 and 0 on top of endAge, instead of leaving in a clump.
        for (int k = 0; k < n; ++k)
            Spawn(1, endAge + span * static_cast<float>(n - 1 - k) / static_cast<float>(n));
        time += span;
        done += span;
        if (time >= cycle) {
            // The span ended exactly at the cycle's end, so resetting to 0 loses no time; what is
            // left of the step runs in the next pass.
            if (looping) {
                time = 0;
            } else {
                time = cycle;
                playing = false;
            }
        }
    }
}

void ParticleSystem::Spawn(int count, float age) {
    // Room is negative when maxParticles was lowered below the number already out; nothing is then
    // born until enough have died.
    const int room = std::clamp(maxParticles, 0, MostParticles) - static_cast<int>(particles.size());
    count = std::min(count, room);
    if (count <= 0) return;
    const bool world = simulationSpace == ParticleSpace::World;
    const glm::mat4& toWorld = object().LocalToWorld();
    glm::vec3 gravity(0, Gravity * gravityModifier, 0);
    if (!world && gravityModifier != 0) gravity = glm::vec3(object().WorldToLocal() * glm::vec4(gravity, 0));
    for (int i = 0; i < count; ++i) {
        glm::vec3 point, direction;
        // The order of the draws from random, here and below, is part of what a seed fixes. Adding
        // or moving one changes the particles that follow.
        shape.Sample(random, point, direction);
        Particle p;
        // The lower limit keeps age / lifetime from dividing by zero.
        p.lifetime = std::max(1e-3f, startLifetime.Sample(random));
        float speed = startSpeed.Sample(random);
        p.size = startSize.Sample(random);
        p.rotation = startRotation.Sample(random);
        p.spin = rotationOverLifetime.Sample(random);
        p.color = startColor;
        if (world) {
            point = glm::vec3(toWorld * glm::vec4(point, 1));
            // Normalised again so that the object's scale does not change the speed. A scale that
            // flattens the direction to nothing falls back to straight up.
            direction = glm::mat3(toWorld) * direction;
            float len = glm::length(direction);
            direction = len > 0 ? direction / len : glm::vec3(0, 1, 0);
        }
        p.position = point;
        p.velocity = direction * speed;
        if (age > 0) {
            // Born and dead within the same step. Its random draws have been made, but it never
            // joins the list.
            if (age >= p.lifetime) continue;
            p.age = age;
            // Catches up in one go with p + v·t + g·t²/2. From rest, with a gravity of -9.81 and
            // an age of 0.1, that is about 0.049 down.
            p.position += p.velocity * age + gravity * (0.5f * age * age);
            // The velocity halfway through the age stands for the whole stretch: at age 0.2 of a
            // lifetime of 1 it is read at 0.1 and multiplied by 0.2.
            if (!velocityOverLifetime.Empty())
                p.position += glm::vec3(velocityOverLifetime.At(0.5f * age / p.lifetime), 0) * age;
            p.velocity += gravity * age;
            p.rotation += p.spin * age;
        }
        particles.push_back(p);
    }
}

void ParticleSystem::UpdateBounds() {
    if (particles.empty()) {
        boundsMin = boundsMax = glm::vec3(0);
        return;
    }
    // Starting at 1 means a curve that only shrinks still leaves the box at the start size, never
    // too small.
    float grow = 1;
    for (auto& k : sizeOverLifetime.Keys()) grow = std::max(grow, k.value);
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const Particle& p : particles) {
        // 0.71 is just over half the diagonal of a unit square, so the box holds at any rotation.
        // Size 0.2 with a grow of 1.5 reaches 0.213 each way.
        glm::vec3 r(p.size * grow * 0.71f, p.size * grow * 0.71f, 0);  // a turned square's reach
        lo = glm::min(lo, p.position - r);
        hi = glm::max(hi, p.position + r);
    }
    boundsMin = lo;
    boundsMax = hi;
}

std::pair<glm::vec3, glm::vec3> ParticleSystem::Bounds() const {
    if (particles.empty()) {
        glm::vec3 at = object().Position();
        return {at, at};
    }
    if (simulationSpace == ParticleSpace::World) return {boundsMin, boundsMax};
    const glm::mat4& m = object().LocalToWorld();
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks x and the next one y: i = 1 is the corner with the largest x and
        // smallest y. The corners are measured again after the transform because a turned object
        // turns its box.
        glm::vec3 c(i & 1 ? boundsMax.x : boundsMin.x, i & 2 ? boundsMax.y : boundsMin.y, boundsMin.z);
        glm::vec3 w(m * glm::vec4(c, 1));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return {lo, hi};
}

void ParticleSystem::ListSprites(std::vector<const Sprite*>& out) const {
    if (sprite.IsSet()) out.push_back(&sprite);
}

void ParticleSystem::Collect(DrawList& list, const Camera& camera) {
    if (particles.empty()) return;
    const Texture* texture = nullptr;
    glm::vec4 uv(0, 0, 1, 1);
    glm::vec2 extent(1);  // the quad's width and height for a size of 1
    if (sprite.IsSet()) {
        glm::vec2 art = sprite.Size();
        float longest = std::max(art.x, art.y);
        if (longest > 0) {
            // Keeps the art's proportions with the longer side at 1: art of 4 by 2 gives (1, 0.5).
            extent = art / longest;
            float pixels = camera.PixelsPerUnitAt(camera.DistanceTo(boundsMax));
            float largest = startSize.max;
            for (auto& k : sizeOverLifetime.Keys()) largest = std::max(largest, startSize.max * k.value);
            // Asks for the resolution of the largest particle possible, in pixels per unit of art.
            // It comes before the texture check, so a sprite with nothing to show yet has still
            // been requested.
            sprite.Request(pixels * largest / longest);
        }
        texture = sprite.CurrentTexture();
        if (!texture) return;  // not rasterised yet
        uv = sprite.UvRect();
    }
    const bool local = simulationSpace == ParticleSpace::Local;
    const glm::mat4& toWorld = object().LocalToWorld();
    const bool sizes = !sizeOverLifetime.Empty(), colors = !colorOverLifetime.Empty();

    vertices.clear();
    auto add = [&](const Particle& p) {
        float life = p.age / p.lifetime;
        float size = p.size * (sizes ? sizeOverLifetime.Evaluate(life) : 1);
        Color c = colors ? p.color * colorOverLifetime.Evaluate(life) : p.color;
        // Invisible particles add no vertices, so the quads are counted from vertices below, not
        // from particles.
        if (size <= 0 || c.a <= 0) return;
        std::uint32_t packed = c.ToPremultipliedRGBA8();
        glm::vec2 h = extent * (size / 2);
        glm::vec2 ax(h.x, 0), ay(0, h.y);
        if (p.rotation != 0) {
            float r = glm::radians(p.rotation), cs = std::cos(r), sn = std::sin(r);
            ax = {cs * h.x, sn * h.x};
            ay = {-sn * h.y, cs * h.y};
        }
        glm::vec3 centre = p.position;
        auto corner = [&](glm::vec2 offset) {
            glm::vec3 q = centre + glm::vec3(offset, 0);
            return local ? glm::vec3(toWorld * glm::vec4(q, 1)) : q;
        };
        // As sprites map their uv rectangle: lower left, lower right, upper right, upper left.
        vertices.push_back({corner(-ax - ay), {uv.x, uv.y}, packed});
        vertices.push_back({corner(ax - ay), {uv.z, uv.y}, packed});
        vertices.push_back({corner(ax + ay), {uv.z, uv.w}, packed});
        vertices.push_back({corner(-ax + ay), {uv.x, uv.w}, packed});
    };
    // Later quads are drawn over earlier ones, so going from oldest to youngest puts the youngest
    // in front.
    if (sortMode == ParticleSortMode::YoungestInFront)
        for (const Particle& p : particles) add(p);
    else
        for (auto it = particles.rbegin(); it != particles.rend(); ++it) add(*it);

    std::size_t quads = vertices.size() / 4;
    std::size_t batch = std::min(quads, QuadsPerBatch);
    // The index pattern is the same for any batch, so it is built for the list's whole capacity,
    // up to one full batch, and rebuilt only when too short.
    if (indices.size() < batch * 6) {
        indices.clear();
        for (std::size_t q = 0; q < QuadsPerBatch && q < std::max(batch, particles.capacity()); ++q)
            for (int k : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<std::uint16_t>(q * 4 + static_cast<std::size_t>(k)));
    }
    const MaterialProperties* props = properties.Empty() ? nullptr : &properties;
    SortKey key = Key();
    // Each batch's vertices start at its own subspan, so its indices start again at 0. The spans
    // point into vertices and indices, which must not grow during this loop.
    for (std::size_t first = 0; first < quads; first += QuadsPerBatch) {
        std::size_t n = std::min(QuadsPerBatch, quads - first);
        list.Add(key, texture, std::span<const Vertex>(vertices).subspan(first * 4, n * 4),
                 std::span<const std::uint16_t>(indices).first(n * 6), material.Get(), props);
    }
}

}  // namespace Engine

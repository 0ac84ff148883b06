#pragma once
// The runtime's enabled particle systems, stepped once a frame in the Animate stage on scaled time.

#include <cstddef>
#include <vector>

namespace Engine {

class ParticleSystem;

class ParticleSystems {
public:
    ParticleSystems();
    ~ParticleSystems();
    ParticleSystems(const ParticleSystems&) = delete;
    ParticleSystems& operator=(const ParticleSystems&) = delete;

    static ParticleSystems& Get();

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    /// Moves every system on by `seconds` (the frame's scaled time, normally).
    void Step(float seconds);
    std::size_t Count() const;

private:
    std::vector<ParticleSystem*> systems;  // null where one left during a step
    bool holes = false;
    int hook = 0;
};

}  // namespace Engine

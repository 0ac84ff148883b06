/*
 * Keeps the list of enabled particle systems and steps them from a hook in the runtime's Animate
 * stage. Each system stores its own slot number, so Remove finds it without a search. Removal only
 * empties the slot, since it can happen while Step walks the list; Step closes the gaps at its end
 * and renumbers the systems that moved.
 */
#include "engine/render/particles/ParticleSystems.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/device/Log.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Engine {

ParticleSystems::ParticleSystems() {
    hook = Runtime::Current().AddHook(Stage::Animate, [this] { Step(Time::Delta()); });
}

ParticleSystems::~ParticleSystems() {
    // The runtime may already be gone here, so it is asked for in the form that can return null.
    if (auto* runtime = Runtime::CurrentOrNull()) runtime->RemoveHook(hook);
    for (auto* s : systems)
        if (s) s->registryIndex = -1;
}

ParticleSystems& ParticleSystems::Get() { return Runtime::Current().Service<ParticleSystems>(); }

void ParticleSystems::Add(ParticleSystem& system) {
    if (system.registryIndex >= 0) return;
    system.registryIndex = static_cast<int>(systems.size());
    systems.push_back(&system);
}

void ParticleSystems::Remove(ParticleSystem& system) {
    int i = system.registryIndex;
    // The slot must hold this very system, so a stale or unset index removes nothing.
    if (i < 0 || i >= static_cast<int>(systems.size()) || systems[static_cast<std::size_t>(i)] != &system)
        return;
    system.registryIndex = -1;
    systems[static_cast<std::size_t>(i)] = nullptr;
    holes = true;  // closed at the end of the next step
}

void ParticleSystems::Step(float seconds) {
    // Systems enabled during the step start on the next one.
    std::size_t count = systems.size();
    // Goes by index, as an Add during the step can reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        ParticleSystem* s = systems[i];
        if (!s) continue;
        try {
            // An exception ends only this system's step; the others still run.
            s->Simulate(seconds);
        } catch (const std::exception& e) {
            Log::Error("{}: {}", s->DebugName(), e.what());
        }
    }
    if (!holes) return;
    // Keeps the order of the rest, so that a run steps its systems in the same order every time.
    std::size_t out = 0;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (!systems[i]) continue;
        // With slots A, null, C, C moves to slot 1 and its registryIndex follows; otherwise Remove
        // would no longer find it.
        systems[out] = systems[i];
        systems[out]->registryIndex = static_cast<int>(out);
        ++out;
    }
    systems.resize(out);
    holes = false;
}

std::size_t ParticleSystems::Count() const {
    return static_cast<std::size_t>(
        std::count_if(systems.begin(), systems.end(), [](auto* s) { return s != nullptr; }));
}

}  // namespace Engine

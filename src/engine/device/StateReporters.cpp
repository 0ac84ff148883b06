/*
 * Keeps a list of callbacks that tell which state a machine is in, and runs them on request.
 * Active asks the live ones anew on each call and caches nothing; AnyIn searches its result. An
 * owner is followed by its handle's index and generation, noted in Add, so a reporter falls silent
 * once its owner is gone.
 */
#include "engine/device/StateReporters.h"

#include "engine/Runtime.h"
#include "engine/device/Log.h"

namespace Engine {

StateReporters& StateReporters::Get() { return Runtime::Current().Service<StateReporters>(); }

int StateReporters::Add(Reporter reporter, const Referable* owner) {
    // Entries of owners that are gone are cleared out here, while Active merely skips them. The
    // check does not follow the owner pointer, which may dangle by then.
    std::erase_if(entries, [](const Entry& e) {
        return e.owner && Detail::HandleGenerationOf(e.index) != e.generation;
    });
    entries.push_back({nextId, std::move(reporter), owner, owner ? owner->HandleIndex() : 0u,
                       owner ? owner->HandleGeneration() : 0u});
    return nextId++;
}

void StateReporters::Remove(int id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

std::vector<StateReporters::Report> StateReporters::Active() const {
    std::vector<Report> out;
    for (auto& e : entries) {
        if (e.owner && Detail::HandleGenerationOf(e.index) != e.generation) continue;
        try {
            e.reporter(out);
        } catch (const std::exception& ex) {
            // A reporter that throws does not stop the others, and what it added before throwing
            // stays in the list.
            Log::Error("{} while asking a state machine for its state", ex.what());
        }
    }
    std::erase_if(out, [](const Report& r) { return r.state.empty(); });
    return out;
}

bool StateReporters::AnyIn(std::string_view stateClass) const {
    for (auto& r : Active()) {
        if (r.state == stateClass) return true;
        // "Kiro.Game.State_Meta_Main" answers to "State_Meta_Main" as well.
        auto dot = r.state.rfind('.');
        if (dot != std::string::npos && std::string_view(r.state).substr(dot + 1) == stateClass) return true;
    }
    return false;
}

}  // namespace Engine

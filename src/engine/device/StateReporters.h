#pragma once
// Where state machines say which state they are in, so that the scripted player can wait for a state
// (`until State_Meta_Main`) and list them (`states`). A reporter adds what it knows to a list when
// asked; one may stand for a single machine (and end with its owner) or for a whole family of them:
//
//     StateReporters::Get().Add([](auto& out) {
//         for (auto* machine : AllMachines())
//             out.push_back({machine->DebugName(), machine->ActiveStateClass()});
//     });

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class StateReporters {
public:
    struct Report {
        std::string machine;  // "FSM_StateManager on Game/States"
        std::string state;    // the active state's class: "State_Meta_Main" or "Kiro.Game.State_Meta_Main"
    };
    using Reporter = std::function<void(std::vector<Report>&)>;

    static StateReporters& Get();

    /// With an owner, the reporter is dropped once the owner is gone. Returns an id for Remove.
    int Add(Reporter reporter, const Referable* owner = nullptr);
    void Remove(int id);

    /// What every live reporter says, in the order they were added; machines in no state are left out.
    std::vector<Report> Active() const;
    /// Some machine is in that state class (its short name or its full dotted name).
    bool AnyIn(std::string_view stateClass) const;

private:
    struct Entry {
        int id;
        Reporter reporter;
        const Referable* owner;
        std::uint32_t index, generation;
    };
    std::vector<Entry> entries;
    int nextId = 1;
};

}  // namespace Engine

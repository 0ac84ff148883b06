/*
 * Keeps the table of component classes and carries out the parts of a component's life that need
 * its scene: enabling, disabling and routines. Registration fills the table by name and by type,
 * and later lookups return pointers into it. On an inactive object, or outside a scene, switching
 * a component only records the flag, and starting a routine is refused with a warning.
 */
#include "engine/scene/Component.h"

#include <map>
#include <utility>

#include "engine/device/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

struct Registry {
    std::map<std::string, ComponentType*, std::less<>> byName;
    std::map<const std::type_info*, ComponentType*> byType;
    std::vector<std::unique_ptr<ComponentType>> owned;
};

Registry& R() {
    // Built on first use, because the registrars are static objects in separate files and their
    // construction order is not defined between files.
    static Registry r;
    return r;
}

// Set by the empty per-frame defaults: the class does not need that phase.
thread_local bool defaultPhaseCalled = false;

}  // namespace

namespace ComponentTypes {

const ComponentType& RegisterTyped(ComponentType type, const std::type_info& info) {
    auto& r = R();
    // Short names must be unique even across namespaces: "A.Timer" and "B.Timer" both register as
    // "Timer", and the second one stops the program.
    if (r.byName.contains(type.name)) {
        fmt::print(stderr, "two component classes are named {}\n", type.name);
        std::abort();
    }
    // Held on the heap so that the addresses handed out stay valid when the owning vector grows.
    auto owned = std::make_unique<ComponentType>(std::move(type));
    ComponentType* p = owned.get();
    r.owned.push_back(std::move(owned));
    r.byName[p->name] = p;
    r.byType[&info] = p;
    return *p;
}

const ComponentType* Find(std::string_view name) {
    auto& r = R();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const ComponentType* FindExact(const std::type_info& type) {
    auto& r = R();
    auto it = r.byType.find(&type);
    if (it != r.byType.end()) return it->second;
    for (auto& [info, t] : r.byType)  // type_info objects may differ across libraries
        if (*info == type) return t;
    return nullptr;
}

std::string FullNameOf(const std::type_info& type) {
    if (auto* t = FindExact(type)) return t->fullName;
    std::string name = Detail::Demangle(type.name());
    // Each pass rewrites the first "::" left, so "A::B::C" goes through "A.B::C" to "A.B.C".
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

std::vector<const ComponentType*> All() {
    std::vector<const ComponentType*> out;
    for (auto& [name, t] : R().byName) out.push_back(t);
    return out;
}

}  // namespace ComponentTypes

namespace Detail {
// Reading also clears the flag, so the answer for one call does not carry over to the next.
bool TakeDefaultPhaseCalled() { return std::exchange(defaultPhaseCalled, false); }
}  // namespace Detail

Component::~Component() = default;

std::string Component::DebugName() const {
    std::string name = type ? type->name : "component";
    return owner ? name + " on " + owner->Path() : name;
}

void Component::Describe(Fields&) {}

void Component::OnUpdate() { defaultPhaseCalled = true; }
void Component::OnFixedUpdate() { defaultPhaseCalled = true; }
void Component::OnLateUpdate() { defaultPhaseCalled = true; }

void Component::SetEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    if (!owner || !owner->scene || !owner->activeInHierarchy) return;
    if (enable)
        owner->scene->EnableComponent(*this);
    else
        owner->scene->DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner || !owner->scene || !owner->activeInHierarchy) {
        Log::Warning("a routine cannot start on the inactive {}", DebugName());
        return {};
    }
    return owner->scene->GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (owner && owner->scene) owner->scene->GetRoutines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (routineCount > 0 && owner && owner->scene) owner->scene->GetRoutines().StopAllOf(*this);
}

}  // namespace Engine

#pragma once
// The one scene: the tree of live objects, the order in which their components are called, deferred
// destruction, and the routines. The frame itself is run by Runtime (engine/Runtime.h).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene that objects made with an empty parent go into.
    static Scene& Current();
    static Scene* CurrentOrNull();

    /// The invisible top of the tree; its children are the scene's root objects.
    Object& Top() { return *top; }
    Routines& GetRoutines() { return routines; }

    /// Puts a detached object into the scene under `parent` (the top when null), activating it if due.
    Object& Adopt(std::unique_ptr<Object> object, Object* parent);

    // Searches, depth-first in hierarchy order; derived types match.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        return top->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        return top->GetComponentsInChildren<T>(includeInactive);
    }
    /// An active object by name anywhere, or a path from the top ("Level/Wave").
    Object* Find(std::string_view nameOrPath);

    // The phases of a frame, run by Runtime.
    void RunStarts();
    void RunPhase(Phase phase);
    /// Frees what was destroyed this frame; returns how many objects were freed.
    int RunDestruction();
    /// Tells every active component of a pause or a quit (before anything is disabled).
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    /// Destroys everything now (closing the game).
    void Clear();

    std::size_t ObjectCount() const { return objectCount; }

private:
    friend class Object;
    friend class Component;

    void SetHierarchyActive(Object& root, bool active);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RequestDestroy(Object& o);
    void FreeObject(Object& o);
    void CallGuarded(Component& c, const char* what, void (*call)(Component&));

    struct PhaseEntry {
        Component* component;
        std::uint32_t index;  // the component's handle: checked before the pointer is touched
        std::uint32_t generation;
        int order;
        std::uint64_t sequence;
        std::uint32_t enabling;  // the component's enabling it was added for: one entry per enabling runs
    };
    struct PhaseList {
        std::vector<PhaseEntry> entries;
        std::vector<PhaseEntry> pending;
        bool iterating = false;
    };
    void AddToPhases(Component& c);
    PhaseList& ListOf(Phase p);

    std::unique_ptr<Object> top;
    Routines routines;
    PhaseList update, fixedUpdate, lateUpdate;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    std::uint64_t nextSequence = 1;
    std::size_t objectCount = 0;
    bool clearing = false;
};

/// Shorthands for game code.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Scene::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Scene::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace Engine

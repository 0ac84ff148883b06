/*
 * Keeps a tree of objects under a nameless root and makes the callbacks of their components. Adopt
 * links a subtree in and switches it on; enabling a component files it in the start queue and in a
 * pending list for each phase, which RunStarts and RunPhase work through later. Disabling only
 * clears a flag, and the stale entries are dropped when a pass reaches them. Destruction is queued
 * too: RunDestruction switches subtrees off, tells their components and then frees them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/device/Log.h"

namespace Engine {

namespace Detail {
bool TakeDefaultPhaseCalled();
}

namespace {
Scene* current = nullptr;

constexpr unsigned Bit(Phase p) { return static_cast<unsigned>(p); }

// Objects of a subtree in hierarchy order, skipping those switched off themselves.
void CollectActive(Object& o, std::vector<Object*>& out) {
    // The root goes in unchecked: when it is being switched off its own flag may already be false,
    // as in RunDestruction.
    out.push_back(&o);
    for (auto& c : o.Children())
        if (c->ActiveSelf()) CollectActive(*c, out);
}
}  // namespace

// Gives the component callbacks one plain function shape, so that CallGuarded can take any of them
// as a pointer.
struct ComponentCalls {
    static void Create(Component& c) { c.OnCreate(); }
    static void Enable(Component& c) { c.OnEnable(); }
    static void Start(Component& c) { c.OnStart(); }
    static void Update(Component& c) { c.OnUpdate(); }
    static void FixedUpdate(Component& c) { c.OnFixedUpdate(); }
    static void LateUpdate(Component& c) { c.OnLateUpdate(); }
    static void Disable(Component& c) { c.OnDisable(); }
    static void Destroy(Component& c) { c.OnDestroy(); }
    static void Pause(Component& c) { ComponentAccess::ApplicationPause(c, true); }
    static void Resume(Component& c) { ComponentAccess::ApplicationPause(c, false); }
    static void Quit(Component& c) { ComponentAccess::ApplicationQuit(c); }
};

namespace Detail {
void ReportHandlerError(const Referable* owner, const char* what) {
    if (owner)
        Log::Error("{} (in a handler of {})", what, owner->DebugName());
    else
        Log::Error("{} (in an event handler)", what);
}
}  // namespace Detail

Scene::Scene() : top(std::make_unique<Object>("")) {
    top->scene = this;
    top->activeInHierarchy = true;
    current = this;
}

Scene::~Scene() {
    // Done before current is dropped, so callbacks made while clearing can still reach the scene
    // through it.
    Clear();
    if (current == this) current = nullptr;
}

Scene& Scene::Current() {
    if (!current) throw std::logic_error("no scene");
    return *current;
}

Scene* Scene::CurrentOrNull() { return current; }

Object& Scene::Adopt(std::unique_ptr<Object> object, Object* parent) {
    if (!parent) parent = top.get();
    Object& o = *object;
    o.parent = parent;
    // Every object of the subtree now belongs to this scene.
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        x->scene = this;
        ++objectCount;
        for (auto& c : x->children) stack.push_back(c.get());
    }
    parent->children.push_back(std::move(object));
    o.MarkTransformDirty();
    bool parentActive = parent == top.get() || parent->activeInHierarchy;
    // Comes last because it runs OnCreate and OnEnable, which may look at the parent, the scene or
    // the transform.
    if (o.activeSelf && parentActive) SetHierarchyActive(o, true);
    return o;
}

Object* Scene::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) return top->Find(nameOrPath);
    std::vector<Object*> stack{top.get()};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o != top.get() && o->name == nameOrPath) return o;
        // Pushed in reverse so that the first child is popped first: A with children B and C is
        // visited as A, B, C. A child switched off is left out together with everything below it.
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it)
            if ((*it)->activeSelf) stack.push_back(it->get());
    }
    return nullptr;
}

// Logs a std::exception with the callback and component it came from, so the caller can go on to
// the next component.
void Scene::CallGuarded(Component& c, const char* what, void (*call)(Component&)) {
    try {
        call(c);
    } catch (const std::exception& e) {
        Log::Error("{} in {} of {}", e.what(), what, c.DebugName());
    }
}

void Scene::SetHierarchyActive(Object& root, bool active) {
    std::vector<Object*> objects;
    CollectActive(root, objects);
    std::vector<Component*> comps;
    // All flags change before the first callback, so callbacks see the whole subtree in its new
    // state.
    for (Object* o : objects) {
        if (o->activeInHierarchy == active) continue;
        o->activeInHierarchy = active;
        for (auto& c : o->components) comps.push_back(c.get());
    }
    if (active) {
        // Lower execution order first; hierarchy order (parents before children) within.
        std::vector<std::pair<int, std::size_t>> order;
        order.reserve(comps.size());
        for (std::size_t i = 0; i < comps.size(); ++i)
            order.emplace_back(comps[i]->type ? comps[i]->type->executionOrder : 0, i);
        // The index breaks ties: execution orders 0, -5, 0 become (-5,1), (0,0), (0,2), so the
        // second component goes first and the other two keep their places.
        std::sort(order.begin(), order.end());
        for (auto& [o, i] : order) EnableComponent(*comps[i]);
    } else {
        for (Component* c : comps) {
            if (c->owner->activeInHierarchy) continue;  // switched back on meanwhile
            // DisableComponent does not touch routines, so they are stopped here, before
            // OnDisable.
            if (c->routineCount > 0) routines.StopAllOf(*c);
            DisableComponent(*c);
        }
    }
}

void Scene::EnableComponent(Component& c) {
    if (!c.owner->activeInHierarchy) return;
    if (!c.created) {
        c.created = true;
        CallGuarded(c, "OnCreate", ComponentCalls::Create);
    }
    // OnCreate may have disabled the component or switched its object off, so both are tested
    // again.
    if (!c.enabled || c.enabledState || !c.owner->activeInHierarchy) return;
    c.enabledState = true;
    ++c.enablings;
    AddToPhases(c);
    if (!c.started) startQueue.emplace_back(c);
    CallGuarded(c, "OnEnable", ComponentCalls::Enable);
}

void Scene::DisableComponent(Component& c) {
    if (!c.enabledState) return;
    c.enabledState = false;
    CallGuarded(c, "OnDisable", ComponentCalls::Disable);
}

Scene::PhaseList& Scene::ListOf(Phase p) {
    switch (p) {
        case Phase::Update:
            return update;
        case Phase::FixedUpdate:
            return fixedUpdate;
        case Phase::LateUpdate:
            return lateUpdate;
    }
    return update;
}

void Scene::AddToPhases(Component& c) {
    // New entries go to pending, never straight into entries: RunPhase holds a reference into
    // entries while callbacks run, and an insertion could invalidate it. A component enabled
    // during a pass thus joins at that phase's next pass.
    for (Phase p : {Phase::Update, Phase::FixedUpdate, Phase::LateUpdate}) {
        if (c.type && (c.type->skipPhases & Bit(p))) continue;
        PhaseEntry e{&c,
                     c.HandleIndex(),
                     c.HandleGeneration(),
                     c.type ? c.type->executionOrder : 0,
                     nextSequence++,
                     c.enablings};
        ListOf(p).pending.push_back(e);
    }
}

void Scene::RunStarts() {
    // Starts queued while starting run in the same pass.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        Component* c = startQueue[i].Get();
        // One that was disabled before its start is passed over with started still false, so the
        // next enabling queues it again.
        if (!c || c->started || !c->enabledState) continue;
        c->started = true;
        CallGuarded(*c, "OnStart", ComponentCalls::Start);
    }
    startQueue.clear();
}

void Scene::RunPhase(Phase phase) {
    PhaseList& list = ListOf(phase);
    if (!list.pending.empty()) {
        for (auto& e : list.pending) {
            // Sorted by execution order, then by time of enabling. With entries of order 0 and 10,
            // a new one of order 0 goes between them.
            auto at = std::upper_bound(list.entries.begin(), list.entries.end(), e, [](auto& a, auto& b) {
                return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
            });
            list.entries.insert(at, e);
        }
        list.pending.clear();
    }
    void (*call)(Component&) = phase == Phase::Update        ? ComponentCalls::Update
                               : phase == Phase::FixedUpdate ? ComponentCalls::FixedUpdate
                                                             : ComponentCalls::LateUpdate;
    const char* what = phase == Phase::Update        ? "OnUpdate"
                       : phase == Phase::FixedUpdate ? "OnFixedUpdate"
                                                     : "OnLateUpdate";
    bool stale = false;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        // The component may already be freed, so its generation is compared before any member is
        // read. The enabling number catches the rest: enabled, disabled and enabled again leaves
        // entries 1 and 2, and only 2 matches, which avoids two calls a pass.
        PhaseEntry& e = list.entries[i];
        // A component disabled and enabled again before this pass has a newer entry of its own.
        if (!e.component || Detail::HandleGenerationOf(e.index) != e.generation ||
            !e.component->enabledState || e.component->enablings != e.enabling) {
            e.component = nullptr;
            stale = true;
            continue;
        }
        Component& c = *e.component;
        // The type was marked after this entry was filed. If the first of 200 components of a type
        // sets the mark below, the other 199 are dropped here without a call.
        if (c.type && (c.type->skipPhases & Bit(phase))) {
            e.component = nullptr;
            stale = true;
            continue;
        }
        // Discards a mark left from before, so the test after the call speaks for this component
        // alone.
        Detail::TakeDefaultPhaseCalled();
        CallGuarded(c, what, call);
        if (Detail::TakeDefaultPhaseCalled() && c.type) {
            c.type->skipPhases |= Bit(phase);
            e.component = nullptr;
            stale = true;
        }
    }
    if (stale) std::erase_if(list.entries, [](auto& e) { return e.component == nullptr; });
}

void Scene::RequestDestroy(Object& o) {
    if (o.destroyRequested) return;
    o.destroyRequested = true;
    destroyQueue.emplace_back(o);
}

int Scene::RunDestruction() {
    int freed = 0;
    // Callbacks may ask for more destruction; keep going until none is left.
    while (!destroyQueue.empty()) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        std::vector<Object*> doomed;
        for (auto& r : queue)
            if (Object* o = r.Get()) doomed.push_back(o);
        // First every subtree is switched off, then each is told of its end, then freed.
        for (Object* o : doomed)
            if (o->activeInHierarchy) {
                // With activeSelf down, a callback that switches a parent on does not bring this
                // subtree back, since CollectActive passes over it.
                bool self = o->activeSelf;
                o->activeSelf = false;
                SetHierarchyActive(*o, false);
                o->activeSelf = self;
            }
        for (Object* o : doomed) {
            std::vector<Object*> stack{o};
            while (!stack.empty()) {
                Object* x = stack.back();
                stack.pop_back();
                // Components whose OnCreate never ran are not told.
                for (auto& c : x->components)
                    if (c->created) CallGuarded(*c, "OnDestroy", ComponentCalls::Destroy);
                for (auto& ch : x->children) stack.push_back(ch.get());
            }
        }
        // Goes through the Refs again, as freeing one object may free others in the queue. The
        // count is of subtrees freed here, not objects: a parent queued ahead of its child counts
        // 1, the child queued first makes it 2.
        for (auto& r : queue) {
            Object* o = r.Get();
            if (!o) continue;  // freed with a parent
            freed += 1;
            FreeObject(*o);
        }
    }
    return freed;
}

void Scene::FreeObject(Object& o) {
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        if (objectCount > 0) --objectCount;
        // Routines are stopped while their components still exist. Outside any routine this also
        // destroys their frames, whose locals may still refer to the component.
        for (auto& c : x->components)
            if (c->routineCount > 0) routines.StopAllOf(*c);
        for (auto& ch : x->children) stack.push_back(ch.get());
    }
    Object* parent = o.parent;
    if (!parent) return;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &o; });
    if (it == siblings.end()) return;
    // Taken out of the sibling list before it is destroyed, so destructors do not meet a
    // half-removed entry there.
    std::unique_ptr<Object> holder = std::move(*it);
    siblings.erase(it);
    holder.reset();
}

void Scene::SendApplicationPause(bool paused) {
    auto comps = top->GetComponentsInChildren<Component>(false);
    // The list is made once, but enabledState is read as each component is reached, so one
    // disabled by an earlier callback is skipped.
    for (Component* c : comps)
        if (c->enabledState)
            CallGuarded(*c, "OnApplicationPause", paused ? ComponentCalls::Pause : ComponentCalls::Resume);
}

void Scene::SendApplicationQuit() {
    auto comps = top->GetComponentsInChildren<Component>(false);
    for (Component* c : comps)
        if (c->enabledState) CallGuarded(*c, "OnApplicationQuit", ComponentCalls::Quit);
}

void Scene::Clear() {
    if (clearing) return;
    clearing = true;
    for (auto& child : top->children) child->Destroy();
    // Destruction goes first because its callbacks may still start routines or enable components;
    // whatever they leave behind is dropped by the lines below.
    RunDestruction();
    routines.Clear();
    update = {};
    fixedUpdate = {};
    lateUpdate = {};
    startQueue.clear();
    clearing = false;
}

}  // namespace Engine

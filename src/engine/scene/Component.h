#pragma once
// The base of all behaviour. A component lives on one object; the engine calls it at fixed moments of the
// frame (see docs/architecture.md). Override only what you need: a callback that is never overridden
// costs nothing per frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Fields;
class Collider2D;
struct Collision;
class Routine;
class RoutineHandle;
class Component;

/// What the engine knows of a component class: made by REGISTER_COMPONENT in the class's own file.
struct ComponentType {
    std::string name;      // short name, used by templates: "SpriteRenderer"
    std::string fullName;  // dotted name, used in logs: "Kiro.Game.State_Game_Init"
    int executionOrder = 0;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
    // Which per-frame callbacks the class overrides; found out on first call.
    mutable unsigned skipPhases = 0;
};

namespace ComponentTypes {
const ComponentType& RegisterTyped(ComponentType type, const std::type_info& info);
/// nullptr when no class has that short name.
const ComponentType* Find(std::string_view name);
const ComponentType* FindExact(const std::type_info& type);
template <class T>
const ComponentType& Of() {
    static const ComponentType* type = FindExact(typeid(T));
    if (!type) throw std::logic_error(std::string("component not registered: ") + typeid(T).name());
    return *type;
}
std::vector<const ComponentType*> All();
/// The registered dotted name of T, or its C++ name with dots when T is not registered.
std::string FullNameOf(const std::type_info& type);
template <class T>
std::string FullNameOf() {
    return FullNameOf(typeid(T));
}
}  // namespace ComponentTypes

enum class Phase : unsigned { Update = 1, FixedUpdate = 2, LateUpdate = 4 };

class Component : public Referable {
public:
    Component() = default;
    // Templates are instantiated by copying a prototype: the copy takes its fields, not its life.
    Component(const Component& other) : Referable(other), type(other.type), enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& object() const { return *owner; }
    /// The same object, for code that reads better as moving a transform.
    Object& transform() const { return *owner; }
    const ComponentType& Type() const { return *type; }
    std::string DebugName() const override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// The object is active in the scene and this component is enabled.
    bool IsActiveAndEnabled() const { return enabledState; }

    void Describe(Fields& fields) override;

    template <class T>
    T* GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return owner->GetComponentInParent<T>();
    }

    // Routines belong to the component that starts them and end when its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    // Lifecycle. OnCreate runs once, at the first activation, just before the first OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contacts, delivered after each fixed step to every component on the collider's object.
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // The application: sent to the background or back, and quitting.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    // Per-frame work. Private here so that an override cannot call the empty default, which is how the
    // engine learns that a class does not need the call at all. Override them with any access.
    virtual void OnUpdate();
    virtual void OnFixedUpdate();
    virtual void OnLateUpdate();

    friend class Object;
    friend class Scene;
    friend class Routines;
    friend struct ComponentCalls;
    friend struct RoutineState;
    friend class Physics;
    friend struct ComponentAccess;

    Object* owner = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool enabledState = false;
    bool started = false;
    int routineCount = 0;
    std::uint32_t enablings = 0;  // counts OnEnable calls, so a component enabled again runs once a phase
};

/// The engine's way into a component's protected callbacks, for its own subsystems.
struct ComponentAccess {
    static void TriggerEnter(Component& c, Collider2D& other) { c.OnTriggerEnter(other); }
    static void TriggerExit(Component& c, Collider2D& other) { c.OnTriggerExit(other); }
    static void CollisionEnter(Component& c, const Collision& k) { c.OnCollisionEnter(k); }
    static void CollisionExit(Component& c, const Collision& k) { c.OnCollisionExit(k); }
    static void ApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void ApplicationQuit(Component& c) { c.OnApplicationQuit(); }
};

namespace Detail {
template <class T>
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, const char* fullName, int executionOrder = 0) {
        ComponentType t;
        t.name = name;
        t.fullName = fullName;
        t.executionOrder = executionOrder;
        if constexpr (!std::is_abstract_v<T>) {
            t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
            t.clone = [](const Component& c) {
                return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
            };
        }
        ComponentTypes::RegisterTyped(std::move(t), typeid(T));
    }
};
}  // namespace Detail

}  // namespace Engine

#define KIRO_CONCAT_INNER(a, b) a##b
#define KIRO_CONCAT(a, b) KIRO_CONCAT_INNER(a, b)

/// In the component's own .cpp: REGISTER_COMPONENT(Kiro::Game::GameController, "Kiro.Game.GameController")
/// with an optional execution order (lower runs first; the default is 0).
#define REGISTER_COMPONENT(Type, FullName, ...)                                                     \
    static const ::Engine::Detail::ComponentRegistrar<Type> KIRO_CONCAT(kiroComponent_, __LINE__) { \
        ::Engine::Detail::ShortName(FullName), FullName __VA_OPT__(, ) __VA_ARGS__                  \
    }

namespace Engine::Detail {
/// "Kiro.Game.GameController" -> "GameController"
constexpr const char* ShortName(const char* fullName) {
    const char* last = fullName;
    for (const char* p = fullName; *p; ++p)
        if (*p == '.') last = p + 1;
    return last;
}
}  // namespace Engine::Detail

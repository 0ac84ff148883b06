#pragma once
// A scene object: a named node of the tree with a 2D transform (3D position, rotation about z, scale) and
// the components that give it behaviour. Objects live in the scene; a detached object (a template's
// prototype) is never active.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace Engine {

class Component;
class Scene;
struct ComponentType;

class Object final : public Referable {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A new active object under `parent`, or at the scene's top when `parent` is empty.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});

    // Identity.
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }
    /// "Level/Segment(Clone)/Coin": the names from the top of the tree.
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    // Activation. Activation is synchronous: the callbacks have run when SetActive returns.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    /// Deferred to the end of the frame; asking twice is harmless.
    void Destroy();
    bool IsBeingDestroyed() const { return destroyRequested; }

    // Hierarchy.
    Object* Parent() const { return parent; }
    Ref<Object> ParentRef() const { return Ref<Object>(parent); }
    /// Keeps the world position, rotation and scale unless told otherwise. An empty parent is the scene top.
    void SetParent(Ref<Object> newParent, bool keepWorld = true);
    std::size_t ChildCount() const { return children.size(); }
    Object& Child(std::size_t i) const { return *children[i]; }
    std::span<const std::unique_ptr<Object>> Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    /// A descendant by path of names, "Body/Arm"; nullptr when there is none.
    Object* Find(std::string_view path) const;
    /// Puts a detached object (a copy of a prototype, say) under this one, as its last child.
    Object& AddChild(std::unique_ptr<Object> child);
    bool IsChildOf(const Object& ancestor) const;
    Object& Root();
    Scene* OwnerScene() const { return scene; }

    // Transform. Rotation is in degrees about z; a negative scale mirrors.
    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 p);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 s);
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);
    float Rotation() const;
    void SetRotation(float degrees);
    glm::vec3 LossyScale() const;
    const glm::mat4& LocalToWorld() const;
    const glm::mat4& WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    void Translate(glm::vec3 delta, bool worldSpace = false);
    /// Counts every change of this object's world transform (its own or a parent's).
    std::uint64_t TransformVersion() const;
    /// Counts changes of any object's transform: a subsystem that mirrors transforms can tell that
    /// nothing has moved since it last looked without visiting every object.
    static std::uint64_t TransformEpoch();

    // Components.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth-first from this object, which comes first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy && scene) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children)
            if (includeInactive || child->activeSelf)
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

private:
    friend class Scene;
    friend class Component;
    friend class Assets;
    friend class RectTransform;

    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children)
            if (includeInactive || child->activeSelf) child->CollectInChildren<T>(out, includeInactive);
    }
    void MarkTransformDirty();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyRequested = false;
    Object* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    glm::vec3 localPosition{0};
    float localRotation = 0;
    glm::vec3 localScale{1};
    mutable glm::mat4 world{1};
    mutable bool worldDirty = true;
    mutable glm::mat4 worldInverse{1};
    mutable bool inverseDirty = true;
    mutable std::uint64_t transformVersion = 1;
    // The interface rectangle among the components, once found (the layout asks for it all the time);
    // components stay until the object goes.
    mutable Component* rect = nullptr;
};

}  // namespace Engine

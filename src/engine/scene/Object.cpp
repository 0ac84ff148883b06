/*
 * Implements the object tree, its transforms and the attaching of components. A parent owns its
 * children, which point back to it with plain pointers. World matrices are cached: a local change
 * marks the object and its descendants dirty, and LocalToWorld rebuilds a matrix, and the parents
 * it depends on, when somebody asks. Changes of activation and destruction are handed to the
 * scene, which an object in a detached tree does not have.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    // Children first, then components, in reverse order of creation.
    children.clear();
    while (!components.empty()) {
        // Cleared before the component goes, so that the destructors still to run do not find a
        // dangling pointer.
        if (components.back().get() == rect) rect = nullptr;
        components.pop_back();
    }
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    auto& scene = Scene::Current();
    Object* p = parent ? parent.Get() : &scene.Top();
    return Ref<Object>(p->AddChild(std::make_unique<Object>(std::move(name))));
}

std::string Object::Path() const {
    if (!parent || (scene && parent == &scene->Top())) return name;
    return parent->Path() + "/" + name;
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    if (!scene) return;
    // The scene's top counts as active whatever its own flag says; without that test its direct
    // children could stay inactive.
    bool parentActive = parent && (parent->activeInHierarchy || parent == &scene->Top());
    bool should = active && parentActive;
    if (should != activeInHierarchy) scene->SetHierarchyActive(*this, should);
}

void Object::Destroy() {
    if (!scene) return;
    scene->RequestDestroy(*this);
}

void Object::SetParent(Ref<Object> newParentRef, bool keepWorld) {
    Object* newParent = newParentRef.Get();
    if (!newParent && scene) newParent = &scene->Top();
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values come from the chain of parents, so they are read before the object leaves the
    // old one.
    glm::vec3 worldPos = Position();
    float worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    auto* rectTransform = static_cast<RectTransform*>(rect);
    // Marked while the old parent is still linked, since that is the group losing a member.
    if (rectTransform) rectTransform->MarkParentGroup();

    std::unique_ptr<Object> self;
    if (parent) {
        auto& siblings = parent->children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    }
    parent = newParent;
    if (newParent) newParent->children.push_back(std::move(self));

    if (keepWorld) {
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        float parentRot = parent ? parent->Rotation() : 0;
        // Undoes the new parent's scale axis by axis, sign included: world 6 under a parent at -2
        // gives 6 / 2 * -1 = -3, and -3 * -2 is 6 again. The floor prevents a division by zero.
        localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
        localRotation = worldRot - parentRot;
        localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    }
    // The local fields were written directly, not through the setters, and the parent has changed
    // even when keepWorld is false, so the cached matrix is stale either way.
    MarkTransformDirty();

    if (rectTransform) rectTransform->MarkLayout();  // placed in its new parent

    if (!scene) return;
    bool parentActive = parent && (parent->activeInHierarchy || parent == &scene->Top());
    bool should = activeSelf && parentActive;
    // Comes last, so that whatever activation sets off sees the new parent and transform.
    if (should != activeInHierarchy) scene->SetHierarchyActive(*this, should);
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    auto& s = parent->children;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& s = parent->children;
    int current = SiblingIndex();
    auto self = std::move(s[static_cast<std::size_t>(current)]);
    s.erase(s.begin() + current);
    int count = static_cast<int>(s.size());
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. Anything
    // out of range means last, which SetAsLastSibling uses by passing -1.
    if (index < 0 || index > count) index = count;
    s.insert(s.begin() + index, std::move(self));
    if (rect) static_cast<RectTransform*>(rect)->MarkParentGroup();  // a group lays out in sibling order
}

// Walks one name at a time and takes the first child that matches among siblings of equal name.
// Empty parts and "." are skipped and ".." climbs, so "../Body//Arm" works; an empty path gives
// this object itself.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!at->parent) return nullptr;
            at = at->parent;
            continue;
        }
        const Object* next = nullptr;
        for (auto& c : at->children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Object*>(at);
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
    if (scene) return scene->Adopt(std::move(child), this);
    Object& ref = *child;
    ref.parent = this;
    children.push_back(std::move(child));
    ref.MarkTransformDirty();
    return ref;
}

// An object counts as its own child here, which is how SetParent also refuses to put an object
// under itself.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o; o = o->parent)
        if (o == &ancestor) return true;
    return false;
}

// Stops just below the scene's top; in a detached tree it climbs to the object without a parent.
Object& Object::Root() {
    Object* o = this;
    while (o->parent && !(o->scene && o->parent == &o->scene->Top())) o = o->parent;
    return *o;
}

void Object::SetLocalPosition(glm::vec3 p) {
    localPosition = p;
    MarkTransformDirty();
    if (rect) static_cast<RectTransform*>(rect)->ObjectMoved();  // a move the layout takes in
}
void Object::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkTransformDirty();
}
void Object::SetLocalScale(glm::vec3 s) {
    localScale = s;
    MarkTransformDirty();
}

// A point is scaled, then rotated, then moved: with scale 2, rotation 90 and position (5, 0), the
// local point (1, 0) lands on (5, 2). Rebuilding recurses upwards, so a clean object has clean
// parents.
const glm::mat4& Object::LocalToWorld() const {
    if (worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition);
        if (localRotation != 0) local = glm::rotate(local, glm::radians(localRotation), glm::vec3(0, 0, 1));
        local = glm::scale(local, localScale);
        world = parent ? parent->LocalToWorld() * local : local;
        worldDirty = false;
        inverseDirty = true;
    }
    return world;
}

const glm::mat4& Object::WorldToLocal() const {
    const glm::mat4& m = LocalToWorld();
    // Kept until the world matrix is made again: placing children in world space asks for it often.
    if (inverseDirty) {
        worldInverse = glm::inverse(m);
        inverseDirty = false;
    }
    return worldInverse;
}

glm::vec3 Object::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Object::SetPosition(glm::vec3 p) { SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p); }

// Adds up degrees without wrapping them: 270 under a parent at 180 reads 450.
float Object::Rotation() const {
    float r = localRotation;
    for (const Object* o = parent; o; o = o->parent) r += o->localRotation;
    return r;
}

void Object::SetRotation(float degrees) {
    float parentRot = parent ? parent->Rotation() : 0;
    SetLocalRotation(degrees - parentRot);
}

glm::vec3 Object::LossyScale() const {
    glm::vec3 s = localScale;
    for (const Object* o = parent; o; o = o->parent) s *= o->localScale;
    return s;
}

glm::vec3 Object::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
}

glm::vec3 Object::InverseTransformPoint(glm::vec3 worldPoint) const {
    return glm::vec3(WorldToLocal() * glm::vec4(worldPoint, 1));
}

// Applies rotation only, so the length is kept whatever the scale: (1, 0, 0) at 90 degrees becomes
// (0, 1, 0).
glm::vec3 Object::TransformDirection(glm::vec3 local) const {
    float r = glm::radians(Rotation());
    float c = std::cos(r), s = std::sin(r);
    return {c * local.x - s * local.y, s * local.x + c * local.y, local.z};
}

void Object::Translate(glm::vec3 delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(Position() + delta);
    } else {
        // The delta turns with the object but is not scaled, so its length is in world units.
        SetPosition(Position() + TransformDirection(delta));
    }
}

std::uint64_t Object::TransformVersion() const {
    // Cleans the matrix first: a change is counted only when a clean matrix turns dirty, so
    // without this read a later move could leave the version the same.
    LocalToWorld();
    return transformVersion;
}

namespace {
std::uint64_t transformEpoch = 1;
}

std::uint64_t Object::TransformEpoch() { return transformEpoch; }

void Object::MarkTransformDirty() {
    // A clean world matrix turning dirty is one change; descendants follow their parent.
    if (worldDirty) {
        // Neither counter moves here, so three moves with no read in between count once. Only
        // children that are still clean need marking.
        for (auto& c : children)
            if (!c->worldDirty) c->MarkTransformDirty();
        return;
    }
    worldDirty = true;
    ++transformVersion;
    ++transformEpoch;
    for (auto& c : children) c->MarkTransformDirty();
}

Component& Object::AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    // A cloned component brings its type from the prototype; for others it is looked up by the
    // dynamic class, and stays null if that is not registered.
    if (!c.type) c.type = ComponentTypes::FindExact(typeid(c));
    components.push_back(std::move(component));
    // Follows the setting of owner, type and list, since code run by enabling may ask for them.
    if (scene && activeInHierarchy) scene->EnableComponent(c);
    return c;
}

}  // namespace Engine

/*
 * Turns YAML files into shared data assets and template prototypes, and copies prototypes into the
 * scene. LoadTemplateNow builds and files a prototype, CloneTree copies it, and InstantiateNow
 * places the copy and counts a hold on the template. The requests queue their completion in
 * pending, and Update runs it on a later frame. Holds are counted per template, while a map shared
 * by all Assets objects remembers which template each instance came from, so that UnloadUnused can
 * also drop the holds of instances that were freed without ReleaseInstance.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

Assets* current = nullptr;

// Instances remember their template, so that their hold goes with them: at their release, or once they
// are freed without one (with a parent that was released).
struct InstanceOf {
    // Handle slots are reused, so the index alone does not identify an instance. A generation that
    // no longer matches the slot's means that this instance is gone.
    std::uint32_t generation;
    std::string path;
    const Assets* owner;
    bool Freed(std::uint32_t index) const { return Detail::HandleGenerationOf(index) != generation; }
};
// Keyed by handle index and shared by every Assets object, which is why each entry names its owner
// and each user of the map checks it.
std::unordered_map<std::uint32_t, InstanceOf>& InstanceTemplates() {
    static std::unordered_map<std::uint32_t, InstanceOf> map;
    return map;
}

// Stops at zero, because ReleaseTemplate may already have taken the hold that an instance's end
// would drop.
void DropHold(int& holds) {
    if (holds > 0) --holds;
}

// Leads from each original object and component to its copy. A reference to something outside the
// copied tree is not in the map and stays as it is.
class CloneMap : public RemapContext {
public:
    std::unordered_map<const Referable*, Referable*> map;
    Referable* Map(Referable* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

// Copies the tree depth first and records each copy in the map. References inside the new
// components still point into the source afterwards; CloneTree redirects them once the whole tree
// exists.
std::unique_ptr<Object> CloneInto(const Object& src, Object* parent, CloneMap& map,
                                  std::vector<Component*>& made) {
    auto o = std::make_unique<Object>(src.Name());
    o->SetTag(src.Tag());
    o->SetLayer(src.Layer());
    o->SetLocalPosition(src.LocalPosition());
    o->SetLocalRotation(src.LocalRotation());
    o->SetLocalScale(src.LocalScale());
    if (!src.ActiveSelf()) o->SetActive(false);
    map.map[&src] = o.get();
    for (auto& c : src.Components()) {
        // A component type without a clone function is left out of the copy.
        if (!c->Type().clone) continue;
        auto copy = c->Type().clone(*c);
        map.map[c.get()] = copy.get();
        made.push_back(copy.get());
        o->AddComponent(std::move(copy));  // detached: nothing runs
    }
    for (auto& child : src.Children()) o->AddChild(CloneInto(*child, o.get(), map, made));
    (void)parent;
    return o;
}

// "world/buoy" gives "buoy", and a path without a slash comes back whole.
std::string LastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Reads the fields of objects and data assets for the values of one type.
class FieldFinder : public Fields {
public:
    FieldFinder(const FieldTraits& wanted, const std::function<void(const void*)>& found)
        : wanted(wanted), found(found) {}

    void Walk(const Referable& r) {
        // Data assets can refer to each other in a circle; without this check the walk would not
        // end.
        if (!seen.insert(&r).second) return;
        // Describe only lists the fields; nothing here writes through them.
        auto& target = const_cast<Referable&>(r);
        if (auto* o = dynamic_cast<Object*>(&target)) {
            for (auto& c : o->Components()) Walk(*c);
            for (auto& child : o->Children()) Walk(*child);
            return;
        }
        target.Describe(*this);
    }

protected:
    void Field(std::string_view, FieldKind, void* value, const FieldTraits& traits, bool) override {
        Visit(value, traits);
    }

private:
    // Tries the wanted type first, so a match is reported and not searched further. Otherwise it
    // goes into list items, then record fields, then a data asset the field points at. Traits are
    // compared by address, so the caller must pass the same traits object that the fields carry.
    void Visit(void* value, const FieldTraits& traits) {
        if (&traits == &wanted) {
            found(value);
        } else if (traits.size && traits.item && traits.itemTraits) {
            for (std::size_t i = 0, n = traits.size(value); i < n; ++i)
                Visit(traits.item(value, i), *traits.itemTraits);
        } else if (traits.describe) {
            traits.describe(value, *this);
        } else if (traits.target) {
            // Objects and components a field points at lie in the same tree; data assets do not.
            if (auto* asset = dynamic_cast<DataAsset*>(traits.target(value))) Walk(*asset);
        }
    }

    const FieldTraits& wanted;
    const std::function<void(const void*)>& found;
    std::unordered_set<const Referable*> seen;
};

}  // namespace

void Assets::VisitFields(std::span<const Referable* const> roots, const FieldTraits& traits,
                         const std::function<void(const void*)>& visit) {
    FieldFinder finder(traits, visit);
    for (const Referable* root : roots) finder.Walk(*root);
}

std::vector<TemplateRef> Assets::TemplatesNamedBy(const Referable& root) {
    std::vector<TemplateRef> found;
    const Referable* roots[] = {&root};
    VisitFields(roots, TraitsOf<TemplateRef>(), [&](const void* value) {
        const auto& ref = *static_cast<const TemplateRef*>(value);
        // A linear search keeps the order in which the templates were met and drops repeats.
        if (!ref.Path().empty() && std::find(found.begin(), found.end(), ref) == found.end())
            found.push_back(ref);
    });
    return found;
}

// Looks for the file without loading it. The answer is false for an empty path, and also while no
// Assets object exists.
bool TemplateRef::IsValid() const {
    return !path.empty() && Assets::GetOrNull() && Assets::Get().Exists("templates", path, ".yaml");
}

// Null and the empty string both mean that no template is named, and both are accepted. A path
// with no file behind it fails at the node, so the fault shows where the field was written.
void TemplateRef::Load(const DataNode& node, std::string_view field, LoadContext&) {
    if (node.IsNull()) {
        path.clear();
        return;
    }
    path = node.AsString(field);
    if (!path.empty() && !IsValid()) node.Fail(field, fmt::format("no template \"{}\"", path));
}

// The path is stored even when the result is false.
bool TemplateRef::FromText(std::string_view text) {
    path = std::string(text);
    return path.empty() || IsValid();
}

// The object constructed last becomes the current one, and the destructor clears current only if
// it still points at the object being destroyed.
Assets::Assets(std::string root_) : root(std::move(root_)) { current = this; }

Assets::~Assets() {
    if (current == this) current = nullptr;
    // Owners are compared by address. An entry left behind could be taken for one of a later
    // Assets object that happens to get the same address.
    std::erase_if(InstanceTemplates(), [this](auto& entry) { return entry.second.owner == this; });
}

Assets& Assets::Get() {
    if (!current) throw std::logic_error("no assets");
    return *current;
}

Assets* Assets::GetOrNull() { return current; }

std::string Assets::FilePath(std::string_view folder, std::string_view path, std::string_view ending) const {
    return fmt::format("{}/{}/{}{}", root, folder, path, ending);
}

bool Assets::Exists(std::string_view folder, std::string_view path, std::string_view ending) const {
    if (path.find("..") != std::string_view::npos) return false;  // content stays inside its folder
    std::error_code ec;
    // With the error code, a file that cannot be examined counts as absent instead of throwing.
    return fs::is_regular_file(FilePath(folder, path, ending), ec);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> out;
    fs::path base = fs::path(root) / folder;
    std::error_code ec;
    if (!fs::is_directory(base, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(base, ec)) {
        if (!e.is_regular_file()) continue;
        // generic_string gives forward slashes on every platform, so the results can be used as
        // content paths.
        auto rel = fs::relative(e.path(), base).generic_string();
        if (rel.size() > ending.size() && rel.ends_with(ending))
            out.push_back(rel.substr(0, rel.size() - ending.size()));
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// Returns the shared asset for the path, reading its file the first time. A missing file is
// reported at the node that asked for it, while faults in the content are reported at the asset's
// own nodes.
DataAsset& Assets::LoadDataNow(std::string_view path, const DataNode& at, std::string_view field) {
    if (auto it = data.find(path); it != data.end()) return *it->second;
    if (!Exists("data", path, ".yaml")) at.Fail(field, fmt::format("no data asset \"{}\"", path));
    DataNode node = DataNode::ParseFile(FilePath("data", path, ".yaml"));
    if (!node.IsMap()) node.Fail("", "a data asset is a map of fields");
    // The class is named by `type:`, or by `class:` in an asset that has a field of its own called type.
    const DataNode* classNode = node.Get("class");
    const DataNode* typeNode = classNode ? classNode : node.Get("type");
    if (!typeNode) node.Fail("type", "is required");
    const DataType* type = DataTypes::Find(typeNode->AsString("type"));
    if (!type || !type->create)
        typeNode->Fail("type", fmt::format("no data asset class \"{}\"", typeNode->Scalar()));
    auto asset = type->create();
    asset->assetPath = std::string(path);
    DataAsset& ref = *asset;
    // Filed before its fields load, so that two assets may refer to each other.
    data.emplace(std::string(path), std::move(asset));
    try {
        LoadContext ctx;
        // Passes on the key that named the class, as it is not one of the asset's fields. When
        // that key is "class", "type" is left for the asset to read.
        LoadFields(ref, node, ctx, {classNode ? "class" : "type"});
        // Deferred steps wait until all fields are read, and OnLoaded runs after them, so it sees
        // the finished asset.
        for (auto& d : ctx.deferred) d();
        ref.OnLoaded();
    } catch (...) {
        // Takes the asset out again so that a later request reads the file anew instead of finding
        // a half-filled asset.
        data.erase(std::string(path));
        throw;
    }
    return ref;
}

std::vector<DataAsset*> Assets::LoadedData() const {
    std::vector<DataAsset*> out;
    for (auto& [path, a] : data) out.push_back(a.get());
    return out;
}

std::vector<const Object*> Assets::HeldPrototypes() const {
    std::vector<const Object*> out;
    // Goes through Holds rather than the raw count, so a template whose only instances were freed
    // without a release is not listed.
    for (auto& [path, t] : templates)
        if (Holds(path) > 0) out.push_back(t->prototype.get());
    return out;
}

// The returned reference stays good until UnloadUnused erases the template, since loading others
// does not move it. Loading adds no hold; callers that need the template to stay must count one.
Template& Assets::LoadTemplateNow(std::string_view path) {
    if (auto it = templates.find(path); it != templates.end()) return *it->second;
    std::string p(path);
    // If A contains B and B contains A, the list is A, B when A is asked for again, and the load
    // fails here instead of recursing without end.
    if (std::find(loadingTemplates.begin(), loadingTemplates.end(), p) != loadingTemplates.end())
        throw ContentError(FilePath("templates", path, ".yaml"), 0, "template", "contains itself");
    if (!Exists("templates", path, ".yaml"))
        throw ContentError(FilePath("templates", path, ".yaml"), 0, "", "no such template");
    loadingTemplates.push_back(p);
    // Takes the path off the list on every way out, including an exception; otherwise a failed
    // template would later be reported as containing itself.
    struct Pop {
        std::vector<std::string>& v;
        ~Pop() { v.pop_back(); }
    } pop{loadingTemplates};

    DataNode node = DataNode::ParseFile(FilePath("templates", path, ".yaml"));
    LoadContext ctx;
    auto rootObject = BuildObject(node, ctx, LastPart(path));
    // Counts by index and rereads the size, so a step that adds another deferred step does not
    // break the loop, and the added one runs too.
    for (std::size_t i = 0; i < ctx.deferred.size(); ++i) ctx.deferred[i]();
    auto t = std::make_unique<Template>();
    t->path = p;
    t->prototype = std::move(rootObject);
    Template& ref = *t;
    // Filed only when complete, so a failed load leaves nothing behind.
    templates.emplace(p, std::move(t));
    return ref;
}

// Makes an object from a node: a copy of another template when "template" is given, else an empty
// object. The node's remaining keys are then applied on top. The base template gets no hold,
// because its tree has been copied and the base may be unloaded.
std::unique_ptr<Object> Assets::BuildObject(const DataNode& node, LoadContext& ctx,
                                            const std::string& defaultName) {
    if (!node.IsMap()) node.Fail("", "an object is a map");
    std::unique_ptr<Object> o;
    bool partial = false;
    if (const DataNode* base = node.Get("template")) {
        Template& t = LoadTemplateNow(base->AsString("template"));
        o = CloneTree(t.Prototype());
        partial = true;
    } else {
        o = std::make_unique<Object>(defaultName);
    }
    // Children are built with the same context, so only the outermost object becomes the root. A
    // base template loads with a context of its own.
    if (!ctx.root) ctx.root = o.get();
    ApplyObjectNode(*o, node, ctx, partial);
    return o;
}

// Applies the keys in the order Entries gives them. An override can therefore reach a child that
// this same node adds only if "children" came before it. With partial set, component keys change
// components that the object already has.
void Assets::ApplyObjectNode(Object& o, const DataNode& node, LoadContext& ctx, bool partial) {
    if (!node.IsMap()) node.Fail("", "an object is a map");
    for (auto& [key, value] : node.Entries()) {
        if (key == "template") continue;
        if (key == "name") {
            o.SetName(value.AsString(key));
        } else if (key == "tag") {
            o.SetTag(value.AsString(key));
        } else if (key == "layer") {
            o.SetLayer(static_cast<int>(value.AsInt(key)));
        } else if (key == "active") {
            o.SetActive(value.AsBool(key));
        } else if (key == "position") {
            glm::vec3 p{0};
            Detail::LoadVector(&p[0], 3, value, key);
            o.SetLocalPosition(p);
        } else if (key == "rotation") {
            o.SetLocalRotation(static_cast<float>(value.AsDouble(key)));
        } else if (key == "scale") {
            glm::vec3 s{1};
            // A single number scales x and y and leaves z at 1, so 2 becomes (2, 2, 1).
            if (value.IsScalar()) {
                float k = static_cast<float>(value.AsDouble(key));
                s = {k, k, 1};
            } else {
                Detail::LoadVector(&s[0], 3, value, key);
            }
            o.SetLocalScale(s);
        } else if (key == "children") {
            if (!value.IsList()) value.Fail(key, "expected a list of objects");
            // On a copy of a template, these are added after the children it already has.
            for (auto& item : value.Items()) o.AddChild(BuildObject(item, ctx, "Object"));
        } else if (key == "overrides") {
            if (!value.IsMap()) value.Fail(key, "expected a map from paths to objects");
            for (auto& [path, sub] : value.Entries()) {
                Object* target = o.Find(path);
                if (!target) sub.Fail(path, "no object at this path");
                // The target came with the object, so its node is partial as well: it changes what
                // is there and leaves the rest.
                ApplyObjectNode(*target, sub, ctx, true);
            }
        } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) {
            const ComponentType* type = ComponentTypes::Find(key);
            if (!type || !type->create) value.Fail(key, "no component class of that name");
            // A list under a class name puts that many components of the class on the object, in order.
            if (value.IsList()) {
                int nth = 0;
                for (auto& item : value.Items()) ApplyComponentNode(o, *type, item, ctx, partial, nth++);
            } else {
                ApplyComponentNode(o, *type, value, ctx, partial, 0);
            }
        } else {
            value.Fail(key, "is not a field of an object");
        }
    }
}

// Finds the nth component of the type on a partial object, or adds one when there are not that
// many. If a template has one component of a class and the node lists two, item 0 changes the
// existing one; for item 1 the search ends without a match and a second is added.
void Assets::ApplyComponentNode(Object& o, const ComponentType& type, const DataNode& value, LoadContext& ctx,
                                bool partial, int nth) {
    Component* c = nullptr;
    bool existing = false;
    if (partial)
        for (auto& have : o.Components())
            if (&have->Type() == &type && nth-- == 0) {
                c = have.get();
                existing = true;
                break;
            }
    if (!c) c = &o.AddComponent(type.create());
    // Deferred building aside, ctx.self must name the object that owns the fields being read, and
    // the previous value is put back for the caller.
    Object* savedSelf = ctx.self;
    ctx.self = &o;
    LoadFields(*c, value, ctx, {"enabled"}, existing);
    if (const DataNode* en = value.IsMap() ? value.Get("enabled") : nullptr)
        c->SetEnabled(en->AsBool("enabled"));
    ctx.self = savedSelf;
}

// Works in two passes, since a field may refer to an object or component that is copied later than
// its own. Only when the map is full can all references be redirected.
std::unique_ptr<Object> Assets::CloneTree(const Object& source) {
    CloneMap map;
    std::vector<Component*> made;
    auto copy = CloneInto(source, nullptr, map, made);
    for (Component* c : made) RemapFields(*c, map);
    return copy;
}

Ref<Object> Assets::InstantiateNow(std::string_view path, const Placement& placement) {
    Template& t = LoadTemplateNow(path);
    auto clone = CloneTree(t.Prototype());
    clone->SetName(clone->Name() + "(Clone)");
    Object* parent = placement.parent.Get();
    glm::vec3 pos = placement.position;
    float rot = placement.rotation;
    // Turns world values into values local to the parent. With a parent rotated by 30 and a wanted
    // rotation of 90, the local rotation is 60. Without a parent the two are the same.
    if (placement.worldSpace && parent) {
        pos = parent->InverseTransformPoint(pos);
        rot -= parent->Rotation();
    }
    // Replaces the prototype's own position and rotation; its scale is kept.
    clone->SetLocalPosition(pos);
    clone->SetLocalRotation(rot);
    ++t.holds;
    // The slot was last used by an instance freed without a release: its hold goes now.
    auto& instances = InstanceTemplates();
    if (auto old = instances.find(clone->HandleIndex()); old != instances.end() && old->second.owner == this)
        if (auto held = templates.find(old->second.path); held != templates.end())
            DropHold(held->second->holds);
    // Must come before Adopt, because moving the clone away leaves the pointer empty.
    instances[clone->HandleIndex()] = {clone->HandleGeneration(), t.path, this};
    Object& o = Scene::Current().Adopt(std::move(clone), parent);
    return Ref<Object>(o);
}

// Loads the template at once, so that a fault is logged now and the preparer can start on its
// prototype. Even a failed request completes through pending, on a later frame like the others.
Request<Ref<Object>> Assets::Instantiate(const TemplateRef& ref, const Placement& placement) {
    Request<Ref<Object>> request;
    auto state = request.Shared();
    bool hadParent = placement.parent.Get() != nullptr;
    Pending p;
    p.frame = Time::FrameCount();
    try {
        const Template& t = LoadTemplateNow(ref.Path());
        if (preparer) p.ready = preparer(t.Prototype());
    } catch (const ContentError& e) {
        Log::Error("cannot instantiate \"{}\": {}", ref.Path(), e.what());
        p.complete = [state] { state->Complete(false, {}); };
        pending.push_back(std::move(p));
        return request;
    }
    // Captures the path and not the template, which has no hold yet and may be unloaded during the
    // wait; InstantiateNow then loads it again. hadParent tells a parent that has gone from one
    // that was never given.
    p.complete = [this, state, path = ref.Path(), placement, hadParent] {
        bool abandoned = state->signal.Abandoned();
        if (abandoned || (hadParent && !placement.parent)) {
            state->Complete(false, {});
            return;
        }
        state->Complete(true, InstantiateNow(path, placement));
    };
    pending.push_back(std::move(p));
    return request;
}

// The generation check keeps an object that reuses an old slot from dropping the earlier
// instance's hold. An object without a matching entry is still destroyed, with no hold changed.
void Assets::ReleaseInstance(Object& instance) {
    auto& map = InstanceTemplates();
    auto it = map.find(instance.HandleIndex());
    if (it != map.end() && it->second.generation == instance.HandleGeneration() && it->second.owner == this) {
        if (auto t = templates.find(it->second.path); t != templates.end()) DropHold(t->second->holds);
        map.erase(it);
    }
    instance.Destroy();
}

Request<Template*> Assets::LoadTemplate(const TemplateRef& ref) {
    Request<Template*> request;
    auto state = request.Shared();
    Pending p;
    p.frame = Time::FrameCount();
    Template* t = nullptr;
    try {
        t = &LoadTemplateNow(ref.Path());
        // Taken at the request and not at completion, so UnloadUnused cannot free the template
        // during the wait. ReleaseTemplate gives it back.
        ++t->holds;
        if (preparer) p.ready = preparer(t->Prototype());
    } catch (const ContentError& e) {
        Log::Error("cannot load \"{}\": {}", ref.Path(), e.what());
    }
    p.complete = [state, t] { state->Complete(t != nullptr, t); };
    pending.push_back(std::move(p));
    return request;
}

void Assets::ReleaseTemplate(const TemplateRef& ref) {
    if (auto t = templates.find(ref.Path()); t != templates.end() && t->second->holds > 0) --t->second->holds;
}

// Subtracts the freed instances without changing anything: a count of 3 with one instance freed
// unreleased gives 2. A template that is not loaded has 0.
int Assets::Holds(std::string_view templatePath) const {
    auto t = templates.find(templatePath);
    if (t == templates.end()) return 0;
    int freed = 0;  // instances gone without a release, whose holds UnloadUnused drops
    for (auto& [index, entry] : InstanceTemplates())
        freed += entry.owner == this && entry.path == templatePath && entry.Freed(index);
    return std::max(0, t->second->holds - freed);
}

// Settles the holds of freed instances first, so a template they alone kept is freed in the same
// call. Pointers to a freed template are invalid afterwards.
int Assets::UnloadUnused() {
    std::erase_if(InstanceTemplates(), [this](auto& item) {
        auto& [index, entry] = item;
        if (entry.owner != this || !entry.Freed(index)) return false;
        if (auto t = templates.find(entry.path); t != templates.end()) DropHold(t->second->holds);
        return true;
    });
    int freed = 0;
    for (auto it = templates.begin(); it != templates.end();) {
        if (it->second->holds <= 0) {
            it = templates.erase(it);
            ++freed;
        } else {
            ++it;
        }
    }
    return freed;
}

void Assets::AddPending(std::function<bool()> ready, std::function<void()> complete) {
    pending.push_back({Time::FrameCount(), std::move(ready), std::move(complete)});
}

// A request made in frame 10 can complete in frame 11 at the earliest, and later if its ready test
// still fails. One without a test is ready as soon as the frame has passed.
void Assets::Update() {
    auto frame = Time::FrameCount();
    // Completing one may request another: that one waits for a later frame.
    std::vector<Pending> due;
    // Due requests are moved out before any runs, because a completion may add to pending while it
    // would still be iterated.
    std::erase_if(pending, [&](Pending& p) {
        if (p.frame >= frame || (p.ready && !p.ready())) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due) {
        try {
            p.complete();
        } catch (const std::exception& e) {
            // Caught for each request, so one failure does not stop the others that are due.
            Log::Error("a request failed: {}", e.what());
        }
    }
}

}  // namespace Engine

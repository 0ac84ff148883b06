#pragma once
// Content on disk, below assets/: templates (objects described in YAML, instantiated by copying a
// prototype), data assets, and the art and sound that other parts of the engine load through here.
// Everything loads by reference with hold counts; requests complete on a later frame, never inside the call.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Request.h"
#include "engine/scene/Object.h"

namespace Engine {

class LoadContext;
struct FieldTraits;

/// A loaded template: a prototype tree that instances copy.
class Template {
public:
    const std::string& Path() const { return path; }
    const Object& Prototype() const { return *prototype; }

private:
    friend class Assets;
    std::string path;
    std::unique_ptr<Object> prototype;
    int holds = 0;
};

/// A field that names a template to load or instantiate later ("effects/splash").
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string p) : path(std::move(p)) {}
    const std::string& Path() const { return path; }
    /// Names a template that exists.
    bool IsValid() const;
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const { return path; }
    bool FromText(std::string_view text);
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;

private:
    std::string path;
};

/// Where an instance goes and how it starts.
struct Placement {
    Ref<Object> parent;
    glm::vec3 position{0};
    float rotation = 0;
    bool worldSpace = true;  // position and rotation are world values (else local to the parent)
};

class Assets {
public:
    /// `root` holds templates/, data/, art/, audio/ ...
    explicit Assets(std::string root);
    ~Assets();
    static Assets& Get();
    static Assets* GetOrNull();
    const std::string& Root() const { return root; }
    /// The full path of a content file: FilePath("templates", "world/buoy", ".yaml").
    std::string FilePath(std::string_view folder, std::string_view path, std::string_view ending) const;
    bool Exists(std::string_view folder, std::string_view path, std::string_view ending) const;

    // Data assets: loaded at first use, then shared; never unloaded (they hold the game's state).
    DataAsset& LoadDataNow(std::string_view path, const DataNode& at, std::string_view field);
    template <class T>
    T& Data(std::string_view path) {
        DataNode here =
            DataNode::MakeScalar(std::string(path), 0, std::make_shared<const std::string>("code"));
        T* t = dynamic_cast<T*>(&LoadDataNow(path, here, "data"));
        if (!t) here.Fail("data", "is not the asset type asked for");
        return *t;
    }
    std::vector<DataAsset*> LoadedData() const;
    /// The prototype of every template that something holds.
    std::vector<const Object*> HeldPrototypes() const;

    // Templates.
    /// Loads (or finds) a template now; throws ContentError on a fault.
    Template& LoadTemplateNow(std::string_view path);
    /// Copies a template into the scene now. For the engine's own use and tests; game code requests.
    Ref<Object> InstantiateNow(std::string_view path, const Placement& placement = {});
    /// An instance on a later frame. It is released on arrival when the routine that awaited it has
    /// ended, or when its parent has gone; otherwise it arrives even if the requester has gone.
    Request<Ref<Object>> Instantiate(const TemplateRef& ref, const Placement& placement = {});
    /// Destroys an instance and drops its hold on its template; one freed with its parent drops it too.
    void ReleaseInstance(Object& instance);
    /// Copies a detached tree (a prototype) with references inside it following the copy.
    static std::unique_ptr<Object> CloneTree(const Object& source);

    // Holds on templates (what an instance or a load keeps alive).
    Request<Template*> LoadTemplate(const TemplateRef& ref);
    void ReleaseTemplate(const TemplateRef& ref);
    int Holds(std::string_view templatePath) const;
    /// Frees templates that nothing holds; returns how many.
    int UnloadUnused();

    /// Runs in the routine phase: completes the requests that are due.
    void Update();
    /// Another part of the engine (the renderer) may get an instance's art ready before it arrives: the
    /// request completes once the returned test passes.
    using Preparer = std::function<std::function<bool()>(const Object& prototype)>;
    void SetPreparer(Preparer p) { preparer = std::move(p); }
    /// A request of another part of the engine (a sound clip): `complete` runs in the routine phase of a
    /// later frame, once `ready` passes.
    void AddPending(std::function<bool()> ready, std::function<void()> complete);

    /// Every template that `root`'s fields name, through lists, records, the data assets they refer to
    /// and, for an object, its components and children; each once, in the order met. Nothing is loaded.
    static std::vector<TemplateRef> TemplatesNamedBy(const Referable& root);
    /// Calls `visit` with every field of the type that `traits` describes, found below `roots` as
    /// TemplatesNamedBy finds templates; each object, component and data asset is read once.
    static void VisitFields(std::span<const Referable* const> roots, const FieldTraits& traits,
                            const std::function<void(const void*)>& visit);

    /// Every file of a kind, as paths without their ending ("world/buoy").
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;

private:
    struct Pending {
        std::uint64_t frame;
        std::function<bool()> ready;
        std::function<void()> complete;
    };
    std::unique_ptr<Object> BuildObject(const DataNode& node, LoadContext& ctx,
                                        const std::string& defaultName);
    void ApplyObjectNode(Object& o, const DataNode& node, LoadContext& ctx, bool partial);
    /// One component of the type from its fields; a partial object changes its nth one of the type.
    void ApplyComponentNode(Object& o, const ComponentType& type, const DataNode& value, LoadContext& ctx,
                            bool partial, int nth);

    std::string root;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> data;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    std::vector<std::string> loadingTemplates;  // to catch a template that contains itself
    std::vector<Pending> pending;
    Preparer preparer;
};

}  // namespace Engine

#pragma once
// A component, data asset or record lists its fields once, in Describe:
//
//     void Describe(Fields& fields) override {
//         Base::Describe(fields);
//         fields.Required(FIELD(playerColl));   // content must set it
//         fields.Optional(FIELD(sinkDepth));    // the member's initialiser is the default
//         fields.State(FIELD(timer));           // run state: not content, but the scripted player sees it
//     }
//
// That one list serves loading from content (with file, line and field in every fault), instantiating
// templates (references inside a template follow the copy), the content check and the scripted player.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#define FIELD(member) #member, member

namespace Engine {

class Object;
class Component;
class DataAsset;
class Fields;
struct FieldTraits;

enum class FieldKind { Required, Optional, State };

/// What loading a field needs besides the text: where it is, and what it may refer to.
class LoadContext {
public:
    /// The object whose components are being loaded (templates), or nullptr (data assets).
    Object* self = nullptr;
    /// The top of the template being built: "/" in a path.
    Object* root = nullptr;
    /// Runs once the whole template exists, so that paths to later objects resolve.
    std::vector<std::function<void()>> deferred;

    /// An object by path from `from`: "." itself, "Body/Arm" below it, "../Other" beside it, "/X" from the
    /// template's top. Throws ContentError at `node` when there is none.
    Object& ResolvePath(const Object* from, const DataNode& node, std::string_view field) const;
    /// A data asset by its path below assets/data, loaded now if need be.
    DataAsset& Data(const DataNode& node, std::string_view field) const;
};

/// Maps prototype objects and components to their copies when a template is instantiated.
class RemapContext {
public:
    virtual ~RemapContext() = default;
    /// The copy of `original`, or `original` itself when it lies outside the template.
    virtual Referable* Map(Referable* original) const = 0;
};

/// Operations on one type of field; made once per type by TraitsOf<T>().
struct FieldTraits {
    const char* typeName;
    void (*load)(void* value, const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string (*toText)(const void* value);
    bool (*fromText)(void* value, std::string_view text);
    void (*remap)(void* value, const RemapContext& ctx);
    // Navigation for the scripted player: the fields of a record, a list's items, a reference's target.
    void (*describe)(void* value, Fields& fields);
    std::size_t (*size)(const void* value);
    void* (*item)(void* value, std::size_t index);
    const FieldTraits* itemTraits;
    Referable* (*target)(const void* value);
    /// The value as content (for save documents); nullptr for types that are not saved.
    DataNode (*save)(const void* value);
};

template <class T>
const FieldTraits& TraitsOf();

class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void Required(std::string_view name, T& value) {
        Field(name, FieldKind::Required, &value, TraitsOf<T>(), false);
    }
    template <class T>
    void Optional(std::string_view name, T& value) {
        Field(name, FieldKind::Optional, &value, TraitsOf<T>(), false);
    }
    /// Run state worth watching; never read from content.
    template <class T>
    void State(std::string_view name, T& value) {
        if (WantsState()) Field(name, FieldKind::State, &value, TraitsOf<T>(), false);
    }
    /// A read-only value computed when asked for ("IsThumbDown").
    template <class F>
    void Computed(std::string_view name, F&& get) {
        if (!WantsState()) return;
        auto value = get();
        Field(name, FieldKind::State, &value, TraitsOf<decltype(value)>(), true);
    }

    virtual bool WantsState() const { return false; }

protected:
    virtual void Field(std::string_view name, FieldKind kind, void* value, const FieldTraits& traits,
                       bool readOnly) = 0;
};

/// Loads the fields of `target` from a map node; unknown keys and missing required fields are faults.
/// `ignoredKeys` are keys of the map that belong to someone else (a template's "name", "children" ...).
/// With `partial`, only the keys present are set (overriding a copy); nothing is required.
void LoadFields(Referable& target, const DataNode& map, LoadContext& ctx,
                std::initializer_list<std::string_view> ignoredKeys = {}, bool partial = false);
/// Points every reference of `target` at the copies that `ctx` knows.
void RemapFields(Referable& target, const RemapContext& ctx);
/// The content fields of `target` as a map, in the order they are listed (what a save document holds).
DataNode SaveFields(Referable& target);

/// A field found by name, for the scripted player. A computed field has no address: its text and
/// target are taken when it is found.
struct FieldPointer {
    void* value = nullptr;
    const FieldTraits* traits = nullptr;
    bool readOnly = false;
    bool found = false;
    std::string computedText;
    Referable* computedTarget = nullptr;
    explicit operator bool() const { return found; }
    std::string Text() const;
    Referable* Target() const;
};
FieldPointer FindRecordField(void* record, const FieldTraits& traits, std::string_view name);
/// Finds a field (content or state) of a Referable by name.
FieldPointer FindField(Referable& target, std::string_view name);
/// The names and types of every field, for listings.
std::vector<std::pair<std::string, std::string>> ListFields(Referable& target, bool withState);

// Enumerations name their values once:
//     enum class BoosterType { Shield, CoinMagnet, FishMagnet, Multiplier, FastForward };
//     REFLECT_ENUM(BoosterType, Shield, CoinMagnet, FishMagnet, Multiplier, FastForward)
// (REFLECT_NESTED_ENUM inside a class). Values may be given: REFLECT_ENUM(Side, Left = 0, Right = 1).
#define REFLECT_ENUM(E, ...) \
    [[maybe_unused]] constexpr std::string_view KiroEnumNames(E*) { return #__VA_ARGS__; }
#define REFLECT_NESTED_ENUM(E, ...) \
    friend constexpr std::string_view KiroEnumNames(E*) { return #__VA_ARGS__; }

namespace Detail {

/// Name and value pairs parsed from a REFLECT_ENUM list.
const std::vector<std::pair<std::string, long long>>& EnumTable(std::string_view list);

template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires(T* p) { KiroEnumNames(p); };
template <class T>
concept Record =
    std::is_class_v<T> && !std::is_base_of_v<Referable, T> && requires(T& t, Fields& f) { t.Describe(f); };
/// A type that loads and prints itself: Color, Curve, Sprite, asset references ...
template <class T>
concept SelfLoading = requires(T& t, const T& ct, const DataNode& n, std::string_view f, LoadContext& c) {
    t.Load(n, f, c);
    { ct.ToText() } -> std::convertible_to<std::string>;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Item = T;
};

std::string NumberText(double v);
/// The shortest text that reads back as the same float (or double).
std::string RealText(float v);
std::string RealText(double v);
bool ParseNumber(std::string_view text, double& out);
bool ParseBool(std::string_view text, bool& out);
std::string ReferableText(const Referable* r);
std::string_view TrimText(std::string_view s);
bool ParseVector(std::string_view text, float* out, int n);
void LoadVector(float* out, int n, const DataNode& node, std::string_view field);
std::string VectorText(const float* v, int n);
void LoadRecord(void* value, void (*describe)(void*, Fields&), const DataNode& node, std::string_view field,
                LoadContext& ctx);
void RemapRecord(void* value, void (*describe)(void*, Fields&), const RemapContext& ctx);
DataNode SaveRecord(void* value, void (*describe)(void*, Fields&));
DataNode SavedScalar(std::string text, bool quoted);
DataNode SavedNull();
DataNode SavedList();
DataNode SavedVector(const float* v, int n);
[[noreturn]] void FailType(const DataNode& node, std::string_view field, std::string_view wanted);

template <class T>
void LoadRef(Ref<T>& ref, const DataNode& node, std::string_view field, LoadContext& ctx) {
    if (node.IsNull() || (node.IsScalar() && (node.Scalar().empty() || node.Scalar() == "~"))) {
        ref = nullptr;
        return;
    }
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        DataAsset& a = ctx.Data(node, field);
        T* t = dynamic_cast<T*>(&a);
        if (!t) FailType(node, field, typeid(T).name());
        ref = t;
    } else if constexpr (std::is_base_of_v<Object, T>) {
        ctx.deferred.push_back([&ref, node, f = std::string(field), &ctx, from = ctx.self] {
            ref = &ctx.ResolvePath(from, node, f);
        });
    } else {
        // A component, or an interface a component implements, on the object at the path.
        ctx.deferred.push_back([&ref, node, f = std::string(field), &ctx, from = ctx.self] {
            Object& o = ctx.ResolvePath(from, node, f);
            ref = o.GetComponent<T>();
            if (!ref) FailType(node, f, typeid(T).name());
        });
    }
}

}  // namespace Detail

template <class T>
const FieldTraits& TraitsOf() {
    using namespace Detail;
    static const FieldTraits traits = [] {
        FieldTraits t{};
        t.typeName = typeid(T).name();
        if constexpr (std::is_same_v<T, bool>) {
            t.typeName = "bool";
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext&) {
                *static_cast<bool*>(v) = n.AsBool(f);
            };
            t.toText = [](const void* v) {
                return std::string(*static_cast<const bool*>(v) ? "true" : "false");
            };
            t.fromText = [](void* v, std::string_view s) { return ParseBool(s, *static_cast<bool*>(v)); };
            t.save = [](const void* v) {
                return SavedScalar(*static_cast<const bool*>(v) ? "true" : "false", false);
            };
        } else if constexpr (std::is_integral_v<T>) {
            t.typeName = "int";
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext&) {
                *static_cast<T*>(v) = static_cast<T>(n.AsInt(f));
            };
            t.toText = [](const void* v) { return std::to_string(*static_cast<const T*>(v)); };
            t.save = [](const void* v) {
                return SavedScalar(std::to_string(*static_cast<const T*>(v)), false);
            };
            t.fromText = [](void* v, std::string_view s) {
                double d;
                if (!ParseNumber(s, d) || d != static_cast<double>(static_cast<long long>(d))) return false;
                *static_cast<T*>(v) = static_cast<T>(d);
                return true;
            };
        } else if constexpr (std::is_floating_point_v<T>) {
            t.typeName = "real";
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext&) {
                *static_cast<T*>(v) = static_cast<T>(n.AsDouble(f));
            };
            t.toText = [](const void* v) { return RealText(*static_cast<const T*>(v)); };
            t.save = [](const void* v) { return SavedScalar(RealText(*static_cast<const T*>(v)), false); };
            t.fromText = [](void* v, std::string_view s) {
                double d;
                if (!ParseNumber(s, d)) return false;
                *static_cast<T*>(v) = static_cast<T>(d);
                return true;
            };
        } else if constexpr (std::is_same_v<T, std::string>) {
            t.typeName = "text";
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext&) {
                *static_cast<std::string*>(v) = n.IsNull() ? std::string() : n.AsString(f);
            };
            t.toText = [](const void* v) { return *static_cast<const std::string*>(v); };
            t.save = [](const void* v) { return SavedScalar(*static_cast<const std::string*>(v), true); };
            t.fromText = [](void* v, std::string_view s) {
                *static_cast<std::string*>(v) = std::string(s);
                return true;
            };
        } else if constexpr (ReflectedEnum<T>) {
            t.typeName = "enumeration";
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext&) {
                const auto& table = EnumTable(KiroEnumNames(static_cast<T*>(nullptr)));
                const std::string& s = n.AsString(f);
                for (auto& [name, value] : table)
                    if (name == s) {
                        *static_cast<T*>(v) = static_cast<T>(value);
                        return;
                    }
                if (!n.Quoted()) {  // save documents keep the number
                    double d;
                    if (ParseNumber(s, d)) {
                        *static_cast<T*>(v) = static_cast<T>(static_cast<long long>(d));
                        return;
                    }
                }
                std::string names;
                for (auto& [name, value] : table) names += (names.empty() ? "" : ", ") + name;
                n.Fail(f, "expected one of " + names);
            };
            t.toText = [](const void* v) {
                const auto& table = EnumTable(KiroEnumNames(static_cast<T*>(nullptr)));
                auto value = static_cast<long long>(*static_cast<const T*>(v));
                for (auto& [name, x] : table)
                    if (x == value) return name;
                return std::to_string(value);
            };
            t.save = [](const void* v) {
                return SavedScalar(std::to_string(static_cast<long long>(*static_cast<const T*>(v))), false);
            };
            t.fromText = [](void* v, std::string_view s) {
                for (auto& [name, value] : EnumTable(KiroEnumNames(static_cast<T*>(nullptr))))
                    if (name == s) {
                        *static_cast<T*>(v) = static_cast<T>(value);
                        return true;
                    }
                double d;
                if (!ParseNumber(s, d)) return false;
                *static_cast<T*>(v) = static_cast<T>(static_cast<long long>(d));
                return true;
            };
        } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                             std::is_same_v<T, glm::vec4>) {
            t.typeName = "vector";
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext&) {
                LoadVector(&(*static_cast<T*>(v))[0], T::length(), n, f);
            };
            t.toText = [](const void* v) { return VectorText(&(*static_cast<const T*>(v))[0], T::length()); };
            t.fromText = [](void* v, std::string_view s) {
                return ParseVector(s, &(*static_cast<T*>(v))[0], T::length());
            };
            t.save = [](const void* v) { return SavedVector(&(*static_cast<const T*>(v))[0], T::length()); };
        } else if constexpr (IsRef<T>::value) {
            using Target = typename IsRef<T>::Target;
            t.typeName = "reference";
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext& c) {
                LoadRef(*static_cast<T*>(v), n, f, c);
            };
            t.toText = [](const void* v) {
                auto& r = *static_cast<const T*>(v);
                const Referable* p = nullptr;
                if (auto* x = r.Get()) {
                    if constexpr (std::is_base_of_v<Referable, Target>)
                        p = x;
                    else
                        p = dynamic_cast<const Referable*>(x);
                }
                return ReferableText(p);
            };
            t.remap = [](void* v, const RemapContext& c) {
                auto& r = *static_cast<T*>(v);
                Target* x = r.Get();
                if (!x) return;
                Referable* asRef;
                if constexpr (std::is_base_of_v<Referable, Target>)
                    asRef = x;
                else
                    asRef = dynamic_cast<Referable*>(x);
                Referable* mapped = c.Map(asRef);
                if (mapped != asRef) r = dynamic_cast<Target*>(mapped);
            };
            if constexpr (std::is_base_of_v<DataAsset, Target>)
                t.save = [](const void* v) {
                    auto* x = static_cast<const T*>(v)->Get();
                    return x ? SavedScalar(x->AssetPath(), true) : SavedNull();
                };
            t.target = [](const void* v) -> Referable* {
                auto* x = static_cast<const T*>(v)->Get();
                if constexpr (std::is_base_of_v<Referable, Target>)
                    return x;
                else
                    return dynamic_cast<Referable*>(x);
            };
        } else if constexpr (IsVector<T>::value) {
            using Item = typename IsVector<T>::Item;
            t.typeName = "list";
            t.itemTraits = &TraitsOf<Item>();
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext& c) {
                auto& list = *static_cast<T*>(v);
                if (n.IsNull()) {
                    list.clear();
                    return;
                }
                if (!n.IsList()) n.Fail(f, "expected a list");
                list.clear();
                list.resize(n.Items().size());  // sized first: deferred references keep their addresses
                const auto& items = TraitsOf<Item>();
                for (std::size_t i = 0; i < list.size(); ++i) {
                    std::string itemField = std::string(f) + "[" + std::to_string(i) + "]";
                    items.load(&list[i], n.Items()[i], itemField, c);
                }
            };
            t.toText = [](const void* v) {
                auto& list = *static_cast<const T*>(v);
                std::string s = "[";
                const auto& items = TraitsOf<Item>();
                for (std::size_t i = 0; i < list.size(); ++i) {
                    if (i) s += ", ";
                    s += items.toText ? items.toText(&list[i]) : "{...}";
                }
                return s + "]";
            };
            t.remap = [](void* v, const RemapContext& c) {
                const auto& items = TraitsOf<Item>();
                if (!items.remap) return;
                for (auto& x : *static_cast<T*>(v)) items.remap(&x, c);
            };
            t.size = [](const void* v) { return static_cast<const T*>(v)->size(); };
            if (TraitsOf<Item>().save)
                t.save = [](const void* v) {
                    DataNode list = SavedList();
                    const auto& items = TraitsOf<Item>();
                    for (auto& x : *static_cast<const T*>(v)) list.Add(items.save(&x));
                    return list;
                };
            t.item = [](void* v, std::size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
            if (!TraitsOf<Item>().remap) t.remap = nullptr;
        } else if constexpr (SelfLoading<T>) {
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext& c) {
                static_cast<T*>(v)->Load(n, f, c);
            };
            t.toText = [](const void* v) { return std::string(static_cast<const T*>(v)->ToText()); };
            if constexpr (requires(T& x, std::string_view s) { x.FromText(s); }) {
                t.fromText = [](void* v, std::string_view s) { return static_cast<T*>(v)->FromText(s); };
                t.save = [](const void* v) { return SavedScalar(static_cast<const T*>(v)->ToText(), true); };
            }
        } else if constexpr (Record<T>) {
            t.typeName = "record";
            t.describe = [](void* v, Fields& fields) { static_cast<T*>(v)->Describe(fields); };
            t.load = [](void* v, const DataNode& n, std::string_view f, LoadContext& c) {
                LoadRecord(v, TraitsOf<T>().describe, n, f, c);
            };
            t.toText = [](const void*) { return std::string("{...}"); };
            t.remap = [](void* v, const RemapContext& c) { RemapRecord(v, TraitsOf<T>().describe, c); };
            t.save = [](const void* v) { return SaveRecord(const_cast<void*>(v), TraitsOf<T>().describe); };
        } else {
            static_assert(sizeof(T) == 0, "this type cannot be a field");
        }
        return t;
    }();
    return traits;
}

/// A record's content fields as a map, in the order they are listed.
template <class R>
DataNode SaveRecordFields(R& record) {
    return Detail::SaveRecord(&record, TraitsOf<R>().describe);
}

/// The name a REFLECT_ENUM list gives a value; "?" for a value it does not list.
template <Detail::ReflectedEnum T>
std::string_view EnumName(T value) {
    for (const auto& [name, v] : Detail::EnumTable(KiroEnumNames(static_cast<T*>(nullptr))))
        if (v == static_cast<long long>(value)) return name;
    return "?";
}

}  // namespace Engine

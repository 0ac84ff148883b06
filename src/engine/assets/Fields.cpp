/*
 * Carries out the operations on described fields: loading, saving, remapping references, finding
 * and listing. Each operation passes its own Fields visitor to Describe, which calls Field with a
 * member's address and its FieldTraits; the visitor then works through the traits' function
 * pointers without knowing the type. Records nest by the same route, as their traits call back
 * into LoadRecord, RemapRecord and SaveRecord. The text helpers here serve those traits.
 */
#include "engine/assets/Fields.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

namespace Engine {

Object& LoadContext::ResolvePath(const Object* from, const DataNode& node, std::string_view field) const {
    const std::string& path = node.AsString(field);
    std::string_view rest = path;
    // A leading slash moves the start to the template's top: "/Body/Arm" is looked up as
    // "Body/Arm" from `root`. Other paths start at `from`.
    if (!rest.empty() && rest.front() == '/') {
        from = root;
        rest.remove_prefix(1);
    }
    // Null when a data asset is being loaded, as there is no object to start from.
    if (!from) node.Fail(field, "a reference to an object needs a template");
    Object* found = from->Find(rest);
    if (!found) node.Fail(field, fmt::format("no object at \"{}\"", path));
    return *found;
}

DataAsset& LoadContext::Data(const DataNode& node, std::string_view field) const {
    return Assets::Get().LoadDataNow(node.AsString(field), node, field);
}

namespace Detail {

const std::vector<std::pair<std::string, long long>>& EnumTable(std::string_view list) {
    // The keys are views of the lists themselves, so a list must live as long as the program, as
    // the literals from REFLECT_ENUM do. Map nodes never move, so returned references stay valid
    // while other tables are added.
    static std::map<std::string_view, std::vector<std::pair<std::string, long long>>> tables;
    auto it = tables.find(list);
    if (it != tables.end()) return it->second;
    std::vector<std::pair<std::string, long long>> table;
    // The value for the next name without one of its own, counted as C++ does: "A, B = 5, C" gives
    // A 0, B 5 and C 6.
    long long next = 0;
    std::size_t start = 0;
    while (start <= list.size()) {
        auto comma = list.find(',', start);
        auto part = TrimText(
            list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // An empty part, as after a trailing comma, is skipped without using up a value.
        if (!part.empty()) {
            auto eq = part.find('=');
            std::string name(TrimText(part.substr(0, eq)));
            if (eq != std::string_view::npos) {
                double v = 0;
                ParseNumber(TrimText(part.substr(eq + 1)), v);
                next = static_cast<long long>(v);
            }
            table.emplace_back(std::move(name), next++);
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return tables.emplace(list, std::move(table)).first->second;
}

// Returns a view into the caller's text, so it must not outlive that text.
std::string_view TrimText(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

std::string NumberText(double v) {
    // Whole numbers print without a point: 3.0 gives "3", while 2.5 goes on to fmt. The size is
    // tested first because converting a double beyond long long's range is undefined; NaN fails
    // that test too.
    if (std::abs(v) < 1e15 && v == static_cast<double>(static_cast<long long>(v)))
        return std::to_string(static_cast<long long>(v));
    return fmt::format("{}", v);
}

// Formatted as a float, 0.1f gives "0.1"; widened to double first, it would print the digits of
// its rounding error.
std::string RealText(float v) {
    if (std::abs(v) < 1e7f && v == static_cast<float>(static_cast<long long>(v)))
        return std::to_string(static_cast<long long>(v));
    return fmt::format("{}", v);
}

std::string RealText(double v) { return NumberText(v); }

bool ParseNumber(std::string_view text, double& out) {
    text = TrimText(text);
    // std::from_chars does not accept a leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

bool ParseBool(std::string_view text, bool& out) {
    text = TrimText(text);
    // The comma expression sets `out` and returns true; `out` is untouched when the text is
    // refused. The accepted words differ from those of DataNode::AsBool: "1" and "0" count, "yes"
    // and "on" do not.
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

std::string ReferableText(const Referable* r) { return r ? r->DebugName() : "null"; }

bool ParseVector(std::string_view text, float* out, int n) {
    std::string s(text);
    // Brackets and commas become spaces, so "[1, 2, 3]" and "1 2 3" read alike.
    std::replace_if(s.begin(), s.end(), [](char c) { return c == '[' || c == ']' || c == ','; }, ' ');
    std::string_view rest = s;
    for (int i = 0; i < n; ++i) {
        rest = TrimText(rest);
        auto space = rest.find(' ');
        double d;
        // With too few numbers `rest` is empty here and the parse fails; components already read
        // stay written to `out`.
        if (!ParseNumber(rest.substr(0, space), d)) return false;
        out[i] = static_cast<float>(d);
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space);
    }
    // Anything left over, such as a fourth number for a vec3, is refused.
    return TrimText(rest).empty();
}

void LoadVector(float* out, int n, const DataNode& node, std::string_view field) {
    // Two numbers are enough: [1, 2] for a vec3 sets x and y and leaves z as it was.
    if (!node.IsList() || node.Items().size() < 2 || node.Items().size() > static_cast<std::size_t>(n))
        node.Fail(field, fmt::format("expected a list of {} numbers", n));
    for (std::size_t i = 0; i < node.Items().size(); ++i)
        out[i] = static_cast<float>(node.Items()[i].AsDouble(field));
}

std::string VectorText(const float* v, int n) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + NumberText(v[i]);
    return s + "]";
}

void FailType(const DataNode& node, std::string_view field, std::string_view wanted) {
    node.Fail(field, fmt::format("does not refer to a {}", wanted));
}

namespace {

// Keeps references to the node and the context, so both must outlive the visitor.
class LoadVisitor : public Fields {
public:
    LoadVisitor(const DataNode& map, LoadContext& ctx, bool partial = false)
        : map(map), ctx(ctx), partial(partial) {}
    std::vector<std::string_view> used;

protected:
    void Field(std::string_view name, FieldKind kind, void* value, const FieldTraits& traits, bool) override {
        if (kind == FieldKind::State) return;
        // Noted even when the key is absent, since CheckUnknown needs the full list of legal
        // names.
        used.push_back(name);
        const DataNode* node = map.Get(name);
        if (!node) {
            // There is no node for a missing field, so the fault points at the line of the map.
            if (kind == FieldKind::Required && !partial) map.Fail(name, "is required");
            return;
        }
        // Only references have `target`, so this refuses a null for a required reference, even in
        // a partial load. Other types handle null in their own load; a list, for instance, is
        // cleared.
        if (kind == FieldKind::Required && traits.target && node->IsNull()) node->Fail(name, "is required");
        traits.load(value, *node, name, ctx);
    }

private:
    const DataNode& map;
    LoadContext& ctx;
    bool partial;
};

class RemapVisitor : public Fields {
public:
    explicit RemapVisitor(const RemapContext& ctx) : ctx(ctx) {}

protected:
    void Field(std::string_view, FieldKind, void* value, const FieldTraits& traits, bool) override {
        // Null for types that hold no references, such as numbers and text.
        if (traits.remap) traits.remap(value, ctx);
    }

private:
    const RemapContext& ctx;
};

class FindVisitor : public Fields {
public:
    explicit FindVisitor(std::string_view name) : name(name) {}
    // Without this, State and Computed would return before reaching Field.
    bool WantsState() const override { return true; }
    FieldPointer result;

protected:
    void Field(std::string_view n, FieldKind, void* value, const FieldTraits& traits,
               bool readOnly) override {
        // Describe cannot be stopped early, so later fields still arrive here; the first match is
        // kept.
        if (result.found || n != name) return;
        result.found = true;
        result.traits = &traits;
        result.readOnly = readOnly;
        // Computed passes the address of a local that is gone once it returns, so the address must
        // not be kept.
        if (readOnly) {
            result.computedText = traits.toText ? traits.toText(value) : "";
            result.computedTarget = traits.target ? traits.target(value) : nullptr;
        } else {
            result.value = value;
        }
    }

private:
    std::string_view name;
};

class SaveVisitor : public Fields {
public:
    DataNode map = DataNode::MakeMap(0, std::make_shared<const std::string>("saved"));

protected:
    void Field(std::string_view name, FieldKind kind, void* value, const FieldTraits& traits, bool) override {
        // References to objects and components have no `save`, so they are left out of the map.
        if (kind == FieldKind::State || !traits.save) return;
        map.Add(std::string(name), traits.save(value));
    }
};

class ListVisitor : public Fields {
public:
    explicit ListVisitor(bool state) : state(state) {}
    bool WantsState() const override { return state; }
    std::vector<std::pair<std::string, std::string>> out;

protected:
    void Field(std::string_view n, FieldKind, void*, const FieldTraits& traits, bool) override {
        out.emplace_back(std::string(n), traits.typeName ? traits.typeName : "");
    }

private:
    bool state;
};

void CheckUnknown(const DataNode& map, const std::vector<std::string_view>& used,
                  std::initializer_list<std::string_view> ignored) {
    for (auto& [key, value] : map.Entries()) {
        if (std::find(used.begin(), used.end(), key) != used.end()) continue;
        if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
        // Reported at the line of the value, not of the map; the first unknown key ends the load.
        value.Fail(key, "is not a field here");
    }
}

}  // namespace

void LoadRecord(void* value, void (*describe)(void*, Fields&), const DataNode& node, std::string_view field,
                LoadContext& ctx) {
    // A null leaves the record as it was, without checking its required fields.
    if (node.IsNull()) return;
    if (!node.IsMap()) node.Fail(field, "expected a map of fields");
    // Not partial, even inside a partial load: a record that is given must hold all its required
    // fields.
    LoadVisitor v(node, ctx);
    describe(value, v);
    CheckUnknown(node, v.used, {});
}

void RemapRecord(void* value, void (*describe)(void*, Fields&), const RemapContext& ctx) {
    RemapVisitor v(ctx);
    describe(value, v);
}

DataNode SaveRecord(void* value, void (*describe)(void*, Fields&)) {
    SaveVisitor v;
    describe(value, v);
    return std::move(v.map);
}

namespace {
const std::shared_ptr<const std::string>& SavedFile() {
    static const auto file = std::make_shared<const std::string>("saved");
    return file;
}
}  // namespace

// `quoted` matters when loading: an enumeration takes a number only from an unquoted scalar, which
// is how its value is saved.
DataNode SavedScalar(std::string text, bool quoted) {
    return DataNode::MakeScalar(std::move(text), 0, SavedFile(), quoted);
}
DataNode SavedNull() { return DataNode::MakeNull(0, SavedFile()); }
DataNode SavedList() { return DataNode::MakeList(0, SavedFile()); }
DataNode SavedVector(const float* v, int n) {
    DataNode list = SavedList();
    for (int i = 0; i < n; ++i) list.Add(SavedScalar(NumberText(v[i]), false));
    return list;
}

}  // namespace Detail

DataNode SaveFields(Referable& target) {
    Detail::SaveVisitor v;
    target.Describe(v);
    return std::move(v.map);
}

void LoadFields(Referable& target, const DataNode& map, LoadContext& ctx,
                std::initializer_list<std::string_view> ignoredKeys, bool partial) {
    // A null node has no entries, so optional fields keep their values and required ones raise a
    // fault unless the load is partial. There are no keys to check.
    if (map.IsNull()) {
        Detail::LoadVisitor v(map, ctx, partial);
        target.Describe(v);
        target.FieldsChanged();
        return;
    }
    if (!map.IsMap()) map.Fail("", "expected a map of fields");
    Detail::LoadVisitor v(map, ctx, partial);
    target.Describe(v);
    Detail::CheckUnknown(map, v.used, ignoredKeys);
    // Called last, so the target sees its loaded values together; a fault above skips it.
    // References to objects and components may still wait in `ctx.deferred`, whose entries hold
    // the addresses of the fields and of `ctx`, so neither may move or die before they run.
    target.FieldsChanged();
}

void RemapFields(Referable& target, const RemapContext& ctx) {
    Detail::RemapVisitor v(ctx);
    target.Describe(v);
}

// For an ordinary field the result points into `target` and must not be used after it is gone.
FieldPointer FindField(Referable& target, std::string_view name) {
    Detail::FindVisitor v(name);
    target.Describe(v);
    return v.result;
}

FieldPointer FindRecordField(void* record, const FieldTraits& traits, std::string_view name) {
    Detail::FindVisitor v(name);
    // Only records have `describe`; for other types the result stays not found.
    if (traits.describe) traits.describe(record, v);
    return v.result;
}

std::vector<std::pair<std::string, std::string>> ListFields(Referable& target, bool withState) {
    Detail::ListVisitor v(withState);
    target.Describe(v);
    return v.out;
}

std::string FieldPointer::Text() const {
    if (!found) return "";
    // A computed field shows its text from the moment it was found, while an ordinary one is read
    // afresh on each call.
    if (readOnly) return computedText;
    return traits->toText ? traits->toText(value) : "";
}

Referable* FieldPointer::Target() const {
    if (!found) return nullptr;
    if (readOnly) return computedTarget;
    // Null both for an empty reference and for a type that is not a reference.
    return traits->target ? traits->target(value) : nullptr;
}

}  // namespace Engine

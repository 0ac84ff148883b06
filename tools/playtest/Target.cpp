/*
 * Resolves a dotted path to a field of a live component, writes such a field from text, and
 * compares two texts as numbers, vectors or plain text. FindTarget separates the class name from
 * the path, has SplitSteps cut the path up, takes the first active component of that class and
 * walks one step at a time through records, references and lists. SetTarget builds on it and then
 * tells the owner of the field about the change. Faults come back as text, with an empty string
 * for success.
 */
#include "playtest/Target.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Component.h"

namespace Playtest {
namespace {

using Engine::FieldPointer;

// One dotted part of a path: "grid[1][2]" gives the name grid and the indices 1 and 2, applied
// from left to right.
struct Step {
    std::string name;
    std::vector<std::size_t> indices;
};

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "metaData.allCurrencies[0].availableAmount" -> steps; "" or the fault.
std::string SplitSteps(std::string_view path, std::vector<Step>& steps) {
    std::size_t i = 0;
    while (i < path.size()) {
        Step step;
        while (i < path.size() && IsNameChar(path[i])) step.name += path[i++];
        if (step.name.empty()) return "a field name is missing";
        while (i < path.size() && path[i] == '[') {
            auto close = path.find(']', i);
            if (close == std::string_view::npos) return "a [ is not closed";
            auto digits = path.substr(i + 1, close - i - 1);
            // Digits only, so "[-1]" and "[ 1]" are refused here, although std::stoul would accept
            // both.
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
                return fmt::format("[{}] is not an index", digits);
            step.indices.push_back(std::stoul(std::string(digits)));
            i = close + 1;
        }
        steps.push_back(std::move(step));
        if (i < path.size()) {
            if (path[i] != '.') return fmt::format("unexpected \"{}\"", path.substr(i));
            ++i;
            // Catches a trailing dot, which would otherwise end the loop as if the path were
            // complete.
            if (i == path.size()) return "a field name is missing";
        }
    }
    return "";
}

std::string FieldNames(Engine::Referable& r) {
    std::string names;
    for (auto& [name, type] : Engine::ListFields(r, true)) names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "none" : names;
}

// Lists the names by letting the record describe itself to a visitor that ignores the values. The
// traits must have a describe function; the caller has tested that.
std::string RecordFieldNames(void* record, const Engine::FieldTraits& traits) {
    struct Lister : Engine::Fields {
        std::string names;
        bool WantsState() const override { return true; }
        void Field(std::string_view n, Engine::FieldKind, void*, const Engine::FieldTraits&, bool) override {
            names += (names.empty() ? "" : ", ") + std::string(n);
        }
    } lister;
    traits.describe(record, lister);
    return lister.names.empty() ? "none" : lister.names;
}

// Booleans count as 1 and 0, so an actual "true" equals an expected "1".
bool Number(std::string_view s, double& out) {
    if (s == "true") return out = 1, true;
    if (s == "false") return out = 0, true;
    return Engine::Detail::ParseNumber(s, out);
}

// The tolerance is relative for large values and never below 1e-6. For 1000000 and 1000001 it is
// 1.000001, so they count as equal; 1 and 1.00001 do not.
bool Close(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)}); }

// Vectors: "[1, 2]" against "[1, 2]" or "1 2".
bool Vector(std::string_view s, std::vector<float>& out) {
    // Tries four numbers, then three, then two. The size of out tells which one fitted, and out is
    // left alone when none does.
    for (int n = 4; n >= 2; --n) {
        float v[4];
        if (Engine::Detail::ParseVector(s, v, n)) {
            out.assign(v, v + n);
            return true;
        }
    }
    return false;
}

bool IsComponentClass(std::string_view name) {
    if (Engine::ComponentTypes::Find(name)) return true;
    for (auto* type : Engine::ComponentTypes::All())
        if (type->fullName == name) return true;
    return false;
}

}  // namespace

// Depth-first with an explicit stack. The result still belongs to its object, so the caller must
// not delete it. An inactive child is skipped together with everything below it.
Engine::Component* FindActiveComponent(Engine::Scene& scene, std::string_view className) {
    std::vector<Engine::Object*> stack{&scene.Top()};
    while (!stack.empty()) {
        Engine::Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            const auto& type = c->Type();
            if (type.name == className || type.fullName == className) return c.get();
        }
        auto children = o->Children();
        // Pushed in reverse because the stack hands back the last one first; this way the first
        // child and its subtree are searched before the second.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->ActiveInHierarchy()) stack.push_back(it->get());
    }
    return nullptr;
}

Found FindTarget(Engine::Scene& scene, std::string_view target) {
    Found found;
    // The class is a short name ("Rider") or a full dotted one ("Kiro.Rider.Rider"): the shortest
    // prefix that names a registered class.
    auto dot = target.find('.');
    if (dot == std::string_view::npos || dot == 0)
        return {{}, fmt::format("\"{}\" is not Class.field", target)};
    // For "Kiro.Rider.Rider.speed" this tries Kiro, then Kiro.Rider, then Kiro.Rider.Rider. If
    // none is registered, dot stays at the first one and the lookup below reports no active Kiro.
    for (auto d = dot; d != std::string_view::npos; d = target.find('.', d + 1))
        if (IsComponentClass(target.substr(0, d))) {
            dot = d;
            break;
        }
    std::string_view className = target.substr(0, dot);
    std::vector<Step> steps;
    if (auto fault = SplitSteps(target.substr(dot + 1), steps); !fault.empty())
        return {{}, fmt::format("\"{}\": {}", target, fault)};

    Engine::Component* component = FindActiveComponent(scene, className);
    if (!component) return {{}, fmt::format("no active {} in the scene", className)};

    Engine::Referable* holder = component;  // set while the next name is a field of a Referable
    FieldPointer at;
    std::string walked(className);
    for (auto& step : steps) {
        FieldPointer next;
        // On the first step holder is the component, so at, still unset, is not read. A record
        // lives inside its holder and is searched in place; anything else has to lead to another
        // Referable.
        if (!holder && at.traits->describe && !at.readOnly) {
            next = Engine::FindRecordField(at.value, *at.traits, step.name);
            if (!next)
                return {{},
                        fmt::format("{} has no field {} (it has {})", walked, step.name,
                                    RecordFieldNames(at.value, *at.traits))};
        } else {
            if (!holder) {
                holder = at.Target();
                if (!holder) {
                    // Tells a reference that points to nothing from a plain value, such as a
                    // number, that has no fields at all.
                    if (at.traits->target) return {{}, fmt::format("{} is null", walked)};
                    return {{}, fmt::format("{} ({}) has no fields", walked, at.traits->typeName)};
                }
            }
            next = Engine::FindField(*holder, step.name);
            // Set only when the walk enters a Referable. Steps into records and list items leave
            // it alone, so it ends as the object that holds the final field, however deep.
            found.owner = holder;
            if (!next)
                return {
                    {},
                    fmt::format("{} has no field {} (it has {})", walked, step.name, FieldNames(*holder))};
        }
        walked += "." + step.name;
        // Each index replaces next with the chosen item, so a second index applies to the item of
        // the first. Indices start at 0: a list of 3 items refuses [3].
        for (std::size_t index : step.indices) {
            if (next.readOnly || !next.traits->size) return {{}, fmt::format("{} is not a list", walked)};
            std::size_t size = next.traits->size(next.value);
            if (index >= size) return {{}, fmt::format("{}[{}]: the list has {} items", walked, index, size)};
            FieldPointer item;
            item.value = next.traits->item(next.value, index);
            item.traits = next.traits->itemTraits;
            item.found = true;
            next = item;
            walked += fmt::format("[{}]", index);
        }
        at = next;
        // Makes the next step start from the field just found rather than from the old object.
        holder = nullptr;
    }
    found.field = at;
    return found;
}

// The field is checked for being computed before its text conversion is looked at, and the owner
// is told only after a successful write.
std::string SetTarget(Engine::Scene& scene, std::string_view target, std::string_view value) {
    auto found = FindTarget(scene, target);
    if (!found) return found.error;
    const auto& f = found.field;
    if (f.readOnly) return fmt::format("{} is computed and cannot be set", target);
    if (!f.traits->fromText)
        return fmt::format("{} (a {}) cannot be set from text", target, f.traits->typeName);
    if (!f.traits->fromText(f.value, value)) return fmt::format("\"{}\" does not fit {}", value, target);
    if (found.owner) found.owner->FieldsChanged();  // as a setter would have told it
    return "";
}

// Expects one of the six operators that IsComparison accepts: in the number branch, whatever is
// left over is treated as >=.
std::string Compare(std::string_view actual, std::string_view op, std::string_view expected) {
    double a, b;
    std::vector<float> va, vb;
    // Both sides must be numbers; "1" against "one" goes on to the text comparison.
    bool numbers = Number(actual, a) && Number(expected, b);
    auto fail = [&] {
        return fmt::format("{} is not {} {}", actual.empty() ? "\"\"" : actual, op, expected);
    };
    if (numbers) {
        bool eq = Close(a, b);
        // Near-equal values count as equal for each operator: 1 < 1.0000001 fails while 1 <=
        // 1.0000001 holds.
        bool holds = op == "=="   ? eq
                     : op == "!=" ? !eq
                     : op == "<"  ? a < b && !eq
                     : op == "<=" ? a <= b || eq
                     : op == ">"  ? a > b && !eq
                                  : a >= b || eq;
        return holds ? "" : fail();
    }
    if (op != "==" && op != "!=")
        return fmt::format("{} {} {}: only numbers can be ordered", actual, op, expected);
    bool eq = actual == expected;
    // Tried only when the texts differ. Vectors of different lengths stay unequal.
    if (!eq && Vector(actual, va) && Vector(expected, vb) && va.size() == vb.size()) {
        eq = true;
        for (std::size_t i = 0; i < va.size(); ++i) eq = eq && Close(va[i], vb[i]);
    }
    // For != the left side is false, so the result holds only when eq is false too.
    return (op == "==") == eq ? "" : fail();
}

}  // namespace Playtest

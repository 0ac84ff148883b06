#pragma once
// A TARGET names a field of the running game: `Class.field` on the first active component of that
// class, going on through references, records and lists:
//     GameController.metaData.allCurrencies[0].availableAmount

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"

namespace Playtest {

struct Found {
    Engine::FieldPointer field;
    std::string error;                   // why it was not found
    Engine::Referable* owner = nullptr;  // whose field it is (a record's or a list's holder)
    explicit operator bool() const { return error.empty(); }
};

/// The first active, enabled component whose class has this short or full name, in hierarchy order.
Engine::Component* FindActiveComponent(Engine::Scene& scene, std::string_view className);

Found FindTarget(Engine::Scene& scene, std::string_view target);
/// Writes a field from text; returns "" or why it could not.
std::string SetTarget(Engine::Scene& scene, std::string_view target, std::string_view value);

/// `actual OP expected`: numbers compare as numbers (to a float's precision), vectors item by item,
/// anything else as text (== and != only). Returns "" when it holds, else why not.
std::string Compare(std::string_view actual, std::string_view op, std::string_view expected);

}  // namespace Playtest

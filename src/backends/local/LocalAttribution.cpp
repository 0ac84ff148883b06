/*
 * Writes each event as its name and an object of its values, with no switch to stop it as the
 * analytics has.
 */
#include "backends/local/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include "backends/local/JsonLines.h"
#include "engine/device/Log.h"

namespace Backends::Local {

std::string LocalAttribution::Line(std::string_view name, const AttributionValues& values) {
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (auto& [key, value] : values) map[key] = value;
    nlohmann::ordered_json line;
    line["name"] = name;
    line["values"] = std::move(map);
    // Text that is not valid UTF-8 gets replacement characters; with the default handler dump
    // would throw, and the exception would leave SendEvent.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAttribution::SendEvent(std::string_view name, const AttributionValues& values) {
    if (std::string error; !AppendBoundedLine(FileName, Line(name, values), maxBytes, error))
        Engine::Log::Warning("attribution: the event {} was not kept: {}", name, error);
}

}  // namespace Backends::Local

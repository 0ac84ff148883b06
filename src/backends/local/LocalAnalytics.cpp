/*
 * Turns an event into one line of JSON and appends it to the bounded file, unless collection is
 * off.
 */
#include "backends/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "backends/local/JsonLines.h"
#include "engine/device/Log.h"

namespace Backends::Local {

std::string LocalAnalytics::Line(std::string_view name, const std::vector<AnalyticsField>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (auto& p : parameters) {
        // Each parameter becomes a pair in an array, not an object key, so their order and
        // repeated names survive.
        nlohmann::ordered_json value;
        // The visit gives the JSON value the type the variant holds, so a number is written
        // without quotes.
        std::visit([&](auto& v) { value = v; }, p.value);
        params.push_back(nlohmann::ordered_json::array({p.name, value}));
    }
    nlohmann::ordered_json line;
    line["name"] = name;
    line["params"] = std::move(params);
    // Invalid UTF-8 in a text is replaced rather than thrown.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsField>& parameters) {
    if (!collecting) return;
    if (std::string error; !AppendBoundedLine(FileName, Line(name, parameters), maxBytes, error))
        Engine::Log::Warning("analytics: the event {} was not kept: {}", name, error);
}

}  // namespace Backends::Local

#include "backends/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/device/Files.h"
#include "engine/device/Log.h"

namespace Backends::Local {

std::string LocalAnalytics::Line(std::string_view name, const std::vector<AnalyticsField>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (auto& p : parameters) {
        nlohmann::ordered_json value;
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
    std::string path = Engine::Files::DataPath(FileName);
    std::string content;
    if (Engine::Files::Exists(path) && !Engine::Files::ReadAll(path, content)) content.clear();
    content += Line(name, parameters);
    content += '\n';
    if (content.size() > maxBytes) {
        // Keep the newer half, from the first whole line in it.
        auto newline = content.find('\n', content.size() / 2);
        content.erase(0, newline == std::string::npos ? content.size() : newline + 1);
    }
    Engine::Files::CreateFolder(Engine::Files::DataFolder());
    if (auto r = Engine::Files::WriteAtomic(path, content); !r)
        Engine::Log::Warning("analytics: the event {} was not kept: {}", name, r.error);
}

}  // namespace Backends::Local

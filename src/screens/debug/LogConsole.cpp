#include "screens/debug/LogConsole.h"

#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/ui/Text.h"

namespace Kiro::UI {

REGISTER_COMPONENT(LogConsole, "Kiro.UI.LogConsole");

void LogConsole::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(logText));
    fields.Optional(FIELD(maxLines));
}

std::string LogConsole::NewestLines(int count) {
    std::string text;
    for (const auto& line : Engine::Log::Recent(count > 0 ? static_cast<std::size_t>(count) : 0)) {
        if (!text.empty()) text += '\n';
        if (line.level == Engine::LogLevel::Warning) text += "WARNING ";
        if (line.level == Engine::LogLevel::Error) text += "ERROR ";
        text += line.text;
    }
    return text;
}

void LogConsole::OnEnable() {
    // The text is rebuilt once a frame at most, however many lines arrive.
    listenerId = Engine::Log::AddListener([this](Engine::LogLevel, std::string_view) { dirty = true; });
    dirty = true;
    OnUpdate();
}

void LogConsole::OnDisable() {
    Engine::Log::RemoveListener(listenerId);
    listenerId = -1;
}

void LogConsole::OnUpdate() {
    if (!dirty) return;
    dirty = false;
    logText->SetText(NewestLines(maxLines));
}

}  // namespace Kiro::UI

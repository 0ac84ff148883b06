/*
 * Shows the tail of the engine log in one text element. A log listener only sets the dirty flag,
 * and OnUpdate rebuilds the text through NewestLines when the flag is set. The listener is held
 * from OnEnable to OnDisable.
 */
#include "screens/debug/LogConsole.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/ui/Text.h"

namespace Kiro::UI {

REGISTER_COMPONENT(LogConsole, "Kiro.UI.LogConsole");

void LogConsole::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(logText));
    fields.Optional(FIELD(maxLines));
    fields.Optional(FIELD(maxLineLength));
}

std::string LogConsole::NewestLines(int count, int maxLength) {
    std::string text;
    for (const auto& line : Engine::Log::Recent(count > 0 ? static_cast<std::size_t>(count) : 0)) {
        std::string shown = line.level == Engine::LogLevel::Error     ? "ERROR "
                            : line.level == Engine::LogLevel::Warning ? "WARNING "
                                                                      : "";
        shown += line.text;
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        // Lengths are bytes and include the level mark. With maxLength 60, a 70-byte line keeps 57
        // bytes, or slightly fewer where that would split a UTF-8 character, plus the dots. The
        // floor of 3 keeps the unsigned keep - 3 from wrapping.
        const auto keep = static_cast<std::size_t>(maxLength > 3 ? maxLength : 3);
        if (shown.size() > keep) {
            // Cut between characters, never inside one.
            std::size_t cut = keep - 3;
            while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
            shown = shown.substr(0, cut) + "...";
        }
        if (!text.empty()) text += '\n';
        text += shown;
    }
    return text;
}

void LogConsole::OnEnable() {
    // The text is rebuilt once a frame at most, however many lines arrive.
    listenerId = Engine::Log::AddListener([this](Engine::LogLevel, std::string_view) { dirty = true; });
    // No lines were listened for while disabled, so the text is built here without waiting for a
    // new one.
    dirty = true;
    OnUpdate();
}

void LogConsole::OnDisable() {
    Engine::Log::RemoveListener(listenerId);
    listenerId = -1;
}

void LogConsole::OnUpdate() {
    if (!dirty) return;
    // Cleared before the rebuild, so a line logged during it still marks the text for the next
    // update.
    dirty = false;
    logText->SetText(NewestLines(maxLines, maxLineLength));
}

}  // namespace Kiro::UI

/*
 * Adds a record by reading the whole file, appending in memory, trimming and writing the result
 * back atomically.
 */
#include "backends/local/JsonLines.h"

#include "engine/device/Files.h"

namespace Backends::Local {

bool AppendBoundedLine(std::string_view fileName, std::string_view line, std::size_t maxBytes,
                       std::string& error) {
    std::string path = Engine::Files::DataPath(fileName);
    std::string content;
    if (Engine::Files::Exists(path) && !Engine::Files::ReadAll(path, content)) content.clear();
    content += line;
    content += '\n';
    if (content.size() > maxBytes) {
        // With a limit of 12, lines "aaaa", "bbbb" and "cc" make 13 bytes; the search from byte 6
        // finds the newline at 9, so "cc" alone stays.
        auto newline = content.find('\n', content.size() / 2);
        content.erase(0, newline == std::string::npos ? content.size() : newline + 1);
    }
    Engine::Files::CreateFolder(Engine::Files::DataFolder());
    auto r = Engine::Files::WriteAtomic(path, content);
    if (!r) error = r.error;
    return static_cast<bool>(r);
}

}  // namespace Backends::Local

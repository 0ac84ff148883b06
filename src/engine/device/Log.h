#pragma once
// The one log. Lines go to a bounded file in the data folder and, from warnings up (or everything with
// --verbose), to the terminal. Tests and the scripted player can listen for errors.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

/// Lowest level shown on the terminal (Warning unless --verbose).
void SetTerminalLevel(LogLevel level);
/// Nothing reaches the terminal while off (the scripted player without --log).
void SetTerminalEnabled(bool enabled);
/// Also keeps every line in this file, which is cut back to its newer half when it passes maxBytes.
/// False when the file cannot be opened.
bool OpenFile(const std::string& path, std::size_t maxBytes = 2 * 1024 * 1024);
void CloseFile();

using Listener = std::function<void(LogLevel, std::string_view)>;
/// Every line reaches the listener too; returns an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);

/// Errors logged since start (the scripted player fails a script on any).
int ErrorCount();

/// One line as it was written.
struct Line {
    LogLevel level;
    std::string text;
};
/// How many of the newest lines the log keeps in memory, for an in-game console.
inline constexpr std::size_t RecentCapacity = 200;
/// The newest `count` lines (fewer when fewer were written), oldest first.
std::vector<Line> Recent(std::size_t count);

}  // namespace Log
}  // namespace Engine

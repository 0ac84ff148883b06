/*
 * Sends a log line to the terminal, the file, a short memory of recent lines and the listeners, in
 * that order. All of it hangs on one State, made at first use by S(). Write is the single way in;
 * OpenFile and CloseFile switch the file on and off, and Write calls TrimFile when it has grown
 * too long. Nothing here locks, so calls must come from one thread at a time.
 */
#include "engine/device/Log.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <vector>

namespace Engine::Log {
namespace {

struct State {
    LogLevel terminalLevel = LogLevel::Warning;
    bool terminal = true;
    std::string filePath;
    std::size_t maxBytes = 0;
    std::FILE* file = nullptr;
    std::vector<std::pair<int, Listener>> listeners;
    int nextListener = 1;
    int errors = 0;
    bool writing = false;
    std::deque<Line> recent;  // the newest RecentCapacity lines
};

State& S() {
    static State s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

// Keeps the file bounded: when it passes its limit, its newer half is kept.
void TrimFile(State& s) {
    std::fclose(s.file);
    s.file = nullptr;
    std::string content;
    {
        std::ifstream in(s.filePath, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The cut falls after the first line break at or past the middle, so no line is kept in part.
    // With 100 bytes and a break at 57, bytes 58 to 99 stay; with no break there, nothing stays.
    auto keepFrom = content.size() / 2;
    auto newline = content.find('\n', keepFrom);
    keepFrom = newline == std::string::npos ? content.size() : newline + 1;
    {
        std::ofstream out(s.filePath, std::ios::binary | std::ios::trunc);
        out.write(content.data() + keepFrom, static_cast<std::streamsize>(content.size() - keepFrom));
    }
    // If this fails, file is null and Write goes on without it.
    s.file = std::fopen(s.filePath.c_str(), "abe");
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    auto& s = S();
    if (level == LogLevel::Error) ++s.errors;
    if (s.terminal && level >= s.terminalLevel) fmt::print(stderr, "[{}] {}\n", Prefix(level), text);
    if (s.file) {
        fmt::print(s.file, "[{}] {}\n", Prefix(level), text);
        std::fflush(s.file);
        if (static_cast<std::size_t>(std::ftell(s.file)) > s.maxBytes) TrimFile(s);
    }
    s.recent.push_back({level, std::string(text)});
    if (s.recent.size() > RecentCapacity) s.recent.pop_front();
    if (s.writing) return;  // a listener that logs does not hear itself
    s.writing = true;
    // A copy is walked, so a listener may add or remove listeners while it runs; the change counts
    // from the next line.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) listener(level, text);
    s.writing = false;
}

void SetTerminalLevel(LogLevel level) { S().terminalLevel = level; }

void SetTerminalEnabled(bool enabled) { S().terminal = enabled; }

bool OpenFile(const std::string& path, std::size_t maxBytes) {
    CloseFile();
    auto& s = S();
    s.filePath = path;
    s.maxBytes = maxBytes;
    s.file = std::fopen(path.c_str(), "abe");
    return s.file != nullptr;
}

void CloseFile() {
    auto& s = S();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

int AddListener(Listener listener) {
    auto& s = S();
    s.listeners.emplace_back(s.nextListener, std::move(listener));
    return s.nextListener++;
}

void RemoveListener(int id) {
    std::erase_if(S().listeners, [id](auto& l) { return l.first == id; });
}

int ErrorCount() { return S().errors; }

std::vector<Line> Recent(std::size_t count) {
    const auto& recent = S().recent;
    // The subtraction is unsigned and would wrap with 3 lines and a count of 5; from is 0 then,
    // and all 3 come back.
    const std::size_t from = recent.size() > count ? recent.size() - count : 0;
    return {recent.begin() + static_cast<std::ptrdiff_t>(from), recent.end()};
}

}  // namespace Engine::Log

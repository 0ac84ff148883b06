#pragma once
// The program's command line.

#include <string>
#include <string_view>

#include "app/App.h"

namespace Kiro {

struct ProgramOptions {
    AppOptions app;
    bool verbose = false;  // the whole log on the terminal, not only warnings and errors
    std::string frameLog;  // a line a frame goes to this file (for measuring)
};

struct ParseOutcome {
    int exitCode = -1;  // -1: run the game; otherwise stop with this status
    std::string out;    // for standard output (--help, --version)
    std::string err;    // for standard error
};

ParseOutcome ParseCommandLine(int argc, const char* const* argv, ProgramOptions& options);

/// "1280x720"; false on anything else, or a side outside 1..16384.
bool ParseSize(std::string_view text, glm::ivec2& out);

}  // namespace Kiro

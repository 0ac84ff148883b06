/*
 * Turns the program's arguments into ProgramOptions and tells the caller whether to run the game
 * or to print something and stop. The parser writes most options straight into the caller's
 * struct, while the size is first held as text and goes through ParseSize afterwards. Options are
 * only to be relied on when the outcome's exit code is still -1, since a failed parse may already
 * have changed some.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/device/Application.h"

namespace Kiro {

bool ParseSize(std::string_view text, glm::ivec2& out) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    // The number must fill its whole part: for "1280x720x2" the second part is "720x2", reading
    // stops at the second x, and the size is refused. A value too large for an int fails through
    // the error code.
    auto number = [](std::string_view s, int& v) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && p == s.data() + s.size() && !s.empty() && v >= 1 && v <= 16384;
    };
    // Both sides are read into a local first, so a refused text leaves the caller's size as it
    // was.
    glm::ivec2 size;
    if (!number(text.substr(0, x), size.x) || !number(text.substr(x + 1), size.y)) return false;
    out = size;
    return true;
}

ParseOutcome ParseCommandLine(int argc, const char* const* argv, ProgramOptions& options) {
    CLI::App cli{"Nomki Kiro: a rider climbs, flies over and dives under a breaking wave.", "nomki-kiro"};
    cli.set_version_flag("--version", "nomki-kiro " + Engine::Application::Version());
    std::string size;
    cli.add_option("--data-dir", options.app.dataFolder,
                   "where progress, preferences and the log are kept (default: $XDG_DATA_HOME/nomki-kiro)")
        ->type_name("DIR");
    cli.add_option("--size", size, "the window's size in pixels (default: 1280x720)")->type_name("WxH");
    cli.add_flag("--fullscreen", options.app.fullscreen, "start full screen (Alt+Enter switches)");
    cli.add_flag("--touch", options.app.touch, "play as on a touch screen: the pointer is a finger");
    cli.add_flag("--offline", options.app.offline, "play as without a network");
    cli.add_flag("--verbose", options.verbose,
                 "show the whole log on the terminal, not only warnings and errors");
    cli.add_option("--frame-log", options.frameLog,
                   "write a line a frame to FILE: time, input, camera, player and states, for measuring")
        ->type_name("FILE");

    ParseOutcome outcome;
    std::ostringstream out, err;
    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must stand before the general one or they would end with status 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        outcome.out = cli.help();
        outcome.exitCode = 0;
        return outcome;
    } catch (const CLI::CallForVersion& e) {
        outcome.out = std::string(e.what()) + "\n";
        outcome.exitCode = 0;
        return outcome;
    } catch (const CLI::ParseError& e) {
        outcome.err = fmt::format("nomki-kiro: {}\nRun with --help for the options.\n", e.what());
        outcome.exitCode = 2;
        return outcome;
    }
    // Without --size the text is empty and the default from AppOptions stays.
    if (!size.empty() && !ParseSize(size, options.app.size)) {
        outcome.err = fmt::format("nomki-kiro: --size {} is not a size such as 1280x720\n", size);
        outcome.exitCode = 2;
    }
    return outcome;
}

}  // namespace Kiro

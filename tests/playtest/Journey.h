#pragma once
// Plays one of the journeys in tests/journeys through the real game, on a data folder of the test's own,
// for tests that look at what the journey left behind or printed.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "playtest/Player.h"

namespace Playtest::Journeys {

/// The journey's script; without its pictures and recordings, which the journey's own run takes.
inline std::string Script(std::string_view name, bool withPictures = false) {
    std::ifstream in(std::filesystem::path(KIRO_TEST_DIR) / "journeys" / (std::string(name) + ".play"));
    std::string script;
    for (std::string line; std::getline(in, line);)
        if (withPictures || (!line.starts_with("screenshot") && !line.starts_with("record")))
            script += line + "\n";
    return script;
}

struct Played {
    int status = Failed;
    std::string printed;   // what the script printed
    std::string reported;  // its failures, with their lines and states
};

/// Plays the script on a fresh game over that data folder, which is kept as the game left it.
inline Played Play(const std::string& script, std::string_view name,
                   const std::filesystem::path& dataFolder) {
    Played played;
    PlayOptions options;
    options.assetRoot = KIRO_ASSET_DIR;
    options.dataFolder = dataFolder.string();
    options.print = [&played](std::string_view line) { played.printed += std::string(line) + "\n"; };
    options.report = [&played](std::string_view line) { played.reported += std::string(line) + "\n"; };
    played.status = Player(options).Run(ParseScript(script), name);
    return played;
}

}  // namespace Playtest::Journeys

#pragma once
// The monkey of `monkey`: a player who presses anything. It presses the visible buttons, taps, holds and
// drags anywhere (so runs start, go on and end), types into a focused field, sends the game to the
// background and back, moves the local clock forwards and backwards, and now and then closes the game and
// starts it again. Its choices come from a
// generator of its own, seeded with the player's seed, so the same seed and script replay the same
// session exactly.
//
// It fails when the game logs an error, quits by itself, or shows a screen that cannot be left: for
// StuckSeconds nothing has changed (neither the active states nor the set of visible buttons) while no run
// is going, and then pressing every visible button in turn, tapping and waiting change nothing either.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Playtest {

struct MonkeyHost {
    /// Runs one frame of the game (while paused, only what a back end shows answers).
    std::function<void()> frame;
    /// Sends the application to the background (true) or brings it back (false).
    std::function<void(bool)> background;
    /// Errors the game has logged so far.
    std::function<int()> errors;
    /// The game has quit.
    std::function<bool()> quit;
    /// Quits the game in the ordinary way and starts it again on the same save.
    std::function<void()> restart;
    /// The active states, comma-separated.
    std::function<std::string()> states;
    std::function<void(std::string_view)> print;
    glm::vec2 screen{1280, 720};
    int fps = 60;
    std::uint64_t seed = 1;
};

/// Seconds of game time without any change, outside a run, before the monkey tries every way out.
constexpr double StuckSeconds = 30;

/// Plays for `seconds` of simulated time and prints what it did. Returns "" or what went wrong, with the
/// states, the texts showing and the monkey's last actions.
std::string RunMonkey(MonkeyHost& host, double seconds);

}  // namespace Playtest

#pragma once
// Runs the real game from a script, without a window, in simulated time: each frame is 1/fps of a
// second, and nothing is drawn unless a command asks for a picture. With `window` every frame is drawn
// into a real window as the game would, so that the cost of drawing can be measured.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/App.h"
#include "engine/device/Window.h"
#include "playtest/Autopilot.h"
#include "playtest/Script.h"

namespace Playtest {

struct PlayOptions {
    std::string assetRoot;
    std::string dataFolder;
    std::uint64_t seed = 1;
    int fps = 60;
    glm::ivec2 size{1280, 720};
    Engine::DateTime now = Engine::DateTime::FromCivil(2030, 1, 1, 10, 0, 0);
    bool touch = false;
    bool offline = false;
    Engine::Application::RuntimePlatform platform = Engine::Application::RuntimePlatform::Desktop;
    bool veteran = false;  // a new save has all tutorials played
    bool window = false;   // every frame is drawn into a real window
    /// Where every `autoplay` writes the finger it gave, frame by frame (none: nowhere).
    std::string saveInputs;
    /// Where every `autoplay` reads the finger from instead of thinking (none: the bot thinks), so that
    /// the game's own frames of a bot's ride can be timed without the bot's work between them.
    std::string replayInputs;
    /// Where the commands' output goes (standard output unless a test listens).
    std::function<void(std::string_view)> print;
    /// Where failures go (standard error unless a test listens).
    std::function<void(std::string_view)> report;
};

/// Exit statuses.
constexpr int Passed = 0, Failed = 1, BadUsage = 2;

class Player {
public:
    explicit Player(PlayOptions options);
    ~Player();

    /// Runs a parsed script to its end (or its first failed command) and quits the game in the ordinary
    /// way. Returns Passed, Failed (a command failed or the game logged an error) or BadUsage (faults in
    /// the script, or in the content).
    int Run(const Script& script, std::string_view scriptName);

    Kiro::App& GetApp() { return *app; }

private:
    struct Failure {
        std::string message;
    };
    void StartGame(Engine::DateTime now);
    /// Quits in the ordinary way and starts again on the same data folder.
    void Restart();
    void Frames(int count);
    void DrawnFrame(float dt);
    int FramesFor(double seconds) const;
    glm::vec2 ScreenPoint(const Command& c, std::size_t from) const;
    std::string ActiveStates() const;
    /// "" when the command did what it should, else why not.
    std::string Execute(const Command& c);
    std::string Click(const Command& c);
    /// Buys a store product as a shop tile does; the outcome is printed when it arrives.
    std::string Buy(const std::string& productId);
    std::string Spawn(const Command& c);
    static constexpr int BuyListener = 0x5107e;
    std::string Stats();
    std::string Autoplay(double seconds, Riding riding);
    /// The next ride of `replayInputs`, given to the game as the bot gave it.
    std::string Replay();
    std::string Fairness(const std::string& pattern);
    std::string Monkey(double seconds);
    void Print(std::string_view text) const;
    void Report(std::string_view text) const;

    PlayOptions options;
    std::unique_ptr<Engine::Window> window;  // outlives the game, so its graphics go while GL is there
    std::unique_ptr<Kiro::App> app;
    int listener = 0;
    int currentLine = 0;
    int errorLine = 0;
    int errorCount = 0;
    std::string firstError;
    bool gameQuit = false;
    /// A new save is being made for a veteran: its tutorials are marked played once it is loaded.
    bool veteranPending = false;
    void MarkTutorialsPlayed();
    bool drewFrame = false;
    glm::vec2 pointer{0};
    std::vector<double> frameMs;
    std::vector<double> frameCpuMs;  // the same frames' processor time (without a window)
    /// Drawn frames since the last `stats` (with a window): the whole frame's host time, drawing and
    /// presenting included, and the most draw calls and overdraw of any of them.
    std::vector<double> drawnMs;
    int mostDrawCalls = 0;
    float mostOverdraw = 0;
    int artPendingFrames = 0;  // drawn frames in which art was still being rasterised
    /// The rides of `replayInputs`, one an `autoplay`: how long the finger stays up, then down, then up ...
    std::vector<std::vector<int>> replayRides;
    std::size_t nextRide = 0;
};

/// Loads every template and data asset below `assetRoot`; prints each fault with its file and line.
/// Returns Passed, or BadUsage when there was any fault.
int CheckContent(const std::string& assetRoot, const std::function<void(std::string_view)>& print);

/// The program: the command line, then CheckContent or a Player.
int Main(int argc, char** argv);

}  // namespace Playtest

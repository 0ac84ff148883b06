/*
 * Turns a command line into one run: Main parses the options into PlayOptions, reads the script
 * from a file or standard input, and hands both to a Player, whose result becomes the exit status.
 * With --check-content it takes the other path and only loads the assets, through CheckContent.
 * Whatever is refused on the way ends in BadUsage with one message on standard error. The run
 * needs a data folder, and when none is named a TemporaryFolder lends one that must outlive the
 * Player.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "engine/assets/Assets.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "playtest/Player.h"

namespace fs = std::filesystem;

namespace Playtest {

// Loads every listed asset by itself and gathers the faults, so that one broken file does not hide
// those after it. Each different message is printed as it is found and counted once in the closing
// line.
int CheckContent(const std::string& assetRoot, const std::function<void(std::string_view)>& print) {
    Engine::RuntimeOptions ro;
    ro.assetRoot = assetRoot;
    Engine::Runtime runtime(ro);
    auto& assets = runtime.GetAssets();
    std::set<std::string> faults;  // a fault in a nested template shows once
    // `insert(...).second` is true only the first time a text is seen, which keeps a repeated
    // message from being printed or counted again.
    auto attempt = [&](const std::string& file, auto&& load) {
        try {
            load();
        } catch (const Engine::ContentError& e) {
            if (faults.insert(e.what()).second) print(e.what());
        } catch (const std::exception& e) {
            // Other exceptions get the file put in front here. It also makes the text differ by
            // file, so the same failure in two files counts as two faults.
            std::string text = fmt::format("{}: {}", file, e.what());
            if (faults.insert(text).second) print(text);
        }
    };
    auto templates = assets.List("templates", ".yaml");
    auto data = assets.List("data", ".yaml");
    for (auto& path : data) {
        attempt(assets.FilePath("data", path, ".yaml"), [&] {
            // No other asset is asking for this one, so the node that LoadDataNow takes beside the
            // path is built by hand instead of coming from a file.
            auto here = Engine::DataNode::MakeScalar(path, 0, std::make_shared<const std::string>("check"));
            assets.LoadDataNow(path, here, "data");
        });
    }
    for (auto& path : templates)
        attempt(assets.FilePath("templates", path, ".yaml"), [&] { assets.LoadTemplateNow(path); });
    // Art is measured when first used; the check measures all that the content names.
    if (auto* art = Engine::SpriteLibrary::GetOrNull())
        for (const std::string& fault : art->MeasureAll())
            if (faults.insert(fault).second) print(fault);
    print(fmt::format("{} templates and {} data assets in {}: {} fault{}", templates.size(), data.size(),
                      assetRoot, faults.size(), faults.size() == 1 ? "" : "s"));
    // Faulty content shares its exit status with bad usage, as the help text promises.
    return faults.empty() ? Passed : BadUsage;
}

namespace {

// A new folder below $TMPDIR (or /tmp), removed when the run ends.
struct TemporaryFolder {
    std::string path;
    // `path` stays empty when the folder cannot be made. The constructor does not throw; Main
    // looks at `path` if it needs the folder.
    TemporaryFolder() {
        const char* base = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset, otherwise the folder would land in the root directory.
        // mkdtemp writes the final name over the six X's, so it needs this writable string and not
        // a literal.
        std::string pattern = fmt::format("{}/nomki-kiro-playtest-XXXXXX", base && *base ? base : "/tmp");
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor. The empty path is skipped because nothing was made.
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

}  // namespace

// Checks run from cheap to costly: options, size and time, asset folder, script, and last the data
// folder and the Player. Each failure returns at once, so nothing has been started that would need
// undoing.
int Main(int argc, char** argv) {
    CLI::App cli{"The scripted player: runs the real game from a script, without a window.", "playtest"};
    std::string scriptPath, dataDir, saveInputs, replayInputs, size = "1280x720", now = "2030-01-01T10:00:00",
                                                               platform = "desktop";
    std::uint64_t seed = 1;
    int fps = 60;
    bool veteran = false, touch = false, offline = false, log = false, checkContent = false, window = false;
    cli.footer(
        "\nCommands, one a line (# starts a comment; a TARGET is Class.field, going on through references "
        "and\n"
        "lists: GameController.metaData.allCurrencies[0].availableAmount):\n"
        "  wait SECONDS, until STATE [SECONDS], click TARGET | click \"TEXT\", press [X Y], release, tap [X "
        "Y],\n"
        "  key NAME, type \"TEXT\", background, foreground, clock SECONDS, restart, spawn TEMPLATE [X Y],\n"
        "  buy PRODUCT, set TARGET VALUE, print TARGET, expect TARGET OP VALUE, expect-text \"TEXT\", "
        "states, texts, "
        "tree,\n"
        "  screenshot FILE.png, gizmos on|off, record FILE.wav SECONDS, stats\n"
        "  autoplay SECONDS [bot|never|hold], fairness [SEGMENT], monkey SECONDS\n"
        "Exit status: 0; 1 when a command failed or the game logged an error; 2 for bad usage or content.");
    cli.add_option("SCRIPT", scriptPath, "the script, or - for standard input");
    cli.add_option("--data-dir", dataDir, "the persistent data folder (default: a new temporary one)")
        ->type_name("DIR");
    cli.add_option("--seed", seed, "the random generator's seed")->capture_default_str();
    // The range check refuses 0 while parsing, so later code that turns seconds into frames has at
    // least one frame a second.
    cli.add_option("--fps", fps, "frames per simulated second")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    cli.add_option("--size", size, "screen size")->type_name("WxH")->capture_default_str();
    cli.add_option("--now", now, "local time at start; it advances with simulated real time")
        ->type_name("TIME")
        ->capture_default_str();
    cli.add_flag("--veteran", veteran, "a new save has all tutorials played");
    cli.add_flag("--touch", touch, "a mobile platform: the pointer is a finger");
    cli.add_flag("--offline", offline, "the network is unreachable");
    cli.add_option("--platform", platform, "the device the game behaves as on: desktop, android or iphone")
        ->check(CLI::IsMember({"desktop", "android", "iphone"}))
        ->capture_default_str();
    cli.add_flag("--window", window, "every frame is drawn into a real window, for measuring drawing");
    cli.add_option("--save-inputs", saveInputs,
                   "every autoplay writes the finger it gave, frame by frame, to FILE")
        ->type_name("FILE");
    cli.add_option("--replay-inputs", replayInputs,
                   "every autoplay gives the finger read from FILE without thinking: the same script, seed "
                   "and size ride the same run, and its frames are timed without the bot's work between them")
        ->type_name("FILE");
    cli.add_flag("--log", log, "the game's log goes to standard error");
    cli.add_flag("--check-content", checkContent, "load every asset; print each fault with file and line");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CLI11 reports --help by an exception that is itself a ParseError, so this handler has to
        // come before the general one, or asking for help would count as bad usage.
        fmt::print("{}", cli.help());
        return Passed;
    } catch (const CLI::ParseError& e) {
        fmt::print(stderr, "playtest: {}\nRun with --help for the options.\n", e.what());
        return BadUsage;
    }

    // Returns the status as well as printing, so that a check can end Main with a single `return
    // usage(...)`.
    auto usage = [](std::string_view message) {
        fmt::print(stderr, "playtest: {}\n", message);
        return BadUsage;
    };
    PlayOptions options;
    options.seed = seed;
    options.fps = fps;
    options.touch = touch;
    options.offline = offline;
    using Engine::Application::RuntimePlatform;
    // IsMember has already refused other names, so the last branch is reached only by "desktop".
    options.platform = platform == "android"  ? RuntimePlatform::Android
                       : platform == "iphone" ? RuntimePlatform::IPhone
                                              : RuntimePlatform::Desktop;
    if (!Kiro::ParseSize(size, options.size))
        return usage(fmt::format("--size {} is not a size such as 1280x720", size));
    if (!Engine::DateTime::Parse(now.c_str(), options.now))
        return usage(fmt::format("--now {} is not a time such as 2030-01-01T10:00:00", now));
    options.veteran = veteran;
    options.window = window;
    options.saveInputs = saveInputs;
    options.replayInputs = replayInputs;

    // The log and batch mode are set before a Runtime or Player is made, so that they already hold
    // while the game starts up.
    Engine::Log::SetTerminalEnabled(log);
    Engine::Log::SetTerminalLevel(Engine::LogLevel::Debug);
    Engine::Application::SetBatchMode(true);
    try {
        options.assetRoot = Kiro::FindAssetFolder();
    } catch (const Kiro::AppError& e) {
        return usage(e.what());
    }
    auto print = [](std::string_view s) { fmt::print("{}\n", s); };
    if (checkContent) {
        // The content check comes before the demand for a script because it is the one mode that
        // runs without one.
        if (!scriptPath.empty()) return usage("--check-content takes no script");
        return CheckContent(options.assetRoot, print);
    }
    if (scriptPath.empty()) return usage("a SCRIPT is needed (a file, or - for standard input); see --help");

    std::string text;
    if (scriptPath == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        // Binary mode hands the script over byte for byte, with no newline translation by the
        // stream.
        std::ifstream in(scriptPath, std::ios::binary);
        if (!in) return usage(fmt::format("cannot read the script {}", scriptPath));
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    Script script = ParseScript(text);

    // Declared outside the `try` below, so the Player is destroyed first and the folder is removed
    // only after it. It is made even when --data-dir is given; then it stays unused, and failing
    // to make it does not matter.
    TemporaryFolder temporary;
    if (dataDir.empty()) {
        if (temporary.path.empty()) return usage("cannot make a temporary data folder");
        dataDir = temporary.path;
    }
    options.dataFolder = dataDir;
    try {
        Player player(options);
        return player.Run(script, scriptPath == "-" ? "stdin" : scriptPath);
    } catch (const Kiro::AppError& e) {
        return usage(e.what());
    }
}

}  // namespace Playtest

// The two programs as a person starts them: the command line, faults that stop with a clear message
// and a non-zero status, and a real window under a virtual X server that a SIGTERM closes.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <tuple>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string Game = KIRO_BIN_DIR "/nomki-kiro";
const std::string Playtest = KIRO_BIN_DIR "/playtest";

// A child process with its output in files; `env` sets (or, with an empty value, removes) variables.
class Process {
public:
    Process(std::vector<std::string> args, const std::map<std::string, std::string>& env = {}) {
        folder = fs::temp_directory_path() /
                 ("kiro-process-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::create_directories(folder);
        std::map<std::string, std::string> vars;
        for (char** e = environ; *e; ++e) {
            std::string kv = *e;
            auto eq = kv.find('=');
            if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
        }
        // Leaks are checked in the programs too, less what the system's libraries keep.
        vars["LSAN_OPTIONS"] = "suppressions=" KIRO_TEST_DIR "/app/leaks.supp";
        for (auto& [k, v] : env) {
            if (v.empty())
                vars.erase(k);
            else
                vars[k] = v;
        }
        std::vector<std::string> envText;
        for (auto& [k, v] : vars) envText.push_back(k + "=" + v);
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : envText) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, (folder / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, (folder / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() {
        if (pid > 0 && !status) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        fs::remove_all(folder);
    }
    /// The exit status, or nothing if it is still running after `seconds`.
    std::optional<int> Wait(double seconds = 60) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!status) {
            int s = 0;
            pid_t r = ::waitpid(pid, &s, WNOHANG);
            if (r == pid) {
                status = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
                break;
            }
            if (std::chrono::steady_clock::now() > end) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status;
    }
    bool Running() { return !Wait(0); }
    void Signal(int sig) const { ::kill(pid, sig); }
    std::string Out() const { return Read("out"); }
    std::string Err() const { return Read("err"); }
    pid_t Pid() const { return pid; }

private:
    std::string Read(const char* name) const {
        std::ifstream in(folder / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static inline int count = 0;
    fs::path folder;
    pid_t pid = -1;
    std::optional<int> status;
};

// Seconds a game told to quit may take to close: a sanitized build on a machine loaded with parallel
// tests can take long over it, and one that does not close at all still fails.
constexpr double QuitPatience = 30;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        data = fs::temp_directory_path() / ("kiro-program-" + std::to_string(::getpid()));
        fs::remove_all(data);
    }
    ~ProgramTest() override { fs::remove_all(data); }
    fs::path data;
};

TEST_F(ProgramTest, VersionAndHelpAnswerAndExit) {
    Process version({Game, "--version"});
    EXPECT_EQ(version.Wait(), 0);
    EXPECT_EQ(version.Out(), "nomki-kiro 0.1.0\n");
    Process help({Game, "--help"});
    EXPECT_EQ(help.Wait(), 0);
    for (auto option : {"--data-dir", "--size", "--fullscreen", "--touch", "--offline", "--verbose",
                        "--frame-log", "--version"})
        EXPECT_TRUE(Contains(help.Out(), option)) << option;
}

TEST_F(ProgramTest, BadInputStopsWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    fs::create_directories(data);
    std::ofstream(data / "plain") << "a file, not a folder";
    for (auto& c : std::vector<Case>{
             {{Game, "--bogus"}, "--bogus"},
             {{Game, "--size", "wide"}, "--size wide is not a size"},
             {{Game, "--size", "0x720"}, "--size 0x720 is not a size"},
             {{Game, "--data-dir", (data / "plain" / "save").string()}, "cannot create the folder"},
             {{Playtest, "--fps", "0"}, "--fps"},
             {{Playtest}, "a SCRIPT is needed"},
             {{Playtest, (data / "missing.play").string()}, "cannot read the script"},
             {{Playtest, "--data-dir", (data / "plain" / "save").string(), "-"}, "cannot create the folder"},
             {{Playtest, "--now", "tomorrow", "-"}, "--now tomorrow is not a time"},
         }) {
        Process p(c.args);
        auto status = p.Wait();
        ASSERT_TRUE(status);
        EXPECT_NE(*status, 0) << c.args[1];
        EXPECT_LT(*status, 128) << "a crash: " << p.Err();
        EXPECT_TRUE(Contains(p.Err(), c.message)) << c.args[1] << ": " << p.Err();
    }
}

TEST_F(ProgramTest, TheContentOfTheGameHasNoFaults) {
    Process check({Playtest, "--check-content"});
    EXPECT_EQ(check.Wait(), 0) << check.Out() << check.Err();
    EXPECT_TRUE(Contains(check.Out(), "0 faults")) << check.Out();
}

TEST_F(ProgramTest, TheContentIsFoundFromAnyFolderOrWhereTheVariableSays) {
    Process wrong({Playtest, "--check-content"}, {{"NOMKI_KIRO_ASSETS", data.string()}});
    EXPECT_EQ(wrong.Wait(), 2);
    EXPECT_TRUE(Contains(wrong.Err(), "NOMKI_KIRO_ASSETS")) << wrong.Err();
}

TEST_F(ProgramTest, FaultyContentIsNamedByFileLineAndField) {
    fs::create_directories(data);
    std::ofstream(data / "look.play") << "wait 1\n";
    Process p({Playtest, (data / "look.play").string()},
              {{"NOMKI_KIRO_ASSETS", KIRO_TEST_DIR "/app/broken"}});
    EXPECT_EQ(p.Wait(), 2);
    EXPECT_TRUE(Contains(p.Err(), "broken/templates/scene.yaml:4: speed: is not a field here")) << p.Err();
}

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSoAndStops) {
    Process p({Game, "--data-dir", data.string()},
              {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}});
    auto status = p.Wait(30);
    ASSERT_TRUE(status);
    if (Contains(p.Err(), "not available yet")) GTEST_SKIP() << p.Err();
    EXPECT_NE(*status, 0);
    EXPECT_LT(*status, 128) << "a crash: " << p.Err();
    EXPECT_TRUE(Contains(p.Err(), "display")) << p.Err();
}

using Clock = std::chrono::steady_clock;

// A virtual X server on a display number of its own choosing, which it writes to a pipe once it takes
// clients (-displayfd). `display` stays empty when the server ends or `deadline` passes before that.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Clock::time_point deadline) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{"/usr/bin/Xvfb", "-displayfd", fd,   "-screen", "0",
                                      "1280x720x24",   "-nolisten",  "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (pid > 0) display = ReadDisplay(fds[0], deadline);
        ::close(fds[0]);
    }
    ~VirtualDisplay() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Running() {
        if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == pid) pid = -1;
        return pid > 0;
    }
    std::string display;

private:
    // ":N" from the server's "N\n"; empty when the pipe closes (the server ended) or time runs out.
    static std::string ReadDisplay(int fd, Clock::time_point deadline) {
        std::string text;
        while (text.find('\n') == std::string::npos) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd wait{fd, POLLIN, 0};
            if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return {};
            char buffer[16];
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) return {};
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return ":" + text.substr(0, text.find('\n'));
    }

    pid_t pid = -1;
};

// Waits until the X server shows a window with that title.
bool WindowAppears(const std::string& display, const char* title, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        Process search({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", title},
                       {{"DISPLAY", display}});
        if (search.Wait(10) == 0 && !search.Out().empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

// Waits until a client can talk to the X server, as long as it runs.
bool DisplayAnswers(VirtualDisplay& server, Clock::time_point until) {
    while (Clock::now() < until && server.Running()) {
        Process probe({"/usr/bin/xdotool", "getdisplaygeometry"}, {{"DISPLAY", server.display}});
        if (probe.Wait(10) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// On a quiet machine the first server answers within a second; one loaded with parallel sanitized
// builds can take far longer, and a display left behind by an earlier server can refuse clients. So
// each server gets a long while to answer, another one is started when it ends or does not, and only
// the whole wait is bounded. `server` stays empty when none answers.
constexpr auto DisplayPatience = std::chrono::seconds(150);
constexpr auto ServerPatience = std::chrono::seconds(45);

void StartDisplay(std::optional<VirtualDisplay>& server) {
    const auto deadline = Clock::now() + DisplayPatience;
    for (int attempt = 1; Clock::now() < deadline; ++attempt) {
        server.emplace(deadline);
        if (server->display.empty()) {
            std::cerr << "Xvfb try " << attempt << ": no display announced\n";
        } else if (DisplayAnswers(*server, std::min(deadline, Clock::now() + ServerPatience))) {
            return;
        } else {
            std::cerr << "Xvfb try " << attempt << ": " << server->display << " does not answer\n";
        }
        server.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

// The scripted player's --window draws every frame as the game would, and its stats tell what the
// drawn frames cost; without it nothing is drawn, and the frames' processor time is told instead.
TEST_F(ProgramTest, ThePlayerDrawsEveryFrameInAWindowWhenAsked) {
    if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool: make deps";
    std::optional<VirtualDisplay> server;
    StartDisplay(server);
    ASSERT_TRUE(server) << "Xvfb did not start or does not answer";
    fs::create_directories(data);
    std::ofstream(data / "home.play") << "until State_Meta_Main 60\nstats\nwait 0.5\nstats\n";
    std::map<std::string, std::string> env{
        {"DISPLAY", server->display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
    auto lastStats = [](const std::string& out) {
        auto at = out.rfind("{\"frames\"");
        return at == std::string::npos ? std::string() : out.substr(at);
    };

    Process drawn({Playtest, "--veteran", "--window", "--size", "640x360", (data / "home.play").string()},
                  env);
    ASSERT_EQ(drawn.Wait(180), 0) << drawn.Err();
    std::string stats = lastStats(drawn.Out());
    EXPECT_TRUE(Contains(stats, "\"frames\":30,")) << stats;
    EXPECT_TRUE(Contains(stats, "\"drawnFrames\":30,")) << stats;
    EXPECT_FALSE(Contains(stats, "\"mostDrawCalls\":0,")) << stats;
    EXPECT_FALSE(Contains(stats, "\"drawCalls\":null")) << stats;

    Process headless({Playtest, "--veteran", (data / "home.play").string()}, env);
    ASSERT_EQ(headless.Wait(180), 0) << headless.Err();
    stats = lastStats(headless.Out());
    EXPECT_TRUE(Contains(stats, "\"drawCalls\":null")) << stats;
    EXPECT_FALSE(Contains(stats, "drawnFrames")) << stats;
    EXPECT_TRUE(Contains(stats, "\"cpuMeanMs\":")) << stats;
}

TEST_F(ProgramTest, UnderAVirtualDisplayTheGameShowsAWindowAndQuitsOnSigterm) {
    if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool: make deps";
    std::optional<VirtualDisplay> server;
    StartDisplay(server);
    ASSERT_TRUE(server) << "Xvfb did not start or does not answer";
    VirtualDisplay& x = *server;
    Process game({Game, "--data-dir", data.string(), "--size", "800x450"},
                 {{"DISPLAY", x.display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}});
    if (auto early = game.Wait(1)) {
        if (Contains(game.Err(), "not available yet")) GTEST_SKIP() << game.Err();
        FAIL() << "the game stopped at once with " << *early << ": " << game.Err();
    }
    EXPECT_TRUE(WindowAppears(x.display, "Nomki Kiro", 30)) << game.Err();
    ASSERT_TRUE(game.Running()) << game.Err();
    game.Signal(SIGTERM);
    auto status = game.Wait(QuitPatience);
    ASSERT_TRUE(status) << "still running " << QuitPatience << " s after SIGTERM";
    EXPECT_EQ(*status, 0) << game.Err();
    std::ifstream log(data / "log.txt");
    std::string text{std::istreambuf_iterator<char>(log), {}};
    EXPECT_TRUE(Contains(text, "quit")) << text;

    Process broken({Game, "--data-dir", data.string()}, {{"DISPLAY", x.display},
                                                         {"SDL_VIDEODRIVER", "x11"},
                                                         {"SDL_AUDIODRIVER", "dummy"},
                                                         {"NOMKI_KIRO_ASSETS", KIRO_TEST_DIR "/app/broken"}});
    EXPECT_EQ(broken.Wait(30), 1);
    EXPECT_TRUE(Contains(broken.Err(), "faulty content: ")) << broken.Err();
    EXPECT_TRUE(Contains(broken.Err(), "scene.yaml:4: speed: is not a field here")) << broken.Err();
}

// Without a sound device the game plays on in silence, and says so in one line: the sound library's own
// complaints about the missing device stay off the terminal.
TEST_F(ProgramTest, WithoutASoundDeviceTheGameSaysSoOnceAndPlaysOn) {
    if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool: make deps";
    std::optional<VirtualDisplay> server;
    StartDisplay(server);
    ASSERT_TRUE(server) << "Xvfb did not start or does not answer";
    Process game({Game, "--data-dir", data.string(), "--size", "800x450"},
                 {{"DISPLAY", server->display},
                  {"SDL_VIDEODRIVER", "x11"},
                  {"SDL_AUDIODRIVER", "alsa"},
                  {"AUDIODEV", "kiro-no-such-device"}});
    if (auto early = game.Wait(1)) {
        if (Contains(game.Err(), "not available yet")) GTEST_SKIP() << game.Err();
        FAIL() << "the game stopped at once with " << *early << ": " << game.Err();
    }
    EXPECT_TRUE(WindowAppears(server->display, "Nomki Kiro", 30)) << game.Err();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(QuitPatience), 0) << game.Err();
    const std::string err = game.Err();
    EXPECT_FALSE(Contains(err, "ALSA lib")) << err;
    const auto first = err.find("plays on in silence");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("plays on in silence", first + 1), std::string::npos) << err;
}

// `cmake --install` into a fresh prefix gives a game that reads its content from beside itself, not
// from the tree it was built from, with a desktop entry whose program and icon are installed too.
TEST_F(ProgramTest, TheInstalledGameStartsWithTheContentInstalledBesideIt) {
    if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool: make deps";
    const fs::path prefix = data / "prefix";
    Process install({KIRO_CMAKE, "--install", KIRO_BIN_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.Wait(120), 0) << install.Out() << install.Err();
    const fs::path content = prefix / KIRO_INSTALL_ASSET_DIR;
    EXPECT_TRUE(fs::is_regular_file(content / "templates" / "scene.yaml"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor/scalable/apps/nomki-kiro.svg"));
    std::ifstream entryFile(prefix / "share/applications/nomki-kiro.desktop");
    std::string entry{std::istreambuf_iterator<char>(entryFile), {}};
    for (auto line :
         {"[Desktop Entry]", "\nExec=nomki-kiro\n", "\nIcon=nomki-kiro\n", "\nType=Application\n"})
        EXPECT_TRUE(Contains(entry, line)) << line << " in:\n" << entry;

    std::optional<VirtualDisplay> server;
    StartDisplay(server);
    ASSERT_TRUE(server) << "Xvfb did not start or does not answer";
    Process game({(prefix / "bin" / "nomki-kiro").string(), "--data-dir", (data / "save").string(), "--size",
                  "640x360"},
                 {{"DISPLAY", server->display},
                  {"SDL_VIDEODRIVER", "x11"},
                  {"SDL_AUDIODRIVER", "dummy"},
                  {"NOMKI_KIRO_ASSETS", ""}});
    if (auto early = game.Wait(1)) {
        if (Contains(game.Err(), "not available yet")) GTEST_SKIP() << game.Err();
        FAIL() << "the installed game stopped at once with " << *early << ": " << game.Err();
    }
    EXPECT_TRUE(WindowAppears(server->display, "Nomki Kiro", 30)) << game.Err();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(game.Running()) << game.Err();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(QuitPatience), 0) << game.Err();
    std::ifstream logFile(data / "save" / "log.txt");
    std::string log{std::istreambuf_iterator<char>(logFile), {}};
    EXPECT_TRUE(Contains(log, "content in " + fs::weakly_canonical(content).string() + "\n")) << log;
    EXPECT_FALSE(Contains(log, "[error]")) << log;
}

}  // namespace

// ---- Riding in a real window ----

// A line of the game's --frame-log, with the states carried on from the last line that listed them.
struct Frame {
    long number = 0;
    double dt = 0;
    std::string input;
    bool camera = false, player = false, scrolled = false;
    double camX = 0, ppu = 0, playerX = 0, scroll = 0;
    std::string states;
    bool In(const char* state) const { return Contains(states, state); }
    bool Got(const char* edge) const { return Contains("," + input + ",", std::string(",") + edge + ","); }
};

std::vector<Frame> ReadFrameLog(const fs::path& path) {
    std::vector<Frame> frames;
    std::ifstream in(path);
    std::string line, states;
    while (std::getline(in, line)) {
        Frame f;
        f.states = states;
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            auto eq = word.find('=');
            if (eq == std::string::npos) continue;
            std::string key = word.substr(0, eq), value = word.substr(eq + 1);
            if (key == "f") f.number = std::stol(value);
            if (key == "dt") f.dt = std::stod(value);
            if (key == "in") f.input = value;
            if (key == "cam") f.camera = true, f.camX = std::stod(value);
            if (key == "ppu") f.ppu = std::stod(value);
            if (key == "player") f.player = true, f.playerX = std::stod(value);
            if (key == "scroll") f.scrolled = true, f.scroll = std::stod(value);
            if (key == "states") f.states = states = value;
        }
        if (f.number > 0) frames.push_back(f);
    }
    return frames;
}

class RideInAWindow : public ProgramTest {
protected:
    // Runs xdotool on the display; true when it succeeded.
    bool Xdo(std::vector<std::string> args) {
        args.insert(args.begin(), "/usr/bin/xdotool");
        Process p(args, {{"DISPLAY", display}});
        return p.Wait(10) == 0;
    }
    // Waits until the game's latest frame satisfies `ok`.
    template <class F>
    bool WaitForFrame(F ok, double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            auto frames = ReadFrameLog(frameLog);
            if (!frames.empty() && ok(frames.back())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return false;
    }
    std::string display;
    fs::path frameLog;
};

// The rider's one-finger pairs: on the wave and under it, a press turns it up and a release down.
bool GoingDown(const Frame& f) {
    return f.In("State_Camera_FollowPlayer") &&
           (f.In("State_Kiroer_OnWaveGoingDown") || f.In("State_Kiroer_DivingDown"));
}
bool GoingUp(const Frame& f) { return f.In("State_Kiroer_OnWaveGoingUp") || f.In("State_Kiroer_DivingUp"); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The rider is steered with the left button and with the space bar: a press turns it from going down
// to going up in the very frame that reads the press, a release turns it back likewise, and the course
// scrolls evenly: each frame moves it by the frame's own time at the run's speed, with the rider
// steady on screen against it.
TEST_F(RideInAWindow, TheRiderAnswersOnTheNextFrameAndTheCourseScrollsEvenly) {
    if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool: make deps";
    // A player who has played the tutorials: the start button goes straight into a run.
    fs::create_directories(data);
    std::ofstream(data / "home.play") << "until State_Meta_Main\n";
    Process veteran(
        {Playtest, "--veteran", "--data-dir", (data / "save").string(), (data / "home.play").string()});
    ASSERT_EQ(veteran.Wait(120), 0) << veteran.Err();

    std::optional<VirtualDisplay> server;
    StartDisplay(server);
    ASSERT_TRUE(server) << "Xvfb did not start or does not answer";
    display = server->display;
    frameLog = data / "frames.txt";
    Process game(
        {Game, "--data-dir", (data / "save").string(), "--size", "800x450", "--frame-log", frameLog.string()},
        {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}});
    if (auto early = game.Wait(1)) {
        if (Contains(game.Err(), "not available yet")) GTEST_SKIP() << game.Err();
        FAIL() << "the game stopped at once with " << *early << ": " << game.Err();
    }
    ASSERT_TRUE(WindowAppears(display, "Nomki Kiro", 30)) << game.Err();
    Process search({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", "Nomki Kiro"},
                   {{"DISPLAY", display}});
    ASSERT_EQ(search.Wait(10), 0);
    std::string window = search.Out().substr(0, search.Out().find('\n'));
    ASSERT_TRUE(WaitForFrame([](const Frame& f) { return f.In("State_Meta_Main"); }, 90)) << game.Err();

    // KIRO! at the lower right, then RIDE! on the booster offer; the rider rides in on the boat and drops
    // onto the wave.
    bool riding = false;
    for (int attempt = 0; attempt < 3 && !riding; ++attempt) {
        std::this_thread::sleep_for(std::chrono::seconds(3));  // the home screen fades in
        ASSERT_TRUE(Xdo({"mousemove", "--window", window, "656", "378", "click", "1"}));
        // The booster offer, with its RIDE! button at the foot of the screen, once it has faded in.
        if (!WaitForFrame([](const Frame& f) { return f.In("State_UI_SelectFastForwardBooster"); }, 40))
            continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ASSERT_TRUE(Xdo({"mousemove", "--window", window, "400", "400", "click", "1"}));
        riding = WaitForFrame(GoingDown, 40);
    }
    ASSERT_TRUE(riding) << "no run started: " << ReadFrameLog(frameLog).back().states;
    ASSERT_TRUE(Xdo({"mousemove", "--window", window, "400", "225"}));

    // Presses, each started while the rider goes down and let go once it goes up (or has gone on).
    auto steer = [&](const std::vector<std::string>& down, const std::vector<std::string>& up) {
        for (int press = 0; press < 4; ++press) {
            if (!WaitForFrame(GoingDown, 10)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            ASSERT_TRUE(Xdo(down));
            // Held until the rider is up on the wave, so that presses are made both under and on it.
            WaitForFrame([](const Frame& f) { return f.In("State_Kiroer_OnWaveGoingUp"); }, 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ASSERT_TRUE(Xdo(up));
        }
    };
    steer({"mousedown", "1"}, {"mouseup", "1"});
    steer({"keydown", "space"}, {"keyup", "space"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.Wait(QuitPatience)) << "still running " << QuitPatience << " s after SIGTERM";

    auto frames = ReadFrameLog(frameLog);
    ASSERT_FALSE(frames.empty());
    // From press to answer: frames after the one whose input holds the press.
    std::map<std::string, std::vector<long>> answers;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        for (auto [edge, press] : {std::pair{"mouse0+", true}, std::pair{"Space+", true},
                                   std::pair{"mouse0-", false}, std::pair{"Space-", false}}) {
            auto from = press ? GoingDown : GoingUp;
            if (!frames[i].Got(edge) || !from(frames[i - 1])) continue;
            std::size_t j = i;
            while (j < frames.size() && j < i + 30 && from(frames[j])) ++j;
            answers[edge].push_back(static_cast<long>(j - i));
            answers[std::string(edge) + (frames[i - 1].In("OnWave") ? " on the wave" : " under it")]
                .push_back(static_cast<long>(j - i));
        }
    }
    for (auto edge : {"mouse0+", "Space+"}) {
        ASSERT_FALSE(answers[edge].empty()) << edge << " never reached the rider going down";
        for (long late : answers[edge]) EXPECT_EQ(late, 0) << edge << ": frames late";
    }
    for (auto& [edge, list] : answers) {
        std::string text;
        for (long late : list) text += std::to_string(late) + " ";
        std::cout << "frames from " << edge << " to the answer: " << text << "\n";
    }

    // The course's steps while riding: each frame's step against the frame's own time, and the rider's
    // place on screen (it keeps its place across; only the course moves by).
    std::vector<double> steps, speeds, drift;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const Frame &a = frames[i - 1], &b = frames[i];
        bool riding = a.In("State_Camera_FollowPlayer") && b.In("State_Camera_FollowPlayer");
        if (!riding || b.number != a.number + 1 || !a.player || !b.player || !b.scrolled || b.dt <= 0)
            continue;
        double px = -b.scroll * b.ppu;
        steps.push_back(px);
        speeds.push_back(px / b.dt);
        drift.push_back(std::abs(b.playerX - a.playerX));
    }
    ASSERT_GT(steps.size(), 60u) << "too few frames riding";
    double speed = Median(speeds), step = Median(steps);
    std::size_t uneven = 0;
    for (double s : speeds)
        if (s > 1.5 * speed || s < 0.5 * speed) ++uneven;
    auto sorted = steps;
    std::sort(sorted.begin(), sorted.end());
    std::cout << "course steps (pixels) over " << steps.size() << " frames: min " << sorted.front()
              << ", median " << step << ", p95 " << sorted[sorted.size() * 95 / 100] << ", max "
              << sorted.back() << "; speed median " << speed << " px/s, " << uneven
              << " frames off by half; rider drift on screen max "
              << *std::max_element(drift.begin(), drift.end()) << " px\n";
    EXPECT_GT(step, 0) << "the course does not scroll";
    EXPECT_EQ(uneven, 0u) << "frames whose step is not the run's speed times their time";
    EXPECT_LT(*std::max_element(drift.begin(), drift.end()), 0.25 * step)
        << "the rider judders against the course";
}

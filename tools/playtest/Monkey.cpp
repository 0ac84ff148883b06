/*
 * Drives the game with random input, frame by frame, until a set number of frames has run or a
 * failure is found. Play loops over three steps: Observe reads the screen and the run's distance,
 * Escape takes over when nothing has changed for too long, and Act draws the next action. Actions
 * reach the game through the input feed and the host's callbacks, and they let time pass through
 * Run, which also watches for logged errors and an unexpected quit. Fail fills the shared failure
 * text, and the loops stop once it is no longer empty.
 */
#include "playtest/Monkey.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "engine/device/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceQueries.h"
#include "engine/ui/Selectable.h"
#include "world/level/LevelController.h"

namespace Playtest {
namespace {

// The path is also the button's identity from one frame to the next: click counts, the screen's
// signature and the buttons tried in Escape all go by it, so two buttons with one path count as
// one.
struct ShownButton {
    std::string path;
    glm::vec2 at{0};  // where a press reaches it, in screen pixels
};

// Every interactable button, toggle, slider or field that shows and that a press at its middle reaches.
std::vector<ShownButton> VisibleButtons() {
    std::vector<ShownButton> out;
    for (auto* s : Engine::FindObjectsOfType<Engine::Selectable>()) {
        if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
        ShownButton b;
        std::string problem;
        if (!Engine::Interface::PressPoint(s->object(), b.at, problem)) continue;
        b.path = s->object().Path();
        out.push_back(std::move(b));
    }
    return out;
}

// The texts on screen for the failure report, with line breaks turned to spaces so that the list
// stays on one line.
std::string Showing() {
    std::string list;
    for (auto& t : Engine::Interface::VisibleTexts()) {
        std::string one = t.string;
        std::replace(one.begin(), one.end(), '\n', ' ');
        list += (list.empty() ? "\"" : ", \"") + one + "\"";
    }
    return list.empty() ? "nothing" : list;
}

// Texts a player might type: plain, long, accented, emoji, quotes and control characters.
constexpr std::string_view Typed[] = {
    "Kiro",
    "a",
    "1234567890",
    "   ",
    "\"quoted\" 'and' \\slashed",
    "Ñandú Ørsted Łódź",
    "\xF0\x9F\x90\x9F\xF0\x9F\x8C\x8A",
    "line\nbreak\ttab",
    "%s%n{}{0}",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

class Session {
public:
    // The length is fixed in whole frames up front: 2.5 s at 60 fps is 150. The error count is
    // taken here as a baseline, so errors logged earlier do not fail the session.
    Session(MonkeyHost& host, double seconds)
        : host(host),
          total(static_cast<long>(std::llround(seconds * host.fps))),
          rng(host.seed * 0x9E3779B97F4A7C15ull + 77),
          errorsBefore(host.errors()) {}

    std::string Play() {
        Observe();
        lastChangeFrame = 0;
        while (frame < total && failure.empty()) {
            Observe();
            if (!background && frame - lastChangeFrame >= Frames(StuckSeconds)) {
                Escape();
                if (!failure.empty()) break;
            }
            Act();
        }
        Release();
        if (failure.empty())
            host.print(
                fmt::format("monkey seconds={:.0f} actions={} clicks={} rides={} runs={} backgrounds={} "
                            "clock={} restarts={} states={}",
                            Seconds(frame), actions, clicks, rides, runs, backgrounds, clockJumps, restarts,
                            VisitedStates()));
        return failure;
    }

private:
    // --- chance, from the monkey's own generator
    double Uniform(double lo, double hi) {
        // The shift leaves 53 random bits, as many as a double holds exactly, so the fraction is
        // at least 0 and below 1. The standard fixes the generator's output but not that of its
        // distributions; with this formula the draws for a seed do not hang on the library.
        return lo + (hi - lo) * static_cast<double>(rng() >> 11) * 0x1p-53;
    }
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    // `top` is a share of the screen's height, and the other three sides keep a 2% margin: on a
    // screen 1000 pixels wide, x runs from 20 to 980.
    glm::vec2 AnyPoint(float top = 1) {
        return glm::vec2(Uniform(0.02, 0.98), Uniform(0.02, top)) * host.screen;
    }

    long Frames(double seconds) const { return static_cast<long>(std::llround(seconds * host.fps)); }
    double Seconds(long frames) const { return static_cast<double>(frames) / host.fps; }

    // --- time
    void Run(double seconds) {
        // At least one frame runs, so Run(0) means a single frame. Once a failure is set or the
        // session's frames are used up no frame runs, which lets callers finish their steps
        // without checking.
        for (long i = 0, n = std::max(1L, Frames(seconds)); i < n && frame < total && failure.empty(); ++i) {
            host.frame();
            ++frame;
            if (host.errors() > errorsBefore)
                Fail("the game logged an error");
            else if (host.quit())
                Fail("the game quit by itself");
        }
    }

    // --- what the monkey sees
    std::string Signature() {
        // Texts are left out, so a label that counts or blinks on an otherwise still screen does
        // not pass for a change.
        std::string s = host.states();
        for (auto& b : VisibleButtons()) s += "|" + b.path;
        return s;
    }

    void Observe() {
        auto* level = Engine::FindObjectOfType<Kiro::Level::LevelController>();
        bool running = level && level->IsLevelRunning();
        float distance = level ? level->CurrentTotalDistance() : 0;
        // A new run: another level, or the distance starting over.
        if (running && (level != lastLevel || distance < lastDistance)) ++runs;
        if (running) lastLevel = level;
        // A level that is running while its distance stands still is not counted as moving, so Act
        // then plays it as a screen and not as a ride.
        bool moving = running && distance != lastDistance;
        lastDistance = distance;
        std::string now = Signature();
        // Distance counts as change too: on a long ride the states and buttons can stay the same,
        // and Escape would otherwise cut in.
        if (moving || now != signature) lastChangeFrame = frame;
        signature = std::move(now);
        inRun = moving;
        std::string states = host.states();
        // Splits the list at each ", ": for "A, B" the first end is 1 and the next start 3.
        for (std::size_t at = 0; at < states.size();) {
            auto end = states.find(", ", at);
            auto state = states.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (state != "none") visited.insert(std::move(state));
            at = end == std::string::npos ? states.size() : end + 2;
        }
    }

    std::string VisitedStates() const {
        std::string list;
        for (auto& s : visited) list += (list.empty() ? "" : ",") + s;
        return list;
    }

    // --- actions
    void Note(std::string what) {
        ++actions;
        trail.push_back(fmt::format("{:.2f} s {}", Seconds(frame), what));
        Engine::Log::Info("monkey: {}", trail.back());
        if (trail.size() > 24) trail.pop_front();
    }

    // The position is kept because Release lifts the finger at `pointer`, which Drag moves along.
    void Press(glm::vec2 at) {
        Engine::InputFeed::Get().PointerDown(0, at);
        pointerDown = true;
        pointer = at;
    }
    void Release() {
        if (!pointerDown) return;
        Engine::InputFeed::Get().PointerUp(0, pointer);
        pointerDown = false;
    }

    // The press and the release fall on different frames, with one frame run after each, so the
    // game gets to see both.
    void Tap(glm::vec2 at, const std::string& what) {
        Note(fmt::format("{} at {:.0f} {:.0f}", what, at.x, at.y));
        Press(at);
        Run(0);
        Release();
        Run(0);
    }

    void Hold(glm::vec2 at, double seconds, const std::string& what) {
        Note(fmt::format("{} at {:.0f} {:.0f} for {:.2f} s", what, at.x, at.y, seconds));
        Press(at);
        Run(seconds);
        Release();
        Run(0);
    }

    void Drag() {
        glm::vec2 from = AnyPoint(), to = AnyPoint();
        Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        Press(from);
        Run(0);
        for (int step = 1; step <= 8 && failure.empty(); ++step) {
            pointer = glm::mix(from, to, step / 8.0f);
            Engine::InputFeed::Get().PointerMove(pointer);
            Run(0);
        }
        Release();
        Run(0);
    }

    bool ClickButton() {
        auto buttons = VisibleButtons();
        if (buttons.empty()) return false;
        // Most often one pressed least so far, so every screen gets its turn and the monkey goes on
        // past the first it finds.
        double sum = 0;
        std::vector<double> weights;
        // A button pressed n times weighs 1 / (1 + n). With counts 0 and 3 the weights are 1 and
        // 0.25, so the first is picked four times in five.
        for (auto& one : buttons) sum += weights.emplace_back(1.0 / (1 + pressed[one.path]));
        std::size_t pick = 0;
        // Walks along the weights until `r` is used up: with weights 1 and 0.25, r = 1.1 leaves
        // 0.1 after the first and lands on the second. The last button takes whatever remains, so
        // rounding cannot run past the end.
        for (double r = Uniform(0, sum); pick + 1 < buttons.size() && (r -= weights[pick]) > 0;) ++pick;
        auto& b = buttons[pick];
        // The debug menu's faint corner button, and the debug buttons it can show, are a developer's:
        // pressed now and then, not at every other press. Inside the menu its buttons are the screen.
        if (b.path.find("Debug") != std::string::npos && b.path.find("Debug Menu") == std::string::npos &&
            !Chance(0.03))
            return false;
        ++clicks;
        ++pressed[b.path];
        Tap(b.at, "click " + b.path);
        return true;
    }

    void Type() {
        std::string text(Typed[Below(std::size(Typed))]);
        Note("type " + text);
        Engine::InputFeed::Get().Text(text);
        Run(0);
        if (Chance(0.3)) Key(Engine::Key::Backspace);
        if (Chance(0.5)) Key(Chance(0.7) ? Engine::Key::Enter : Engine::Key::Escape);
    }

    void Key(Engine::Key key, double hold = 0) {
        Note(fmt::format("key {} for {:.2f} s", Engine::KeyName(key), hold));
        Engine::InputFeed::Get().KeyDown(key);
        Run(hold);
        Engine::InputFeed::Get().KeyUp(key);
        Run(0);
    }

    // The clock may jump while the game is in the background, so that it comes back to a later
    // time, as after hours or days away. Frames go on being run and counted meanwhile.
    void Away() {
        double away = Uniform(0.1, 4);
        Note(fmt::format("background for {:.1f} s", away));
        ++backgrounds;
        Release();
        host.background(true);
        background = true;
        Run(away);
        if (Chance(0.3)) JumpClock(Uniform(600, 3 * 86400.0));
        host.background(false);
        background = false;
        Run(0);
    }

    void Restart() {
        Note("restart");
        ++restarts;
        Release();
        host.restart();
        Run(0);
    }

    // Moves only the local clock. The session's length and the times in its report count frames,
    // so they are unaffected.
    void JumpClock(double seconds) {
        Note(fmt::format("clock {:+.0f} s", seconds));
        ++clockJumps;
        Engine::Time::SetLocalNow(Engine::Time::LocalNow().AddSeconds(seconds));
    }

    // Six jumps in ten are of up to half an hour, three of 1 to 30 hours and one of 1 to 10 days;
    // three in ten of them go backwards.
    void JumpClock() {
        double scale = Chance(0.6)    ? Uniform(5, 1800)
                       : Chance(0.75) ? Uniform(3600, 30 * 3600.0)
                                      : Uniform(86400, 10 * 86400.0);
        JumpClock(Chance(0.3) ? -scale : scale);
    }

    // One draw picks the action: each line takes its chance off `r`, and the first to bring it
    // below zero acts. In a run, r = 0.88 goes to 0.08, 0.02 and then -0.02, which is the space
    // key.
    void Act() {
        if (Engine::EventSystem::Get().FocusedField() && Chance(0.5)) return Type();
        double r = Uniform(0, 1);
        if (inRun) {
            // Mostly the finger that rides; now and then whatever else a player does mid-run.
            if ((r -= 0.80) < 0) {
                ++rides;
                Hold(AnyPoint(0.8f), Chance(0.3) ? Uniform(0.02, 0.15) : Uniform(0.15, 1.6), "ride");
                return Run(Chance(0.5) ? Uniform(0, 0.2) : Uniform(0.2, 1.2));
            }
            // When no button can be clicked, `r` is already below zero, so the next line acts in
            // its place.
            if ((r -= 0.06) < 0 && ClickButton()) return Run(Uniform(0.05, 1));
            if ((r -= 0.04) < 0) return Key(Engine::Key::Space, Uniform(0.05, 1.2));
            if ((r -= 0.03) < 0) return Wait(Uniform(0.5, 4));
            if ((r -= 0.03) < 0) return Away();
            if ((r -= 0.02) < 0) return JumpClock();
            if ((r -= 0.003) < 0) return Restart();
            return Drag();
        }
        if ((r -= 0.50) < 0 && ClickButton()) {
            // Sometimes at once again, as an impatient thumb does.
            return Run(Chance(0.2) ? 0 : Uniform(0.1, 1.5));
        }
        if ((r -= 0.12) < 0) return Tap(AnyPoint(), "tap");
        if ((r -= 0.08) < 0) return Hold(AnyPoint(), Uniform(0.2, 2), "hold");
        if ((r -= 0.08) < 0) return Drag();
        if ((r -= 0.10) < 0) return Wait(Uniform(0.5, 4));
        if ((r -= 0.05) < 0) return Away();
        if ((r -= 0.07) < 0) return JumpClock();
        if ((r -= 0.005) < 0) return Restart();
        Wait(Uniform(0.2, 1));
    }

    void Wait(double seconds) {
        Note(fmt::format("wait {:.1f} s", seconds));
        Run(seconds);
    }

    // Nothing has changed for a while: every visible button in turn, taps anywhere, and a long wait. A
    // screen that none of them changes cannot be left.
    void Escape() {
        // Copied because Observe, called by `changed`, overwrites both the signature and the frame
        // of the last change.
        const std::string stuck = signature;
        const double since = Seconds(lastChangeFrame);
        auto changed = [&] {
            Observe();
            return inRun || signature != stuck;
        };
        std::set<std::string> tried;
        for (int round = 0; round < 100 && failure.empty(); ++round) {
            // Looked up afresh each round, since buttons may have moved or gone; the paths already
            // tried are dropped, so the loop ends when none is left.
            auto buttons = VisibleButtons();
            std::erase_if(buttons, [&](const ShownButton& b) { return tried.contains(b.path); });
            if (buttons.empty()) break;
            auto& b = buttons[Below(buttons.size())];
            tried.insert(b.path);
            Tap(b.at, "way out? click " + b.path);
            Run(1.5);
            if (changed()) return;
        }
        for (int i = 0; i < 5 && failure.empty(); ++i) {
            Tap(i == 0 ? host.screen * 0.5f : AnyPoint(), "way out? tap");
            Run(1);
            if (changed()) return;
        }
        Wait(10);
        // If the session's frames ran out, the wait may have been cut short, so the screen is not
        // judged.
        if (!failure.empty() || frame >= total || changed()) return;
        std::string buttons;
        for (auto& b : VisibleButtons()) buttons += (buttons.empty() ? "" : ", ") + b.path;
        Fail(
            fmt::format("a screen that cannot be left: nothing has changed since {:.1f} s, and none of the "
                        "{} visible buttons ({}) nor a tap changes anything",
                        since, tried.size(), buttons.empty() ? "none" : buttons));
    }

    // Callers come here only while `failure` is empty, so the first cause found is the one
    // reported.
    void Fail(std::string why) {
        std::string last;
        for (auto& t : trail) last += "\n    " + t;
        failure = fmt::format(
            "{} at {:.2f} s (seed {}, {} fps)\n  active states: {}\n  showing: {}\n  the "
            "monkey's last actions:{}",
            why, Seconds(frame), host.seed, host.fps, host.states(), Showing(), last);
    }

    MonkeyHost& host;
    long total;
    std::mt19937_64 rng;
    int errorsBefore;  // logged before the monkey began
    long frame = 0, lastChangeFrame = 0;
    std::string signature, failure;
    std::set<std::string> visited;
    std::map<std::string, int> pressed;  // clicks by button
    std::deque<std::string> trail;
    glm::vec2 pointer{0};
    bool pointerDown = false, background = false, inRun = false;
    // Together with `lastDistance` this tells one run from the next: on the same level, a distance
    // falling from 340 to 12 is a new run.
    const Kiro::Level::LevelController* lastLevel = nullptr;  // compared, never followed
    float lastDistance = 0;
    int actions = 0, clicks = 0, rides = 0, runs = 0, backgrounds = 0, clockJumps = 0, restarts = 0;
};

}  // namespace

std::string RunMonkey(MonkeyHost& host, double seconds) { return Session(host, seconds).Play(); }

}  // namespace Playtest

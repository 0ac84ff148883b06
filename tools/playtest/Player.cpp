/*
 * Plays a parsed script against a game running in the same process and turns the outcome into an
 * exit status. Run starts the game, hands the commands in order to Execute and stops at the first
 * one that returns a fault; an empty string means success throughout. Commands feed input, query
 * the scene or let simulated time pass, and game frames go through Frames, which keeps the timings
 * and notices when the game quits. Errors the game logs are gathered on the side by a listener and
 * judged after the last command. A restart replaces the app, while the window, the timings and the
 * error count live on in the player.
 */
#include "playtest/Player.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/game/GameController.h"
#include "core/game/GameData.h"
#include "core/game/ILevelCollector.h"
#include "core/save/SaveLoadController.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/WavFile.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "engine/device/StateReporters.h"
#include "engine/input/Input.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InterfaceQueries.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaScreenController.h"
#include "online/platform/OnlineStatus.h"
#include "online/purchases/IInAppPurchase.h"
#include "playtest/Autopilot.h"
#include "playtest/Fairness.h"
#include "playtest/Monkey.h"
#include "playtest/SceneText.h"
#include "playtest/Target.h"
#include "screens/overlay/OverlayUIController.h"
#include "world/level/LevelController.h"

namespace Playtest {
namespace {

// Pause and Resume must be given the same name, so the script commands and the monkey share this
// one.
constexpr const char* BackgroundHold = "background";

// The processor time this thread has used: unlike the clock on the wall, it does not grow when other
// programs share the machine.
double ThreadCpuMs() {
    timespec t{};
    // Counts the calling thread alone: work the game hands to other threads does not show in this
    // figure.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// A text as the script would write it: in quotes, with line breaks shown.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        // Backslashes are escaped along with quotes, so a text holding a backslash and an n cannot
        // be confused with one holding a real line break.
        if (ch == '\n')
            out += "\\n";
        else if (ch == '"' || ch == '\\')
            out += std::string("\\") + ch;
        else
            out += ch;
    }
    return out + "\"";
}

std::string TextList(const std::vector<Engine::Interface::ShownText>& shown) {
    // Left without quotes, which tells it apart from a text on screen that happens to read the
    // same.
    if (shown.empty()) return "nothing";
    std::string list;
    for (auto& t : shown) list += (list.empty() ? "" : ", ") + Quoted(t.string);
    return list;
}

}  // namespace

// Fills in both printers here, so Print and Report can call them without a check.
Player::Player(PlayOptions opts) : options(std::move(opts)) {
    if (!options.print)
        options.print = [](std::string_view s) { fmt::print("{}\n", s), std::fflush(stdout); };
    if (!options.report) options.report = [](std::string_view s) { fmt::print(stderr, "{}\n", s); };
    // The callback holds `this`, so it has to be removed before the members go. It counts every
    // error but keeps the text and script line of the first alone, since later ones are often its
    // consequences.
    listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
        if (level != Engine::LogLevel::Error) return;
        if (errorCount++ == 0) {
            errorLine = currentLine;
            firstError = std::string(text);
        }
    });
}

Player::~Player() {
    // The game goes first, while the listener is still attached and the members it writes to are
    // alive; the listener is removed after that.
    app.reset();
    Engine::Log::RemoveListener(listener);
}

void Player::Print(std::string_view text) const { options.print(text); }
void Player::Report(std::string_view text) const { options.report(text); }

// Serves both the first start and a restart. The clock is a parameter because a restart carries on
// from the game's current time, not from the time in the options.
void Player::StartGame(Engine::DateTime now) {
    Kiro::AppOptions a;
    a.assetRoot = options.assetRoot;
    a.dataFolder = options.dataFolder;
    a.seed = options.seed;
    a.setLocalNow = true;
    a.localNow = now;
    a.size = options.size;
    a.touch = options.touch;
    a.offline = options.offline;
    a.platform = options.platform;
    a.headless = !options.window;
    a.batch = true;
    // Frames runs nothing while this is set, so a start after a quit has to clear it.
    gameQuit = false;
    app = std::make_unique<Kiro::App>(a);
    // The window outlives the app: a restart finds it open and draws into it again.
    if (options.window && !window) {
        std::string error;
        window = Engine::Window::Open({.width = options.size.x, .height = options.size.y}, error);
        if (!window) throw Kiro::AppError(fmt::format("cannot open the window: {}", error));
    }
    // A save document with something in it is an old player's, veteran or not.
    std::string saved;
    // Looked up before Start, which could otherwise create the very file being tested for. A file
    // of nothing but white space counts as no save.
    const std::string saveFile = Engine::Files::DataPath(Kiro::Save::SaveLoadController::FileName);
    const bool hasSave = Engine::Files::Exists(saveFile) && Engine::Files::ReadAll(saveFile, saved) &&
                         saved.find_first_not_of(" \t\r\n") != std::string::npos;
    // Marking the tutorials waits for the frames that follow, because the save has to be loaded
    // first. With a save already there the option changes nothing.
    veteranPending = options.veteran && !hasSave;
    app->Start();
}

// Frames calls this after each frame while veteranPending is set. It gives up quietly until the
// save is loaded and the game has its data, then clears the flag, so the marks are made once per
// start.
void Player::MarkTutorialsPlayed() {
    auto* save = Engine::FindObjectOfType<Kiro::Save::SaveLoadController>();
    auto* game = Engine::FindObjectOfType<Kiro::Game::GameController>();
    if (!save || !save->IsLoaded() || !game || !game->data) return;
    veteranPending = false;
    auto& data = *game->data;
    data.isMetaKiroTutorialPlayed = true;
    data.isMetaChestTutorialPlayed = true;
    data.isOnWaveTutorialPlayed = true;
    data.isFastForwardMaximizedTutorialPlayed = true;
    save->Save();
}

// Rounds to the nearest frame. At 100 frames a second, 0.29 s comes to 28.999... in floating
// point, which truncation would make 28 instead of 29. A time under half a frame gives no frame at
// all.
int Player::FramesFor(double seconds) const { return static_cast<int>(std::llround(seconds * options.fps)); }

// Runs up to `count` frames and stops early once the game asks to quit, so callers that loop on
// their own must test gameQuit too or they spin without time passing.
void Player::Frames(int count) {
    auto& runtime = app->GetRuntime();
    float dt = 1.0f / static_cast<float>(options.fps);
    for (int i = 0; i < count && !gameQuit; ++i) {
        double cpuBefore = ThreadCpuMs();
        if (window) {
            DrawnFrame(dt);
        } else {
            runtime.FrameWithoutDrawing(dt);
        }
        if (veteranPending) MarkTutorialsPlayed();
        // Paused frames do run but are left out of the timings, since they would pull the averages
        // down. Processor time is kept only without a window; with one, DrawnFrame measures the
        // whole frame instead.
        if (!runtime.IsPaused()) {
            frameMs.push_back(runtime.LastFrameMs());
            if (!window) frameCpuMs.push_back(ThreadCpuMs() - cpuBefore);
        }
        // Read after the frame has been counted, so the frame in which the game quits is still in
        // the statistics.
        if (runtime.QuitRequested()) gameQuit = true;
    }
}

void Player::DrawnFrame(float dt) {
    auto& runtime = app->GetRuntime();
    // The clock starts before the window's events are pumped, so the drawn time covers events,
    // game and presentation, on top of what the runtime measures itself.
    auto begin = std::chrono::steady_clock::now();
    window->PumpEvents();
    runtime.Frame(dt);  // draws and presents
    if (runtime.IsPaused()) return;
    drawnMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    drewFrame = true;
    if (auto* graphics = Engine::Graphics::GetOrNull()) {
        mostDrawCalls = std::max(mostDrawCalls, graphics->LastFrameStats().drawCalls);
        mostOverdraw = std::max(mostOverdraw, graphics->LastFrameStats().overdraw);
    }
    // Counts frames drawn while some sprite was still loading, not the sprites: three pending over
    // two frames adds 2.
    if (auto* sprites = Engine::SpriteLibrary::GetOrNull(); sprites && sprites->Pending() > 0)
        ++artPendingFrames;
}

// Coordinates are fractions of the screen, starting at argument `from`: 0.25 and 0.5 on 1280 by
// 720 give the point 320, 360. Unless both are there, the middle of the screen is used.
glm::vec2 Player::ScreenPoint(const Command& c, std::size_t from) const {
    glm::vec2 fraction{0.5f, 0.5f};
    if (c.args.size() >= from + 2) fraction = {c.Number(from), c.Number(from + 1)};
    return fraction * glm::vec2(options.size);
}

// The monkey compares and prints this text as well as the fault reports, so the order and form of
// the list matter to more than the reader.
std::string Player::ActiveStates() const {
    if (!app) return "none";
    std::string list;
    for (auto& r : Engine::StateReporters::Get().Active()) list += (list.empty() ? "" : ", ") + r.state;
    return list.empty() ? "none" : list;
}

namespace {

struct Spread {
    double mean = 0, p999 = 0, max = 0;
};

Spread SpreadOf(const std::vector<double>& ms) {
    Spread s;
    // No samples give zeros, which also keeps the division and the index below from going wrong.
    if (ms.empty()) return s;
    double sum = 0;
    for (double m : ms) sum += m, s.max = std::max(s.max, m);
    s.mean = sum / static_cast<double>(ms.size());
    auto sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: 1500 samples give 1498.5, rounded up to rank 1499, index 1498, the second
    // largest. With fewer than 1000 samples the rank is the last one, so p999 equals the maximum.
    auto at = static_cast<std::size_t>(std::ceil(0.999 * static_cast<double>(sorted.size()))) - 1;
    s.p999 = sorted[std::min(at, sorted.size() - 1)];
    return s;
}

}  // namespace

// Builds one line of JSON about the time since the previous call and then empties the samples, so
// two calls in a row do not give the same figures.
std::string Player::Stats() {
    Spread frames = SpreadOf(frameMs);
    auto& scene = app->GetRuntime().GetScene();
    // Of the last frame drawn: nothing is drawn without a screenshot.
    std::string drawCalls = "null", overdraw = "null";
    // Without a window drewFrame is set by a screenshot and cleared by a restart; until something
    // is drawn both values stay a JSON null, not a misleading 0.
    if (auto* graphics = Engine::Graphics::GetOrNull(); graphics && drewFrame) {
        drawCalls = std::to_string(graphics->LastFrameStats().drawCalls);
        overdraw = fmt::format("{:.3f}", graphics->LastFrameStats().overdraw);
    }
    std::string line = fmt::format(
        R"({{"frames":{},"meanMs":{:.4f},"p999Ms":{:.4f},"maxMs":{:.4f},"objects":{},"rssMiB":{:.1f},)"
        R"("stateHash":"{:016x}","drawCalls":{},"overdraw":{}}})",
        frameMs.size(), frames.mean, frames.p999, frames.max, scene.ObjectCount(),
        Engine::Application::ResidentMiB(), StateHash(scene), drawCalls, overdraw);
    if (!frameCpuMs.empty()) {
        Spread cpu = SpreadOf(frameCpuMs);
        // Takes off the closing brace so that further fields can follow; each added piece must
        // begin with a comma and bring its own brace.
        line.pop_back();
        line += fmt::format(R"(,"cpuMeanMs":{:.4f},"cpuP999Ms":{:.4f},"cpuMaxMs":{:.4f}}})", cpu.mean,
                            cpu.p999, cpu.max);
    }
    if (window) {
        Spread drawn = SpreadOf(drawnMs);
        line.pop_back();
        line += fmt::format(
            R"(,"drawnFrames":{},"drawnMeanMs":{:.4f},"drawnP999Ms":{:.4f},"drawnMaxMs":{:.4f},)"
            R"("mostDrawCalls":{},"mostOverdraw":{:.3f},"artPendingFrames":{}}})",
            drawnMs.size(), drawn.mean, drawn.p999, drawn.max, mostDrawCalls, mostOverdraw, artPendingFrames);
    }
    // The draw counts of the last drawn frame are not reset here, because drewFrame stays set: a
    // later call can report them again.
    frameMs.clear();
    frameCpuMs.clear();
    drawnMs.clear();
    mostDrawCalls = 0;
    mostOverdraw = 0;
    artPendingFrames = 0;
    return line;
}

// The pointer goes down and up over the element through the ordinary input, one frame each, after
// checking that it shows and that nothing else would take the press.
std::string Player::Click(const Command& c) {
    auto& scene = app->GetRuntime().GetScene();
    const Engine::Object* element = nullptr;
    // A quoted argument names a text on the screen, an unquoted one a target in the scene, which
    // may be an object or one of its components.
    if (c.args[0].quoted) {
        auto shown = Engine::Interface::VisibleTexts();
        for (auto& t : shown)  // back to front: the last match is the one on top
            if (t.string == c.Text(0) && t.text) element = &t.text->object();
        if (!element)
            return fmt::format("no text {} is showing; showing: {}", Quoted(c.Text(0)), TextList(shown));
    } else {
        auto found = FindTarget(scene, c.Text(0));
        if (!found) return found.error;
        Engine::Referable* target = found.field.Target();
        if (auto* o = dynamic_cast<Engine::Object*>(target))
            element = o;
        else if (auto* component = dynamic_cast<Engine::Component*>(target))
            element = &component->object();
        if (!element)
            return fmt::format("{} is {}, not an element", c.Text(0),
                               found.field.traits->target ? "null" : "a value");
    }
    glm::vec2 at;
    std::string problem;
    // Fills in either the point or the problem; nothing has been pressed yet when this returns a
    // fault.
    if (!Engine::Interface::PressPoint(*element, at, problem)) return problem;
    auto& feed = Engine::InputFeed::Get();
    pointer = at;
    feed.PointerDown(0, at);
    // The press needs a frame of its own: with down and up fed before the same frame, the game
    // might never see the finger down.
    Frames(1);
    feed.PointerUp(0, at);
    Frames(1);
    return "";
}

std::string Player::Buy(const std::string& productId) {
    using Kiro::Purchases::IInAppPurchase;
    IInAppPurchase* store = ZUB::Common::ServiceLocator::ServiceLocator::Find<IInAppPurchase>().Get();
    if (!store) return "the game has no store";
    // As a shop tile does: listen just before buying, stop listening at the outcome.
    auto stop = [store] {
        store->PurchaseSucceeded().Unsubscribe(nullptr, BuyListener);
        store->PurchaseFailed().Unsubscribe(nullptr, BuyListener);
    };
    // Subscribed before BuyProduct, so an outcome that arrives during that call is not missed.
    // Whichever outcome comes first takes both listeners off.
    store->PurchaseSucceeded().Subscribe(nullptr, BuyListener,
                                         [this, stop](const Kiro::Purchases::StoreProduct& p) {
                                             Print(fmt::format("purchase succeeded: {}", p.id));
                                             stop();
                                         });
    store->PurchaseFailed().Subscribe(
        nullptr, BuyListener,
        [this, stop, productId](const Kiro::Purchases::StoreProduct*,
                                Kiro::Purchases::StoreFailureReason why) {
            Print(fmt::format("purchase failed: {} {}", productId, Kiro::OnlineServices::NameOf(why)));
            stop();
        });
    store->BuyProduct(productId);
    // Gives an outcome that comes with the next frames time to be printed. A failed purchase is
    // printed, not returned as a fault, so the script goes on.
    Frames(2);
    return "";
}

// The bot rides until the time is up or the rider dies; a death leaves the revive offer on screen,
// untouched, for the script to take or decline.
std::string Player::Autoplay(double seconds, Riding riding) {
    // With recorded input the bot is not made at all, and both the time and the riding style are
    // ignored.
    if (!options.replayInputs.empty()) return Replay();
    Autopilot bot(riding);
    pointer = glm::vec2(0.5f, 0.5f) * glm::vec2(options.size);
    std::vector<int> runs{0};  // frames up, down, up ...
    for (int i = 0, frames = FramesFor(seconds); i < frames && !gameQuit && !bot.RiderDied(); ++i) {
        bot.Decide(pointer);
        // An odd number of runs means the finger is up, an even number that it is down; a new run
        // starts when the bot disagrees. Two frames up, three down and one up become 2 3 1; a ride
        // that begins with the finger down starts with a 0.
        if (bot.Pressed() != (runs.size() % 2 == 0)) runs.push_back(0);
        ++runs.back();
        Frames(1);
        bot.Observe();
    }
    // The finger is lifted and the game sees it for one more frame. That frame is not in the
    // recording; Replay adds the same one itself, and the two must stay alike for a replay to
    // match.
    bot.Release(pointer);
    Frames(1);
    if (!options.saveInputs.empty()) {
        // Appends one line per ride. Run emptied the file before the game started, so the lines
        // are those of this session, in order.
        std::ofstream out(options.saveInputs, std::ios::app);
        for (std::size_t i = 0; i < runs.size(); ++i) out << (i ? " " : "") << runs[i];
        out << '\n';
        if (!out) return fmt::format("the finger could not be written to {}", options.saveInputs);
    }
    auto& t = bot.Tally();
    std::string sections;
    for (auto& s : t.sections) sections += (sections.empty() ? "" : ",") + s;
    // What the run's tally has earned so far: coins, gems, fish, XP and chests.
    std::string earned;
    // Read straight after the ride, while the run's tally is still registered; without one the
    // earnings are left out of the line.
    if (auto tallied = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Game::ILevelCollector>())
        earned = fmt::format(" coins={} gems={} fish={} xp={} chests={}", tallied->CollectedCoinScore(),
                             tallied->CollectedGemScore(), tallied->CollectedIngredients(),
                             tallied->CollectedXP(), tallied->CollectedChests().size());
    Print(fmt::format(
        "autoplay riding={} distance={:.0f} seconds={:.1f} end={} sections={} pickups={} hits={}{}{}{}",
        NameOf(riding), t.distance, t.seconds, t.died ? "died" : "time", sections.empty() ? "none" : sections,
        t.pickups, t.hits, earned, t.lead < RideTally::NoLead ? fmt::format(" lead={:.1f}", t.lead) : "",
        t.lastHit.empty() ? "" : " # last hit: " + t.lastHit));
    // A death is an ordinary end, but a negative lead fails the command: a lead of -1.5 is
    // reported as passed by 1.5.
    if (t.lead < 0)
        return fmt::format("a gap opened between segments: the view passed the course by {:.1f}", -t.lead);
    return "";
}

// Each autoplay command takes the next recorded ride, also across a restart, so the script must
// not ask for more rides than the file holds.
std::string Player::Replay() {
    if (nextRide >= replayRides.size())
        return fmt::format("{} holds {} rides, and this is autoplay number {}", options.replayInputs,
                           replayRides.size(), nextRide + 1);
    auto& feed = Engine::InputFeed::Get();
    pointer = glm::vec2(0.5f, 0.5f) * glm::vec2(options.size);
    bool pressed = false;
    int frames = 0;
    auto& ride = replayRides[nextRide++];
    for (std::size_t r = 0; r < ride.size(); ++r) {
        if (r > 0) {
            // Runs with an odd index are held, those with an even one released. For 12 5 8 the
            // finger goes down after 12 frames, up after 5 more, and 8 frames follow.
            pressed = r % 2 == 1;
            pressed ? feed.PointerDown(0, pointer) : feed.PointerUp(0, pointer);
        }
        for (int i = 0; i < ride[r] && !gameQuit; ++i, ++frames) Frames(1);
    }
    // A ride with an even number of runs ends with the finger down, so it is lifted here before
    // the closing frame that Autoplay also ran.
    if (pressed) feed.PointerUp(0, pointer);
    Frames(1);
    Print(fmt::format("autoplay replayed frames={}", frames));
    return "";
}

std::string Player::Fairness(const std::string& pattern) {
    FairnessHost host;
    host.frame = [this] { Frames(1); };
    host.print = [this](std::string_view line) { Print(line); };
    host.pressPoint = pointer = glm::vec2(0.5f, 0.5f) * glm::vec2(options.size);
    host.fps = options.fps;
    std::vector<FairnessRow> rows;
    // The rows are dropped on return; the script gets what was printed through the host, and the
    // returned fault.
    return RideSegments(host, pattern, rows);
}

void Player::Restart() {
    // The clock is read while the old game is still there, so time moved by the clock command
    // carries over.
    auto now = Engine::Time::LocalNow();
    // The old game has to be gone before StartGame makes the next, or two would be alive at once
    // while the pointer is replaced.
    app.reset();  // quits in the ordinary way
    StartGame(now);
    // The new game has drawn nothing yet, so there is no last drawn frame for Stats to report.
    drewFrame = false;
}

// The callbacks reach the game through `this` each time they are called. A reference to the
// runtime taken here would dangle after the monkey's first restart.
std::string Player::Monkey(double seconds) {
    MonkeyHost host;
    host.frame = [this] { Frames(1); };
    host.background = [this](bool away) {
        // Lifts all fingers and keys before the pause, so none is still held when the game comes
        // back.
        if (away) Engine::InputFeed::Get().ReleaseAll();
        away ? app->GetRuntime().Pause(BackgroundHold) : app->GetRuntime().Resume(BackgroundHold);
    };
    host.errors = [this] { return errorCount; };
    host.quit = [this] { return gameQuit; };
    host.restart = [this] { Restart(); };
    host.states = [this] { return ActiveStates(); };
    host.print = [this](std::string_view line) { Print(line); };
    host.screen = glm::vec2(options.size);
    host.fps = options.fps;
    host.seed = options.seed;
    return RunMonkey(host, seconds);
}

std::string Player::Spawn(const Command& c) {
    auto& runtime = app->GetRuntime();
    Engine::Placement at;
    at.parent = app->SceneRoot();
    // In the level while there is one, so that it goes with the run.
    if (auto* level = Engine::FindObjectOfType<Kiro::Level::LevelController>())
        at.parent = Engine::Ref<Engine::Object>(&level->object());
    // The name plus both coordinates make three arguments; with any other number the default
    // placement is kept.
    if (c.args.size() == 3) at.position = {c.Number(1), c.Number(2), 0};
    auto spawned = runtime.GetAssets().InstantiateNow(c.Text(0), at);
    if (!spawned) return fmt::format("{} could not be made", c.Text(0));
    // A screen goes on the overlay and, if it is a meta screen, is set up and shown as the hub would.
    if (!Engine::RectTransform::Of(*spawned)) return "";
    if (auto* overlay = Engine::FindObjectOfType<Kiro::UI::OverlayUIController>())
        spawned->SetParent(Engine::Ref<Engine::Object>(&overlay->object()), false);
    auto* game = Engine::FindObjectOfType<Kiro::Game::GameController>();
    auto meta = game ? game->MetaData() : nullptr;
    // Without game data a screen is still placed, but neither set up nor shown. Initialize comes
    // before Show, which may need the data.
    for (auto& component : spawned->Components())
        if (auto* screen = dynamic_cast<Kiro::Meta::IMetaScreenController*>(component.get());
            screen && meta) {
            screen->Initialize(*meta);
            screen->Show();
        }
    return "";
}

std::string Player::Execute(const Command& c) {
    auto& feed = Engine::InputFeed::Get();
    // Belongs to the game running when the command starts. The restart command destroys it, so
    // nothing may use it after Restart in the same call.
    auto& runtime = app->GetRuntime();
    const std::string& name = c.name;
    if (name == "wait") {
        Frames(FramesFor(c.Number(0)));
    } else if (name == "until") {
        double limit = c.args.size() > 1 ? c.Number(1) : 60;
        int frames = FramesFor(limit);
        for (int i = 0;; ++i) {
            // Looks before testing for a quit or the time limit, so a state that is already active
            // passes without running a frame. A limit of 2 s at 60 frames a second allows 120
            // frames and 121 looks.
            if (Engine::StateReporters::Get().AnyIn(c.Text(0))) break;
            if (gameQuit) return fmt::format("the game quit before any machine was in {}", c.Text(0));
            if (i >= frames) return fmt::format("no machine was in {} within {} s", c.Text(0), limit);
            Frames(1);
        }
    } else if (name == "press") {
        // The finger stays down through the following commands, and release lifts it at this
        // remembered point.
        pointer = ScreenPoint(c, 0);
        feed.PointerDown(0, pointer);
        Frames(1);
    } else if (name == "release") {
        feed.PointerUp(0, pointer);
        Frames(1);
    } else if (name == "tap") {
        pointer = ScreenPoint(c, 0);
        feed.PointerDown(0, pointer);
        Frames(1);
        feed.PointerUp(0, pointer);
        Frames(1);
    } else if (name == "key") {
        auto key = Engine::KeyFromName(c.Text(0));
        feed.KeyDown(key);
        Frames(1);
        feed.KeyUp(key);
        Frames(1);
    } else if (name == "type") {
        feed.Text(c.Text(0));
        Frames(1);
    } else if (name == "background") {
        // Runs no frame by itself: the game stays paused through the commands that follow, until
        // foreground.
        feed.ReleaseAll();
        runtime.Pause(BackgroundHold);
    } else if (name == "foreground") {
        runtime.Resume(BackgroundHold);
    } else if (name == "clock") {
        // A negative number moves the clock backwards.
        Engine::Time::SetLocalNow(Engine::Time::LocalNow().AddSeconds(c.Number(0)));
    } else if (name == "restart") {
        Restart();
    } else if (name == "spawn") {
        return Spawn(c);
    } else if (name == "buy") {
        return Buy(c.Text(0));
    } else if (name == "set") {
        if (auto fault = SetTarget(runtime.GetScene(), c.Text(0), c.Text(1)); !fault.empty()) return fault;
    } else if (name == "print") {
        auto found = FindTarget(runtime.GetScene(), c.Text(0));
        if (!found) return found.error;
        Print(fmt::format("{} = {}", c.Text(0), found.field.Text()));
    } else if (name == "expect") {
        auto found = FindTarget(runtime.GetScene(), c.Text(0));
        if (!found) return found.error;
        if (auto fault = Compare(found.field.Text(), c.Text(1), c.Text(2)); !fault.empty())
            return fmt::format("{}: {}", c.Text(0), fault);
    } else if (name == "click") {
        return Click(c);
    } else if (name == "texts") {
        auto shown = Engine::Interface::VisibleTexts();
        if (shown.empty()) Print("(no text is showing)");
        for (auto& t : shown) Print(Quoted(t.string));
    } else if (name == "expect-text") {
        auto shown = Engine::Interface::VisibleTexts();
        // Looks once, at the screen as it is now, and wants the whole text to match; a script that
        // expects a text later has to wait first.
        for (auto& t : shown)
            if (t.string == c.Text(0)) return "";
        return fmt::format("{} is not showing; showing: {}", Quoted(c.Text(0)), TextList(shown));
    } else if (name == "states") {
        auto active = Engine::StateReporters::Get().Active();
        if (active.empty()) Print("(no machine is in a state)");
        for (auto& r : active) Print(fmt::format("{}: {}", r.machine, r.state));
    } else if (name == "tree") {
        auto text = TreeText(runtime.GetScene());
        if (!text.empty() && text.back() == '\n') text.pop_back();
        Print(text);
    } else if (name == "screenshot") {
        if (!Engine::Graphics::Get().Screenshot(c.Text(0)))
            return fmt::format("no picture was written to {}", c.Text(0));
        // Lets Stats report draw calls and overdraw without a window, too.
        drewFrame = true;
    } else if (name == "gizmos") {
        Engine::DebugDraw::SetEnabled(c.Text(0) == "on");
    } else if (name == "record") {
        // Runs on through the ordinary frames (counted in stats), keeping what the mixer plays.
        auto& mixer = Engine::Mixer::Current();
        float seconds = static_cast<float>(c.Number(1));
        float dt = 1.0f / static_cast<float>(options.fps);
        mixer.StartRecording(seconds);
        // The bound ends the loop if the mixer never reports that it is done: 2 s at 60 frames a
        // second allows 120 * 4 + 100 = 580 rounds.
        for (int i = 0, most = FramesFor(seconds) * 4 + 100; i < most && !mixer.RecordingDone(); ++i) {
            if (runtime.IsPaused() || gameQuit)
                mixer.Advance(dt);  // no game frame runs: the mixer plays on by itself
            else
                Frames(1);
        }
        if (!Engine::Audio::WriteWavFile(c.Text(0), mixer.TakeRecording(), 2))
            return fmt::format("no recording was written to {}", c.Text(0));
    } else if (name == "stats") {
        Print(Stats());
    } else if (name == "autoplay") {
        Riding riding = Riding::Bot;
        if (c.args.size() > 1) ParseRiding(c.Text(1), riding);
        return Autoplay(c.Number(0), riding);
    } else if (name == "fairness") {
        return Fairness(c.args.empty() ? std::string() : c.Text(0));
    } else if (name == "monkey") {
        return Monkey(c.Number(0));
    } else {
        return fmt::format("{} is not available yet", name);
    }
    return "";
}

int Player::Run(const Script& script, std::string_view scriptName) {
    // All faults of the script are listed before giving up, and the game is not started for a
    // faulty script.
    for (auto& f : script.faults) Report(fmt::format("{}:{}: {}", scriptName, f.line, f.message));
    if (!script.faults.empty()) return BadUsage;

    // Opening the file this way both tests that it can be written and empties it, so the rides
    // Autoplay appends are not mixed with older ones.
    if (!options.saveInputs.empty() && !std::ofstream(options.saveInputs, std::ios::trunc)) {
        Report(fmt::format("cannot write {}", options.saveInputs));
        return BadUsage;
    }
    if (!options.replayInputs.empty()) {
        std::ifstream in(options.replayInputs);
        if (!in) {
            Report(fmt::format("cannot read {}", options.replayInputs));
            return BadUsage;
        }
        // A line per ride: the frames the finger stayed up, then down, then up... A word that is not
        // such a count means the file is not a finger written by --save-inputs.
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            std::istringstream words(line);
            // A blank line still makes a ride, an empty one, so rides keep the numbering of the
            // file's lines.
            auto& ride = replayRides.emplace_back();
            for (std::string word; words >> word;) {
                int run = -1;
                auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), run);
                // The whole word has to be used up, so 12x is refused although 12 parses; -3
                // parses too and is stopped by the sign test, and a count too large for an int
                // sets the error.
                if (error != std::errc() || end != word.data() + word.size() || run < 0) {
                    Report(fmt::format("{}:{}: \"{}\" is not a count of frames", options.replayInputs,
                                       lineNumber, word));
                    return BadUsage;
                }
                ride.push_back(run);
            }
        }
    }
    try {
        StartGame(options.now);
    } catch (const Engine::ContentError& e) {
        Report(fmt::format("faulty content: {}", e.what()));
        return BadUsage;
    }
    int status = Passed;
    for (auto& c : script.commands) {
        // Set before the command runs, because the error listener takes the script line from here.
        currentLine = c.line;
        // Tested before each command, so the one during which the game quit may still finish and
        // the next is reported.
        if (gameQuit) {
            Report(fmt::format("{}:{}: the game had quit by itself", scriptName, c.line));
            status = Failed;
            break;
        }
        std::string fault;
        try {
            fault = Execute(c);
        } catch (const Engine::ContentError& e) {
            Report(fmt::format("{}:{}: {}: faulty content: {}", scriptName, c.line, c.name, e.what()));
            // Faulty content counts as bad usage, not as a failed test, and returns at once
            // without the closing report on logged errors.
            return BadUsage;
        } catch (const std::exception& e) {
            fault = e.what();
        }
        if (!fault.empty()) {
            Report(fmt::format("{}:{}: {} failed: {}\n  active states: {}", scriptName, c.line, c.name, fault,
                               ActiveStates()));
            status = Failed;
            break;
        }
    }
    // Taken before Quit, since the report below should show the states the script ended in.
    std::string states = ActiveStates();
    // Errors logged while quitting are charged to the script's last line, or to the start if it
    // has no commands.
    currentLine = script.commands.empty() ? 0 : script.commands.back().line;
    app->Quit();
    // A logged error fails the session even when all commands passed.
    if (errorCount > 0) {
        std::string where = errorLine > 0 ? fmt::format("{}:{}", scriptName, errorLine)
                                          : fmt::format("{}: at start", scriptName);
        Report(fmt::format("{}: the game logged {} error{}, the first: {}\n  active states: {}", where,
                           errorCount, errorCount == 1 ? "" : "s", firstError, states));
        status = Failed;
    }
    return status;
}

}  // namespace Playtest

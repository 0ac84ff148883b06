/*
 * Sets up the scene, assets and clock, then steps them through each frame, with subsystems joining
 * in through hooks sorted by stage and order. The file-level pointer gives the rest of the engine
 * the one live runtime, from early in the constructor to the end of the destructor. Pausing is a
 * set of named holds that replaces the game frame, and quitting stops frames for good.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <chrono>

#include "engine/device/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Random.h"

namespace Engine {
namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(RuntimeOptions opts) : options(std::move(opts)) {
    if (current) throw std::logic_error("one runtime at a time");
    // Set before the scene and assets are made, so their constructors can already reach Current().
    current = this;
    Detail::TheClock().Reset(options.setLocalNow ? options.localNow : Time::LocalNow());
    Random::Seed(options.seed);
    scene = std::make_unique<Scene>();
    assets = std::make_unique<Assets>(options.assetRoot);
}

Runtime::~Runtime() {
    // The scene goes first: its components may still talk to the subsystems while they end.
    scene->Clear();
    // Hooks go before the services their functions may refer to, and services go last made first,
    // so a later one can still use an earlier one while it ends.
    for (auto& list : hooks) list.clear();
    while (!services.empty()) services.pop_back();
    scene.reset();
    assets.reset();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no runtime");
    return *current;
}

Runtime* Runtime::CurrentOrNull() { return current; }

int Runtime::AddHook(Stage stage, std::function<void()> hook, int order) {
    auto& list = hooks[static_cast<int>(stage)];
    int id = nextHook++;
    Hook h{id, order, std::move(hook)};
    // upper_bound puts a hook after those of equal order, so ties run in the order they were
    // added: a new 0 among 0, 0, 5 lands third.
    auto at =
        std::upper_bound(list.begin(), list.end(), h, [](auto& a, auto& b) { return a.order < b.order; });
    list.insert(at, std::move(h));
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto& list : hooks) std::erase_if(list, [id](auto& h) { return h.id == id; });
}

void Runtime::RunHooks(Stage stage) {
    auto& list = hooks[static_cast<int>(stage)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A std::exception from one hook is logged and the hooks after it still run.
        try {
            list[i].fn();
        } catch (const std::exception& e) {
            Log::Error("{} in the engine's frame", e.what());
        }
    }
}

void Runtime::Frame(float realSeconds) { Step(realSeconds, true); }

void Runtime::FrameWithoutDrawing(float realSeconds) { Step(realSeconds, false); }

void Runtime::Draw() { RunHooks(Stage::Draw); }

void Runtime::Step(float realSeconds, bool draw) {
    if (quit) return;
    if (IsPaused()) {
        // While paused only the local time advances and only a back end's own screen answers; the window
        // may still redraw.
        Detail::TheClock().AdvanceLocalOnly(realSeconds);
        InputFeed::Get().Apply();
        RunHooks(Stage::WhilePaused);
        if (draw) RunHooks(Stage::Draw);
        return;
    }
    auto begin = std::chrono::steady_clock::now();
    auto& clock = Detail::TheClock();
    int steps = clock.BeginFrame(realSeconds);
    lastFrameSteps = steps;
    InputFeed::Get().Apply();
    RunHooks(Stage::Input);
    // The count may be 0 on a short frame, which is why starts also run again before Update.
    for (int i = 0; i < steps; ++i) {
        clock.BeginFixedStep();
        scene->RunStarts();
        scene->RunPhase(Phase::FixedUpdate);
        RunHooks(Stage::FixedIntegrate);
        RunHooks(Stage::FixedContacts);
        scene->GetRoutines().RunFixedStep();
        clock.EndFixedStep();
    }
    scene->RunStarts();
    scene->RunPhase(Phase::Update);
    assets->Update();
    scene->GetRoutines().RunFrame();
    RunHooks(Stage::Animate);
    scene->RunPhase(Phase::LateUpdate);
    RunHooks(Stage::LateAnimate);
    scene->GetRoutines().RunEndOfFrame();
    scene->RunDestruction();
    lastFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (draw) RunHooks(Stage::Draw);
}

void Runtime::Pause(const std::string& hold) {
    // A hold counts once however often it is asked for, so one Resume with the same name lets it
    // go.
    if (std::find(pauseHolds.begin(), pauseHolds.end(), hold) != pauseHolds.end()) return;
    bool was = IsPaused();
    pauseHolds.push_back(hold);
    if (!was) scene->SendApplicationPause(true);
}

void Runtime::Resume(const std::string& hold) {
    auto it = std::find(pauseHolds.begin(), pauseHolds.end(), hold);
    // An unknown hold is ignored; otherwise a stray Resume would tell components of a resume that
    // never happened. With "focus" and "video" held, resuming "focus" leaves the game paused.
    if (it == pauseHolds.end()) return;
    pauseHolds.erase(it);
    if (!IsPaused()) scene->SendApplicationPause(false);
}

void Runtime::Quit() {
    if (quit) return;
    // Raised ahead of the callbacks so they already see IsQuitting. The scene is cleared after the
    // Quit hooks, which can therefore still read it.
    quitting = true;
    scene->SendApplicationQuit();
    RunHooks(Stage::Quit);
    quit = true;
    scene->Clear();
}

}  // namespace Engine

#pragma once
// The frame loop and the engine's subsystems, put together. One Runtime exists while the game runs;
// tests make their own. A frame runs, in order:
//   input; fixed steps of 0.02 s (OnFixedUpdate, integration, contacts, routines waiting for the step);
//   starts and OnUpdate; routines, loads, tweens and animation; OnLateUpdate; end-of-frame routines;
//   destruction; drawing. While paused no game frame runs: input is taken, the WhilePaused hooks run and
//   the frame is drawn.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace Engine {

/// Where a subsystem hooks into the frame.
enum class Stage {
    Input,           // before anything else
    FixedIntegrate,  // each fixed step, after OnFixedUpdate: bodies move
    FixedContacts,   // each fixed step, after integration: contact callbacks
    Animate,         // after routines and loads: tweens, skeletons, animators, particles
    LateAnimate,     // after OnLateUpdate: what follows the final positions (cameras, audio listeners)
    Draw,            // last, when the frame is drawn
    WhilePaused,     // in place of a frame while paused, after input: a back end's own screen (a video)
    Quit,            // when the game quits, after every active component has been told: the save
    Count
};

struct RuntimeOptions {
    std::string assetRoot;
    std::uint64_t seed = 1;
    DateTime localNow{};
    bool setLocalNow = false;
    bool headless = true;  // no window: nothing draws unless asked, loads complete on the next frame
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    Scene& GetScene() { return *scene; }
    Assets& GetAssets() { return *assets; }
    const RuntimeOptions& Options() const { return options; }

    /// Runs one frame of `realSeconds` (capped). While paused only the local clock moves.
    void Frame(float realSeconds);
    /// The same frame without drawing (the scripted player draws only what it photographs).
    void FrameWithoutDrawing(float realSeconds);
    void Draw();

    /// Background and foreground. Every active component is told; while paused no game frame runs.
    /// Holds count: the game resumes when every hold has been let go (focus, a video ...).
    void Pause(const std::string& hold);
    void Resume(const std::string& hold);
    bool IsPaused() const { return !pauseHolds.empty(); }

    /// Tells every active component that the game quits, runs the Quit hooks, then closes the scene.
    void Quit();
    bool HasQuit() const { return quit; }
    /// From the moment Quit begins: what is handed out now must not wait for a later frame.
    bool IsQuitting() const { return quitting; }
    /// Asks the host loop to stop after this frame (a window's close, a signal, the game itself).
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    /// A subsystem's work at a stage. Returns an id for RemoveHook.
    int AddHook(Stage stage, std::function<void()> hook, int order = 0);
    void RemoveHook(int id);

    /// Subsystems live as long as the runtime; each is made on first use.
    template <class T>
    T& Service() {
        for (auto& s : services)
            if (auto* t = dynamic_cast<Holder<T>*>(s.get())) return t->value;
        auto h = std::make_unique<Holder<T>>();
        T& ref = h->value;
        services.push_back(std::move(h));
        return ref;
    }
    template <class T>
    T* FindService() {
        for (auto& s : services)
            if (auto* t = dynamic_cast<Holder<T>*>(s.get())) return &t->value;
        return nullptr;
    }

    /// Host milliseconds spent on the last frame without drawing.
    double LastFrameMs() const { return lastFrameMs; }
    /// Fixed steps the last frame ran.
    int LastFrameSteps() const { return lastFrameSteps; }

private:
    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
    };
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        T value;
    };
    void RunHooks(Stage stage);
    void Step(float realSeconds, bool draw);

    RuntimeOptions options;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Assets> assets;
    std::vector<Hook> hooks[static_cast<int>(Stage::Count)];
    std::vector<std::unique_ptr<HolderBase>> services;
    std::vector<std::string> pauseHolds;
    int nextHook = 1;
    bool quit = false;
    bool quitting = false;
    bool quitRequested = false;
    double lastFrameMs = 0;
    int lastFrameSteps = 0;
};

}  // namespace Engine

#pragma once
// The one place where the game is put together: the data folder and its log, the runtime with its
// services, and the scene. The program and the scripted player both make an App, so the scripted
// player runs the real game.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/Runtime.h"
#include "engine/device/Application.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

namespace Kiro {

/// A fault that stops the program with a clear message (an unwritable data folder, no content).
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& what) : std::runtime_error(what) {}
};

struct AppOptions {
    std::string assetRoot;   // the assets/ folder
    std::string dataFolder;  // empty: the default ($XDG_DATA_HOME/nomki-kiro)
    std::uint64_t seed = 1;
    bool setLocalNow = false;
    Engine::DateTime localNow{};
    glm::ivec2 size{1280, 720};  // the screen, in pixels
    bool fullscreen = false;
    bool touch = false;    // a mobile platform: the pointer is a finger
    bool offline = false;  // the network is unreachable
    /// The device the game behaves as on (the scripted player stands in for a phone).
    Engine::Application::RuntimePlatform platform = Engine::Application::RuntimePlatform::Desktop;
    bool headless = true;  // no window
    bool batch = false;    // nobody watches: the scripted player and tests
};

class App {
public:
    /// The template that is the scene, instantiated at start.
    static constexpr const char* SceneTemplate = "scene";

    /// Prepares the data folder and its log, then makes the runtime. Throws AppError.
    explicit App(AppOptions options);
    /// Quits in the ordinary way if that has not happened yet.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Instantiates the scene. Throws Engine::ContentError on faulty content.
    void Start();
    /// The application's quit: every active component is told, the scene closes, preferences are saved.
    void Quit();
    bool HasQuit() const { return quit; }

    Engine::Runtime& GetRuntime() { return *runtime; }
    const AppOptions& Options() const { return options; }
    Engine::Ref<Engine::Object> SceneRoot() const { return sceneRoot; }

private:
    AppOptions options;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Ref<Engine::Object> sceneRoot;
    bool quit = false;
};

/// The assets/ folder: $NOMKI_KIRO_ASSETS, else the one installed beside the program (<program
/// folder>/../share/nomki-kiro/assets), else the source tree's as seen from a build folder inside it
/// (<program folder>/../../assets), else <program folder>/assets, else the one the build was made from.
/// Throws AppError.
std::string FindAssetFolder();

}  // namespace Kiro

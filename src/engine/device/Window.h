#pragma once
// The game's window: resizable, high-DPI, with vertical sync and a GL ES 3 context. Alt+Enter toggles
// full screen. Each frame, PumpEvents feeds input to InputFeed and turns focus and closing into the
// runtime's pause ("focus" hold) and quit request.
//
//     std::string error;
//     auto window = Window::Open({.width = 1280, .height = 720}, error);
//     if (!window) { Log::Error("{}", error); return 1; }
//     while (!runtime.QuitRequested()) { window->PumpEvents(); runtime.Frame(dt); }
//
// Without a display SDL would quietly draw into memory; Open refuses that instead.

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace Engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    std::string title = "Nomki Kiro";
    /// The pointer is a finger (a phone build, or --touch).
    bool touchScreen = false;
    /// Accept SDL's offscreen driver (tools that only take pictures).
    bool allowOffscreen = false;
};

class Window {
public:
    /// The open window, or nullptr with the reason in `error` (no display, no GL ES 3).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles what happened since the last call. Call once before each frame.
    void PumpEvents();
    void SetFullScreen(bool fullScreen);
    /// Presenting waits for the screen's refresh; without it the program paces its own frames.
    bool VerticalSync() const { return verticalSync; }
    /// The screen's refresh rate in Hz (60 when the display does not say).
    int RefreshRate() const { return refreshRate; }
    /// Pixels of the drawable area (larger than the window's size on a high-DPI screen).
    glm::ivec2 DrawableSize() const;
    /// The video driver SDL chose ("x11", "wayland" ...).
    std::string Driver() const;

private:
    Window() = default;
    void UpdateScreen();
    void SetFocus(bool focused);

    void* window = nullptr;   // SDL_Window
    void* context = nullptr;  // SDL_GLContext
    bool fullScreen = false;
    bool paused = false;
    bool verticalSync = false;
    int refreshRate = 60;
};

}  // namespace Engine

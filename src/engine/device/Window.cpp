/*
 * Opens an SDL window with an OpenGL ES 3 context and carries what happens to it into the engine.
 * Open works in steps (video, window, context, GPU device); when one of the SDL steps fails it
 * undoes the finished ones in reverse and returns null with the reason in error. PumpEvents then
 * drains SDL's queue: keys, text and pointer go to InputFeed, size changes to Screen, focus and
 * quit requests to the current Runtime.
 */
#include "engine/device/Window.h"

#include <SDL.h>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/device/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Gpu.h"

namespace Engine {
namespace {

// Letters, digits and function keys are mapped by offset, which needs Key to list them in SDL's
// order without gaps: scancode C is A + 2 and gives Key::A + 2. Scancodes name places on the
// keyboard, not the letters of the user's layout. A key not listed gives None, which PumpEvents
// ignores.
Key FromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // 0 stands apart because SDL puts it after 9, outside the run that starts at 1.
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_GRAVE:
            return Key::BackQuote;
        default:
            return Key::None;
    }
}

// SDL counts left, middle and right as 1, 2, 3, while the feed gets left, right and middle as 0,
// 1, 2. Further buttons keep SDL's number, so the first side button stays 4.
int Button(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return sdlButton;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("cannot start video: {}", SDL_GetError());
        return nullptr;
    }
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !options.allowOffscreen) {
        error = fmt::format(
            "no display: the only video driver is \"{}\", which shows nothing "
            "(set DISPLAY, or run under xvfb-run)",
            driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // These must be set before SDL_CreateWindow, which picks the window's pixel format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(options.width, 64), std::max(options.height, 64), flags);
    if (!w) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
        // The message is read before the clean-up, since further SDL calls may replace the error
        // text.
        error = fmt::format("no OpenGL ES 3 context: {}", SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Needs a current context, which SDL_GL_CreateContext has just seen to. 0 means success; a
    // driver may refuse, and that is no reason to fail.
    bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync) Log::Info("no vertical sync ({}): frames are paced by the clock", SDL_GetError());
    std::unique_ptr<Window> window(new Window());
    window->verticalSync = vsync;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        window->refreshRate = mode.refresh_rate;
    window->window = w;
    window->context = c;
    window->fullScreen = options.fullScreen;
    GpuDevice::CreateForWindow(w, c);
    InputFeed::Get().SetTouchScreen(options.touchScreen);
    SDL_StartTextInput();
    window->UpdateScreen();
    Log::Info("window on {}, {} x {} pixels", driver, Screen::Width(), Screen::Height());
    return window;
}

Window::~Window() {
    // The GPU device goes while its context still exists, and the context before its window.
    GpuDevice::Destroy();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::Driver() const { return SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : ""; }

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window), &w, &h);
    return {w, h};
}

void Window::UpdateScreen() {
    // Drawable pixels, not window points: on a high-density display a 1280 x 720 window may have
    // 2560 x 1440 of them.
    glm::ivec2 size = DrawableSize();
    Screen::SetSize(size.x, size.y);
}

void Window::SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        Log::Warning("cannot change full screen: {}", SDL_GetError());
        return;
    }
    fullScreen = on;
    Log::Info("full screen {}", on ? "on" : "off");
    // Screen is brought up to date at once, without waiting for the size event.
    UpdateScreen();
}

void Window::SetFocus(bool focused) {
    auto* rt = Runtime::CurrentOrNull();
    // The release of a key held now may go to another window, which would leave it down here, so
    // everything is let go, even when already paused.
    if (!focused) InputFeed::Get().ReleaseAll();
    // SDL may report both a minimise and a lost focus; only the first changes anything, so Pause
    // and Resume stay paired. With focused true and paused false, true == !false holds and nothing
    // happens.
    if (!rt || focused == !paused) return;
    paused = !focused;
    if (paused)
        rt->Pause("focus");
    else
        rt->Resume("focus");
}

void Window::PumpEvents() {
    auto& feed = InputFeed::Get();
    SDL_Window* w = static_cast<SDL_Window*>(window);
    int winW = 1, winH = 1;
    SDL_GetWindowSize(w, &winW, &winH);
    glm::ivec2 drawable = DrawableSize();
    // Window points to drawable pixels, from the lower left.
    glm::vec2 k{static_cast<float>(drawable.x) / std::max(winW, 1),
                static_cast<float>(drawable.y) / std::max(winH, 1)};
    // y is flipped, as SDL counts down from the top. With a 1280 x 720 window on 2560 x 1440
    // pixels k is 2, and the point (100, 20) becomes (200, 700 * 2 = 1400).
    auto toScreen = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * k.x, static_cast<float>(winH - y) * k.y);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (auto* rt = Runtime::CurrentOrNull()) rt->RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateScreen();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        if (auto* rt = Runtime::CurrentOrNull()) rt->RequestQuit();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
                    // Alt+Enter is used up here and does not reach the feed as a key press. A held
                    // key repeats, and without this test the mode would flip back and forth.
                    if (!e.key.repeat) SetFullScreen(!fullScreen);
                    break;
                }
                // Repeats are dropped, so a held key counts as one press; repeated characters
                // still come through SDL_TEXTINPUT.
                if (!e.key.repeat)
                    if (Key key = FromScancode(e.key.keysym.scancode); key != Key::None) feed.KeyDown(key);
                break;
            case SDL_KEYUP:
                if (Key key = FromScancode(e.key.keysym.scancode); key != Key::None) feed.KeyUp(key);
                break;
            case SDL_TEXTINPUT:
                feed.Text(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                feed.PointerMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                feed.PointerDown(Button(e.button.button), toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                feed.PointerUp(Button(e.button.button), toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL:
                // preciseY keeps the fractions that smooth wheels and touchpads send.
                feed.Scroll(e.wheel.preciseY);
                break;
            default:
                break;
        }
    }
}

}  // namespace Engine

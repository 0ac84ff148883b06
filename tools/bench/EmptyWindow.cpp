// An empty window, opened and drawn exactly as the game opens and draws its own, doing nothing else:
// what `make bench` measures the game's first frame and resident memory against.
//
//     empty-window [--size WxH] [--frame-log FILE] [--seconds S]
//
// Writes a line to FILE after each frame it has presented ("f=1" ...), and prints the GL renderer.

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Color.h"
#include "engine/render/Gpu.h"

int main(int argc, char** argv) {
    Engine::WindowOptions options;
    const char* frameLog = nullptr;
    double seconds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size")) {
            std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height);
        } else if (!std::strcmp(argv[i], "--frame-log")) {
            frameLog = argv[i + 1];
        } else if (!std::strcmp(argv[i], "--seconds")) {
            seconds = std::atof(argv[i + 1]);
        } else {
            std::fprintf(stderr, "usage: empty-window [--size WxH] [--frame-log FILE] [--seconds S]\n");
            return 2;
        }
    }
    std::string error;
    auto window = Engine::Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "empty-window: %s\n", error.c_str());
        return 1;
    }
    std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::fflush(stdout);
    std::FILE* log = frameLog ? std::fopen(frameLog, "we") : nullptr;
    using Clock = std::chrono::steady_clock;
    auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto* gpu = Engine::GpuDevice::Get();
    for (long frame = 1; Clock::now() < end; ++frame) {
        auto begin = Clock::now();
        window->PumpEvents();
        gpu->BindScreen(Engine::Screen::Width(), Engine::Screen::Height());
        gpu->Clear(Engine::Color::Black());
        gpu->Present();
        if (log) std::fprintf(log, "f=%ld\n", frame), std::fflush(log);
        // Paced as the game paces itself when presenting does not wait for the screen.
        if (!window->VerticalSync())
            std::this_thread::sleep_until(begin +
                                          std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / window->RefreshRate())));
    }
    if (log) std::fclose(log);
    return 0;
}

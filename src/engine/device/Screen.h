#pragma once
// The screen as the game sees it: its size in pixels, the part free of notches, and the
// size the scene is drawn at. A requested resolution changes only that last size: the interface keeps
// the screen's own pixels, and the scene is drawn smaller and stretched to fit. Without a window the
// screen is whatever size was set (the scripted player's --size; 1280 x 720 by default).

#include <glm/glm.hpp>

namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    /// Free of notches and rounded corners: x, y, width, height in pixels from the lower left.
    static glm::vec4 SafeArea();

    /// The resolution the game asks for; (0, 0) is the screen's own. Never above the screen's.
    static void SetResolution(int width, int height);
    static glm::ivec2 RequestedResolution();
    /// The size the scene is drawn at, and its ratio to the screen (1 when drawn at full size).
    static glm::ivec2 RenderSize();
    static float RenderScale();

    /// Graphics memory in MB: what the driver reports, or plenty (8192) when it does not say.
    static int GraphicsMemoryMB();

    // The feeding side: the window, the scripted player and tests.
    static void SetSize(int width, int height);
    /// An empty area (width 0) means the whole screen.
    static void SetSafeArea(glm::vec4 area);
    /// 0: the driver did not say.
    static void SetReportedGraphicsMemoryMB(int mb);
    /// Back to 1280 x 720, no requested resolution (between tests).
    static void Reset();
};

}  // namespace Engine

#pragma once
// The runtime's interface service: it knows the screen canvases, keeps every canvas's rectangles and
// layouts current (after the late updates, and before the pointer is handled), and orders canvases for
// drawing and for the pointer.

#include <vector>

#include <glm/glm.hpp>

namespace Engine {

class Canvas;
class RectTransform;

class CanvasSystem {
public:
    CanvasSystem();
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    /// The current runtime's, made on first use.
    static CanvasSystem& Get();

    /// The size of the picture that screen canvases cover, in pixels (the window's drawable size).
    glm::vec2 ScreenSize() const { return screen; }
    void SetScreenSize(glm::vec2 pixels);

    /// Root canvases that are enabled, in drawing order (the pointer tries them from the back).
    const std::vector<Canvas*>& Ordered();

    /// Brings rectangles, fitters and layout groups up to date; cheap when nothing has changed.
    void UpdateLayout();
    void UpdateLayout(Canvas& canvas);

    // Canvases say when they are enabled and disabled.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    void LayOut(RectTransform& rt, glm::vec2 parentSize, glm::vec2 parentPivot, bool top);

    std::vector<Canvas*> canvases;
    std::vector<Canvas*> ordered;
    glm::vec2 screen{1280, 720};
    int lateHook = 0;
};

}  // namespace Engine

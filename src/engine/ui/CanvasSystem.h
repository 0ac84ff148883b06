#pragma once
// The runtime's interface service: it knows the canvases, keeps their rectangles and layouts current
// (after the late updates, and before the pointer is handled), asks for their art, orders them for the
// pointer, and draws them over the world.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Draw.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Canvas;
class OverlayContext;
class RectTransform;

class CanvasSystem {
public:
    CanvasSystem();
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    /// The current runtime's, made on first use.
    static CanvasSystem& Get();

    /// The size of the picture that screen canvases cover, in pixels: the screen's own (a lower
    /// resolution asked for by the game shrinks only the scene).
    static glm::vec2 ScreenSize();

    /// Root canvases that are enabled, in drawing order (the pointer tries them from the back).
    const std::vector<Canvas*>& Ordered();

    /// Brings rectangles, fitters and layout groups up to date; cheap when nothing has changed.
    void UpdateLayout();
    void UpdateLayout(Canvas& canvas);

    /// Every canvas's draw list, in order, as it would be drawn now (for tests of what is drawn).
    void Collect(std::vector<DrawList>& out);

    // Canvases say when they are enabled and disabled.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    void LayOut(RectTransform& rt, glm::vec2 parentSize, glm::vec2 parentPivot, float pixelsPerUnit,
                bool top);
    void Draw(OverlayContext& ctx);

    std::vector<Canvas*> canvases;
    std::vector<Canvas*> ordered;
    int lateHook = 0;
    int overlay = 0;
    DrawList list;  // reused for every canvas: no allocation once warm
    UiMesh mesh;
};

}  // namespace Engine

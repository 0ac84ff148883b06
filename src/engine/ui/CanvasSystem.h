#pragma once
// The runtime's interface service: it knows the canvases, keeps their rectangles and layouts current
// (after the late updates, and before the pointer is handled), asks for their art, orders them for the
// pointer, and draws them over the world.
//
// A layout pass lays out only what has changed. Whatever changes an element says so (the setters of the
// rectangles, graphics, groups and fitters; the object when it moves, is switched on or off or changes
// parent or place): the element that has to be laid out again, with everything below it, waits in a
// queue for the next pass. A canvas is laid out whole when it first shows and whenever its size or the
// pixel density of its art changes. What a pass itself changes is taken up by the next one, as it would
// be if every pass laid out everything.

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Draw.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Canvas;
class Graphic;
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
    /// The current runtime's, or nullptr while there is none (then no canvas has been shown either).
    static CanvasSystem* GetOrNull();

    /// The size of the picture that screen canvases cover, in pixels: the screen's own (a lower
    /// resolution asked for by the game shrinks only the scene).
    static glm::vec2 ScreenSize();

    /// Root canvases that are enabled, in drawing order (the pointer tries them from the back).
    const std::vector<Canvas*>& Ordered();

    /// Brings rectangles, fitters and layout groups up to date where something has changed, and asks for
    /// the art of what was laid out; nothing is done when nothing has changed.
    void UpdateLayout();
    /// The same for one canvas only.
    void UpdateLayout(Canvas& canvas);
    /// Elements the last pass laid out (a measure of its work, for tests).
    int LaidOut() const { return laidOut; }

    /// Every canvas's draw list, in order, as it would be drawn now (for tests of what is drawn).
    void Collect(std::vector<DrawList>& out);

    // Canvases say when they are enabled and disabled.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Graphics that ask for their art at every pass (a posed figure's pieces change as it plays).
    void AddAnimated(const Graphic& graphic);
    void RemoveAnimated(const Graphic& graphic);

private:
    friend class RectTransform;

    // An element to be laid out at the next pass (RectTransform::Queue), and one that goes away.
    void Queue(RectTransform& rt);
    void Forget(RectTransform& rt);
    void Pass(Canvas* only);
    void LayOut(RectTransform& rt, glm::vec2 parentSize, glm::vec2 parentPivot, float pixelsPerUnit,
                bool top);
    void Draw(OverlayContext& ctx);

    std::vector<Canvas*> canvases;
    std::vector<Canvas*> ordered;
    std::vector<RectTransform*> queue;                       // waiting for the next pass
    std::vector<std::pair<RectTransform*, Canvas*>> laying;  // taken up by the pass under way, and where
    std::vector<const Graphic*> animated;
    int laidOut = 0;
    int lateHook = 0;
    int overlay = 0;
    DrawList list;  // reused for every canvas: no allocation once warm
    UiMesh mesh;
};

}  // namespace Engine

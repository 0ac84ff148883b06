#pragma once
// The top of an interface tree. It scales the 1920 x 1080 reference to the screen (matching its width,
// its height or a blend of the two), places its own object, and lists its elements in drawing order with
// what each inherits from above: its place in canvas units, its opacity, whether it takes the pointer,
// and the rectangle it is clipped to. A canvas inside another canvas is part of the outer one.
//
//     name: Overlay
//     RectTransform: {}
//     Canvas: {renderMode: ScreenOverlay, matchWidthOrHeight: 1, sortingOrder: 10}

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;
class CanvasSystem;
class DrawList;
class Graphic;
class UiMesh;

enum class CanvasRenderMode {
    ScreenOverlay,  // over everything, in screen pixels
    ScreenCamera,   // on a plane in front of a camera, filling its view
    World           // a rectangle in the world, sized by its RectTransform
};
REFLECT_ENUM(CanvasRenderMode, ScreenOverlay, ScreenCamera, World)

/// One element of a canvas, as the drawing and the pointer see it.
struct CanvasElement {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;            // an enabled graphic on the element, if any
    Affine2 toCanvas;                      // the element's own space (origin at its pivot) to canvas units
    RectArea local;                        // the element's rectangle in its own space
    float alpha = 1;                       // the product of the opacity groups above and on it
    bool interactable = true;              // no group above or on it forbids interaction
    bool blocksRaycasts = true;            // no group above or on it lets the pointer through
    RectArea clip = RectArea::Infinite();  // the masks above it, intersected, in canvas units
    int parent = -1;                       // the parent element's index
    int end = 0;                           // one past the last of its descendants' indices
};

class Canvas final : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
    /// The screen the art is laid out for, in reference pixels.
    glm::vec2 referenceResolution{1920, 1080};
    /// 0 keeps the reference width on screen, 1 its height; between, a blend (of the scale's logarithms).
    float matchWidthOrHeight = 0.5f;
    /// Screen canvases with a higher order are drawn over, and take the pointer before, lower ones.
    int sortingOrder = 0;
    /// A screen-camera canvas's distance in front of its camera, in world units.
    float planeDistance = 10;
    /// The camera a screen-camera canvas fills and a world canvas is seen through; empty: the main one.
    Ref<Camera> camera;

    void Describe(Fields& fields) override;

    /// The outermost enabled canvas of its tree: the one that scales, draws and takes the pointer.
    bool IsRoot() const;
    /// Screen pixels per canvas unit: the scale of the reference to the screen.
    float ScaleFactor() const;
    /// Screen pixels per canvas unit that art on this canvas should be rasterised at.
    float PixelsPerUnit() const;
    /// The canvas's size in canvas units (a screen canvas: the screen over the scale factor).
    glm::vec2 Size() const;
    /// The camera it is drawn through (nullptr for the overlay, or when there is none).
    Camera* ViewCamera() const;

    // Between screen pixels, canvas units (from the canvas's lower-left corner) and the world. Screen
    // points are taken on the canvas's plane.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
    glm::vec2 WorldToCanvas(glm::vec3 world) const;
    glm::vec3 CanvasToWorld(glm::vec2 canvas) const;
    glm::vec2 WorldToScreen(glm::vec3 world) const { return CanvasToScreen(WorldToCanvas(world)); }
    glm::vec3 ScreenToWorld(glm::vec2 screen) const { return CanvasToWorld(ScreenToCanvas(screen)); }
    /// Whether the pointer can reach it: a screen canvas always, a world canvas through its camera.
    bool TakesPointer() const { return renderMode != CanvasRenderMode::World || ViewCamera(); }

    /// Adds what the canvas draws this frame to `list`, in canvas units and drawing order; `scratch`
    /// holds each graphic's triangles on the way.
    void Fill(DrawList& list, UiMesh& scratch);
    /// What maps canvas units to the picture's clip space when drawing it.
    glm::mat4 CanvasToClip() const;

    /// Every active element in drawing order (parents before their children, siblings in order). Built
    /// on demand; the list stays valid until the next Build.
    const std::vector<CanvasElement>& Build();
    const std::vector<CanvasElement>& Elements() const { return elements; }

    /// Puts the canvas's object where its render mode says (the layout pass calls it).
    void Place();
    /// Whether the layout pass must lay out the whole canvas: it is new to the pass, or its size or the
    /// pixel density its art is asked for at changed since the pass last did.
    bool NeedsWholeLayout();
    /// Laid out whole at the next pass.
    void RelayWhole() { laid.valid = false; }
    /// Counts enables, for a stable order between canvases of the same sorting order.
    std::uint64_t EnableSequence() const { return enableSequence; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Visit(RectTransform& rt, const Affine2& toCanvas, glm::vec2 size, const CanvasElement& inherited,
               int parent);

    void Refresh() const;

    std::vector<CanvasElement> elements;
    std::uint64_t enableSequence = 0;
    // The scale, worked out again only when the screen or the settings change.
    struct Scaled {
        glm::vec2 screen{0}, reference{0};
        float match = 0;
        CanvasRenderMode mode = CanvasRenderMode::ScreenOverlay;
        float scale = 1;
        bool valid = false;
    };
    mutable Scaled scaled;
    // What the canvas was last laid out whole for.
    struct Laid {
        glm::vec2 size{0};
        float pixelsPerUnit = 0;
        bool valid = false;
    };
    Laid laid;
};

}  // namespace Engine

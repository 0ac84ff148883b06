/*
 * Flattens a tree of rectangles into a list for drawing and the pointer, and converts points
 * between screen, canvas and world. Refresh works out the scale, Size divides the screen by it,
 * and Place and CanvasToClip build on both. Fill calls Build, whose recursive Visit hands opacity,
 * pointer rules and clipping down from parent to child, and then turns the entries into draw
 * commands. Each Build, and so each Fill, replaces the shared element list.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

REGISTER_COMPONENT(Canvas, "Engine.Canvas");

namespace {
std::uint64_t enableCounter = 0;
}

void Canvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(renderMode));
    fields.Optional(FIELD(referenceResolution));
    fields.Optional(FIELD(matchWidthOrHeight));
    fields.Optional(FIELD(sortingOrder));
    fields.Optional(FIELD(planeDistance));
    fields.Optional(FIELD(camera));
    fields.Computed("ScaleFactor", [this] { return ScaleFactor(); });
}

void Canvas::OnEnable() {
    enableSequence = ++enableCounter;
    if (auto* rt = RectTransform::Of(object())) rt->siblings.canvas = this;
    CanvasSystem::Get().Add(*this);
}

void Canvas::OnDisable() {
    // Cleared only while it still points here, so another canvas that has taken the slot keeps it.
    if (auto* rt = RectTransform::Of(object()); rt && rt->siblings.canvas == this)
        rt->siblings.canvas = nullptr;
    CanvasSystem::Get().Remove(*this);
    elements.clear();
}

// Starts at the parent, since the canvas would otherwise find itself. Ancestors without a
// RectTransform are passed over, not taken as the top.
bool Canvas::IsRoot() const {
    for (const Object* o = object().Parent(); o; o = o->Parent()) {
        auto* rt = RectTransform::Of(*o);
        if (rt && rt->OwnCanvas()) return false;
    }
    return true;
}

void Canvas::Refresh() const {
    glm::vec2 screen = CanvasSystem::ScreenSize();
    if (scaled.valid && scaled.screen == screen && scaled.reference == referenceResolution &&
        scaled.match == matchWidthOrHeight && scaled.mode == renderMode)
        return;
    float scale = 1;
    if (renderMode != CanvasRenderMode::World) {
        // The floor of 1 keeps the divisions and logarithms finite; ScreenSize has the same floor.
        // A 3840 x 1080 screen with a 1920 x 1080 reference gives logarithms 1 and 0, so match 0
        // scales by 2, match 1 by 1, and 0.5 by about 1.41.
        glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1));
        float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        float logWidth = std::log2(screen.x / reference.x);
        float logHeight = std::log2(screen.y / reference.y);
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    // Keeps the settings as given, not as clamped, because the test above compares against the raw
    // fields.
    scaled = {screen, referenceResolution, matchWidthOrHeight, renderMode, scale, true};
}

float Canvas::ScaleFactor() const {
    Refresh();
    return scaled.scale;
}

glm::vec2 Canvas::Size() const {
    if (renderMode == CanvasRenderMode::World) {
        auto* rt = RectTransform::Of(object());
        return rt ? rt->sizeDelta : glm::vec2(0);
    }
    Refresh();
    return scaled.screen / scaled.scale;
}

Camera* Canvas::ViewCamera() const {
    if (renderMode == CanvasRenderMode::ScreenOverlay) return nullptr;
    // A chosen camera that is switched off gives way to the main one.
    if (Camera* c = camera.Get(); c && c->IsActiveAndEnabled()) return c;
    return Camera::Main();
}

float Canvas::PixelsPerUnit() const {
    if (renderMode != CanvasRenderMode::World) return ScaleFactor();
    Camera* cam = ViewCamera();
    if (!cam) return 1;
    // The camera gives pixels per world unit and the object's scale gives world units per canvas
    // unit: 100 pixels at scale 0.01 make 1. The absolute value keeps a mirrored canvas's density
    // positive.
    return cam->PixelsPerUnitAt(cam->DistanceTo(object().Position())) * std::abs(object().LossyScale().x);
}

void Canvas::Place() {
    if (renderMode == CanvasRenderMode::World) return;
    auto* rt = RectTransform::Of(object());
    glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    glm::vec2 size = Size();
    glm::vec3 at;
    float scale, rotation = 0;
    // A screen-camera canvas that finds no camera is placed like the overlay.
    if (Camera* cam = ViewCamera()) {
        // On a plane in front of the camera, just filling its view: one canvas unit is as many world units
        // as the view's height at that distance over the canvas's height.
        scale = 2 * cam->HalfHeightAt(planeDistance) / size.y;
        rotation = cam->object().Rotation();
        // From the view's centre to the pivot, zero for a centred pivot. It is then turned by the
        // camera's rotation, so the canvas still fills a tilted view.
        glm::vec2 off = (pivot - glm::vec2(0.5f)) * size * scale;
        float r = glm::radians(rotation);
        off = {off.x * std::cos(r) - off.y * std::sin(r), off.x * std::sin(r) + off.y * std::cos(r)};
        at = cam->object().Position() + glm::vec3(off, planeDistance);
    } else {
        // The overlay: screen pixels are its world units, so a screen point and an element's position
        // compare directly.
        scale = ScaleFactor();
        at = glm::vec3(pivot * size * scale, 0);
    }
    Object& o = object();
    // Place runs at every layout pass and a moved object asks for layout again, so unchanged
    // values are not written.
    if (o.Position() != at) o.SetPosition(at);
    if (o.LocalScale() != glm::vec3(scale, scale, 1)) o.SetLocalScale({scale, scale, 1});
    if (o.LocalRotation() != rotation) o.SetLocalRotation(rotation);
}

// Answering true also records the new size and density, so a second call returns false. The caller
// must do the layout once told to.
bool Canvas::NeedsWholeLayout() {
    Laid now{Size(), PixelsPerUnit(), true};
    if (laid.valid && SameBits(now.size, laid.size) && SameBits(now.pixelsPerUnit, laid.pixelsPerUnit))
        return false;
    laid = now;
    return true;
}

glm::vec2 Canvas::WorldToCanvas(glm::vec3 world) const {
    auto* rt = RectTransform::Of(object());
    glm::vec2 local = glm::vec2(object().InverseTransformPoint(world));
    // Local points count from the pivot, canvas units from the lower-left corner. With a centred
    // pivot and a size of 200 x 100, Rect().min is (-100, -50), so local (0, 0) becomes (100, 50).
    return rt ? local - rt->Rect().min : local;
}

glm::vec3 Canvas::CanvasToWorld(glm::vec2 canvas) const {
    auto* rt = RectTransform::Of(object());
    return object().TransformPoint({canvas + (rt ? rt->Rect().min : glm::vec2(0)), 0});
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
    Camera* cam = renderMode == CanvasRenderMode::World ? ViewCamera() : nullptr;
    if (!cam) return screen / ScaleFactor();  // a screen canvas covers the screen
    // Where the ray through the point meets the canvas's plane.
    Ray ray = cam->ScreenPointToRay(screen);
    float z = object().Position().z;
    // A ray parallel to the plane never meets it; the answer is a point far outside any ordinary
    // canvas.
    if (std::abs(ray.direction.z) < 1e-6f) return glm::vec2(-1e30f);
    return WorldToCanvas(ray.GetPoint((z - ray.origin.z) / ray.direction.z));
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const {
    Camera* cam = renderMode == CanvasRenderMode::World ? ViewCamera() : nullptr;
    if (!cam) return canvas * ScaleFactor();
    return glm::vec2(cam->WorldToScreenPoint(CanvasToWorld(canvas)));
}

glm::mat4 Canvas::CanvasToClip() const {
    Camera* cam = ViewCamera();
    glm::vec2 size = Size();
    if (!cam) return glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
    auto* rt = RectTransform::Of(object());
    glm::vec2 lo = rt ? rt->Rect().min : glm::vec2(0);
    // Read from the right: corner-based canvas units to pivot-based local ones, then to the world,
    // then to clip space.
    return cam->ViewProjection() * object().LocalToWorld() * glm::translate(glm::mat4(1), glm::vec3(lo, 0));
}

namespace {
// Scales all four bytes, since a premultiplied colour must fade together with its alpha: 255 at
// 0.5 becomes 128. Alpha must not exceed 1, or a byte could spill into the next.
std::uint32_t Faded(std::uint32_t premultiplied, float alpha) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto c = static_cast<float>((premultiplied >> shift) & 255u);
        out |= static_cast<std::uint32_t>(c * alpha + 0.5f) << shift;
    }
    return out;
}
}  // namespace

void Canvas::Fill(DrawList& list, UiMesh& mesh) {
    const float ppu = PixelsPerUnit();
    const RectArea unclipped = RectArea::Infinite();
    RectArea clip = unclipped;
    bool pushed = false;
    for (const CanvasElement& e : Build()) {
        if (!e.graphic || e.alpha <= 0) continue;
        if (!RectMask2D::ClipRect(e.toCanvas, e.local).Overlaps(e.clip)) continue;  // clipped away
        // An element's clip already includes the masks above it, so the previous clip is replaced,
        // not nested, and at most one is pushed at a time.
        if (!(e.clip == clip)) {
            if (pushed) list.PopClip();
            clip = e.clip;
            pushed = !(clip == unclipped);
            if (pushed) list.PushClip({clip.min.x, clip.min.y, clip.Max().x, clip.Max().y});
        }
        if (e.graphic->DrawsItself()) {
            glm::mat4 m(1);
            m[0] = glm::vec4(e.toCanvas.x, 0, 0);
            m[1] = glm::vec4(e.toCanvas.y, 0, 0);
            m[3] = glm::vec4(e.toCanvas.origin, 0, 1);
            e.graphic->DrawInto(list, m, e.alpha, ppu);
            continue;
        }
        mesh.Clear();
        e.graphic->Populate(mesh, e.local);
        for (Vertex& v : mesh.vertices) {
            // Moved to canvas units here, so that one CanvasToClip matrix serves the whole list.
            v.position = glm::vec3(e.toCanvas(glm::vec2(v.position)), 0);
            if (e.alpha < 1) v.color = Faded(v.color, e.alpha);
        }
        for (const UiMesh::Run& run : mesh.runs)
            list.Add({}, run.texture, std::span(mesh.vertices).subspan(run.firstVertex, run.vertexCount),
                     std::span(mesh.indices).subspan(run.firstIndex, run.indexCount),
                     e.graphic->material.Get());
    }
    if (pushed) list.PopClip();
}

const std::vector<CanvasElement>& Canvas::Build() {
    elements.clear();
    auto* rt = RectTransform::Of(object());
    if (!rt || !IsActiveAndEnabled()) return elements;
    CanvasElement top;
    RectArea rect = rt->Rect();
    // Shifts the pivot-based rectangle so that its lower-left corner is canvas (0, 0).
    Visit(*rt, Affine2::Translation(-rect.min), rect.size, top, -1);
    return elements;
}

void Canvas::Visit(RectTransform& rt, const Affine2& toCanvas, glm::vec2 size, const CanvasElement& inherited,
                   int parent) {
    CanvasElement e = inherited;
    e.rect = &rt;
    e.local = {-rt.pivot * size, size};
    e.toCanvas = toCanvas;
    e.parent = parent;
    e.graphic = rt.GetGraphic();
    if (CanvasGroup* g = rt.Group()) {
        // Groups of 0.5 inside 0.5 give 0.25; with ignoreParentGroups the inner one gives 0.5.
        e.alpha = g->ignoreParentGroups ? g->alpha : e.alpha * g->alpha;
        e.interactable = (g->ignoreParentGroups || e.interactable) && g->interactable;
        e.blocksRaycasts = (g->ignoreParentGroups || e.blocksRaycasts) && g->blocksRaycasts;
    }
    // An index, not a reference: the recursion below grows the vector and may move its entries.
    int index = static_cast<int>(elements.size());
    elements.push_back(e);

    CanvasElement below = e;  // what the children inherit
    // A mask clips its descendants, not the graphic on its own element.
    if (rt.Mask()) below.clip = e.clip.Intersection(RectMask2D::ClipRect(toCanvas, e.local));
    for (auto& child : rt.object().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* c = RectTransform::Of(*child);
        // A child without a RectTransform is left out with everything under it.
        if (!c) continue;
        Affine2 local = Affine2::FromTransform(glm::vec2(child->LocalPosition()), child->LocalRotation(),
                                               glm::vec2(child->LocalScale()) * c->visualScale);
        Visit(*c, toCanvas * local, c->SizeIn(size), below, index);
    }
    // An element at 3 with two descendants at 4 and 5 gets 6; a leaf at 3 gets 4.
    elements[static_cast<std::size_t>(index)].end = static_cast<int>(elements.size());
}

}  // namespace Engine

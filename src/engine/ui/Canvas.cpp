#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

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
    fields.Computed("ScaleFactor", [this] { return ScaleFactor(); });
}

void Canvas::OnEnable() {
    enableSequence = ++enableCounter;
    if (auto* rt = RectTransform::Of(object())) rt->siblings.canvas = this;
    system = &CanvasSystem::Get();
    system->Add(*this);
}

void Canvas::OnDisable() {
    if (auto* rt = RectTransform::Of(object()); rt && rt->siblings.canvas == this) rt->siblings.canvas = nullptr;
    CanvasSystem::Get().Remove(*this);
    system = nullptr;
    elements.clear();
}

bool Canvas::IsRoot() const {
    for (const Object* o = object().Parent(); o; o = o->Parent()) {
        auto* rt = RectTransform::Of(*o);
        if (rt && rt->OwnCanvas()) return false;
    }
    return true;
}

void Canvas::Refresh() const {
    glm::vec2 screen = system ? system->ScreenSize() : CanvasSystem::Get().ScreenSize();
    if (scaled.valid && scaled.screen == screen && scaled.reference == referenceResolution &&
        scaled.match == matchWidthOrHeight && scaled.mode == renderMode)
        return;
    float scale = 1;
    if (renderMode != CanvasRenderMode::World) {
        glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1));
        float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        float logWidth = std::log2(screen.x / reference.x);
        float logHeight = std::log2(screen.y / reference.y);
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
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

void Canvas::Place() {
    if (renderMode == CanvasRenderMode::World) return;
    // Screen pixels are the canvas's world units, so a screen point and an element's position compare
    // directly. (A camera canvas is drawn over its camera's view, which covers the same rectangle.)
    auto* rt = RectTransform::Of(object());
    glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    glm::vec2 at = pivot * ScaleFactor() * Size();
    float s = ScaleFactor();
    Object& o = object();
    if (glm::vec2(o.LocalPosition()) != at || o.LocalPosition().z != 0) o.SetLocalPosition({at.x, at.y, 0});
    if (o.LocalScale() != glm::vec3(s, s, 1)) o.SetLocalScale({s, s, 1});
    if (o.LocalRotation() != 0) o.SetLocalRotation(0);
}

glm::vec2 Canvas::WorldToCanvas(glm::vec3 world) const {
    auto* rt = RectTransform::Of(object());
    glm::vec2 local = glm::vec2(object().InverseTransformPoint(world));
    return rt ? local - rt->Rect().min : local;
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screen) const {
    auto* rt = RectTransform::Of(object());
    glm::vec2 local = ScreenToCanvas(screen) + (rt ? rt->Rect().min : glm::vec2(0));
    return object().TransformPoint({local, 0});
}

glm::vec2 Canvas::WorldToScreen(glm::vec3 world) const { return CanvasToScreen(WorldToCanvas(world)); }

const std::vector<CanvasElement>& Canvas::Build() {
    elements.clear();
    auto* rt = RectTransform::Of(object());
    if (!rt || !IsActiveAndEnabled()) return elements;
    CanvasElement top;
    RectArea rect = rt->Rect();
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
        e.alpha = g->ignoreParentGroups ? g->alpha : e.alpha * g->alpha;
        e.interactable = (g->ignoreParentGroups || e.interactable) && g->interactable;
        e.blocksRaycasts = (g->ignoreParentGroups || e.blocksRaycasts) && g->blocksRaycasts;
    }
    int index = static_cast<int>(elements.size());
    elements.push_back(e);

    CanvasElement below = e;  // what the children inherit
    if (rt.Mask()) below.clip = e.clip.Intersection(RectMask2D::ClipRect(toCanvas, e.local));
    for (auto& child : rt.object().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* c = RectTransform::Of(*child);
        if (!c) continue;
        Affine2 local = Affine2::FromTransform(glm::vec2(child->LocalPosition()), child->LocalRotation(),
                                               glm::vec2(child->LocalScale()) * c->visualScale);
        Visit(*c, toCanvas * local, c->SizeIn(size), below, index);
    }
    elements[static_cast<std::size_t>(index)].end = static_cast<int>(elements.size());
}

}  // namespace Engine

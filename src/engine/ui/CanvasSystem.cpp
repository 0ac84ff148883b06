#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

CanvasSystem::CanvasSystem() {
    EventSystem::Get();  // canvases take the pointer from the first one on
    // After the cameras have followed their targets, so that a canvas before a camera keeps up with it.
    lateHook = Runtime::Current().AddHook(Stage::LateAnimate, [this] { UpdateLayout(); }, 100);
    overlay = Graphics::Get().AddOverlayDrawer([this](OverlayContext& ctx) { Draw(ctx); });
}

CanvasSystem::~CanvasSystem() {
    if (auto* rt = Runtime::CurrentOrNull()) rt->RemoveHook(lateHook);
    if (auto* g = Graphics::GetOrNull()) g->RemoveOverlayDrawer(overlay);
}

CanvasSystem& CanvasSystem::Get() { return Runtime::Current().Service<CanvasSystem>(); }

glm::vec2 CanvasSystem::ScreenSize() {
    return glm::max(glm::vec2(Screen::Width(), Screen::Height()), glm::vec2(1));
}

void CanvasSystem::Add(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

const std::vector<Canvas*>& CanvasSystem::Ordered() {
    ordered.clear();
    for (Canvas* c : canvases)
        if (c->IsRoot()) ordered.push_back(c);
    // Canvases in the world and before a camera first, the overlay over them; then by sorting order.
    std::sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
        bool oa = a->renderMode == CanvasRenderMode::ScreenOverlay,
             ob = b->renderMode == CanvasRenderMode::ScreenOverlay;
        if (oa != ob) return ob;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->EnableSequence() < b->EnableSequence();
    });
    return ordered;
}

void CanvasSystem::UpdateLayout() {
    for (Canvas* c : Ordered()) UpdateLayout(*c);
}

void CanvasSystem::UpdateLayout(Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled() || !canvas.IsRoot()) return;
    canvas.Place();
    if (auto* rt = RectTransform::Of(canvas.object()))
        LayOut(*rt, glm::vec2(0), glm::vec2(0.5f), canvas.PixelsPerUnit(), true);
}

void CanvasSystem::Collect(std::vector<DrawList>& out) {
    UpdateLayout();
    out.clear();
    for (Canvas* c : Ordered()) {
        out.emplace_back();
        c->Fill(out.back(), mesh);
        out.back().Sort();
    }
}

void CanvasSystem::Draw(OverlayContext& ctx) {
    UpdateLayout();
    for (Canvas* c : Ordered()) {
        list.Clear();
        c->Fill(list, mesh);
        if (list.Commands().empty()) continue;
        list.Sort();
        ctx.Draw(list, c->CanvasToClip());
    }
}

void CanvasSystem::LayOut(RectTransform& rt, glm::vec2 parentSize, glm::vec2 parentPivot, float pixelsPerUnit,
                          bool top) {
    // Fitter, then the group, an axis at a time: a wrapped text's height depends on the width it was given.
    ContentSizeFitter* fitter = top ? nullptr : rt.Fitter();
    LayoutGroup* group = rt.Layout();
    if (fitter) fitter->Fit(0, parentSize);
    glm::vec2 size = top ? rt.Size() : rt.SizeIn(parentSize);
    if (group) group->LayOut(0, size);
    if (fitter) {
        fitter->Fit(1, parentSize);
        size = rt.SizeIn(parentSize);
    }
    if (group) group->LayOut(1, size);
    if (!top) rt.Sync(parentSize, parentPivot);
    // Art is asked for ahead of drawing (and of a picture), at the size it will be drawn.
    if (Graphic* g = rt.GetGraphic()) g->RequestArt(pixelsPerUnit);
    for (auto& child : rt.object().Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto* c = RectTransform::Of(*child)) LayOut(*c, size, rt.pivot, pixelsPerUnit, false);
    }
}

}  // namespace Engine

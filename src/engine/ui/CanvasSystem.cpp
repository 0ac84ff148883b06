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

namespace {
// The live service and its runtime: elements ask for it whenever they change, so it is not searched for.
CanvasSystem* live = nullptr;
Runtime* liveIn = nullptr;
}  // namespace

CanvasSystem::CanvasSystem() {
    live = this;
    liveIn = &Runtime::Current();
    EventSystem::Get();  // canvases take the pointer from the first one on
    // After the cameras have followed their targets, so that a canvas before a camera keeps up with it.
    lateHook = Runtime::Current().AddHook(Stage::LateAnimate, [this] { UpdateLayout(); }, 100);
    overlay = Graphics::Get().AddOverlayDrawer([this](OverlayContext& ctx) { Draw(ctx); });
}

CanvasSystem::~CanvasSystem() {
    if (live == this) live = nullptr;
    if (auto* rt = Runtime::CurrentOrNull()) rt->RemoveHook(lateHook);
    if (auto* g = Graphics::GetOrNull()) g->RemoveOverlayDrawer(overlay);
}

CanvasSystem& CanvasSystem::Get() { return Runtime::Current().Service<CanvasSystem>(); }

CanvasSystem* CanvasSystem::GetOrNull() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (live && liveIn == rt) return live;
    return rt ? rt->FindService<CanvasSystem>() : nullptr;
}

glm::vec2 CanvasSystem::ScreenSize() {
    return glm::max(glm::vec2(Screen::Width(), Screen::Height()), glm::vec2(1));
}

namespace {
// A canvas inside one that comes or goes starts or stops being a root: it is laid out whole at the next
// pass where it is one.
void RelayNested(const std::vector<Canvas*>& canvases, const Canvas& changed) {
    for (Canvas* c : canvases)
        if (c != &changed && c->object().IsChildOf(changed.object())) c->RelayWhole();
}
}  // namespace

void CanvasSystem::Add(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
    canvas.RelayWhole();
    RelayNested(canvases, canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    RelayNested(canvases, canvas);
}

void CanvasSystem::AddAnimated(const Graphic& graphic) {
    if (std::find(animated.begin(), animated.end(), &graphic) == animated.end()) animated.push_back(&graphic);
}

void CanvasSystem::RemoveAnimated(const Graphic& graphic) { std::erase(animated, &graphic); }

void CanvasSystem::Queue(RectTransform& rt) {
    rt.queued = true;
    queue.push_back(&rt);
}

void CanvasSystem::Forget(RectTransform& rt) {
    if (rt.queued) std::erase(queue, &rt);
    rt.queued = false;
    if (rt.laying)
        for (auto& [r, canvas] : laying)
            if (r == &rt) r = nullptr;
    rt.laying = false;
}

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

void CanvasSystem::UpdateLayout() { Pass(nullptr); }

void CanvasSystem::UpdateLayout(Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled() || !canvas.IsRoot()) return;
    Pass(&canvas);
}

void CanvasSystem::Pass(Canvas* only) {
    laidOut = 0;
    // What was asked for before the pass is taken up now; what the pass itself changes, the next one.
    laying.clear();
    std::erase_if(queue, [&](RectTransform* rt) {
        Canvas* canvas = rt->RootCanvas();
        if (only && canvas != only) return false;
        rt->queued = false;
        rt->laying = true;
        laying.emplace_back(rt, canvas);
        return true;
    });

    // A canvas is placed every pass (one before a camera follows it), and laid out whole when new to the
    // pass or when its size or its art's pixel density has changed.
    auto place = [this](Canvas& canvas) {
        canvas.Place();
        auto* top = RectTransform::Of(canvas.object());
        if (top && canvas.NeedsWholeLayout())
            LayOut(*top, glm::vec2(0), glm::vec2(0.5f), canvas.PixelsPerUnit(), true);
    };
    if (only)
        place(*only);
    else
        for (Canvas* c : Ordered()) place(*c);

    for (auto& [rt, canvas] : laying) {
        if (!rt || !rt->laying) continue;  // gone, or laid out with an element above it
        rt->laying = false;
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;  // on no canvas shown
        bool above = false;  // an element above it waits too, and lays it out with itself
        for (RectTransform* a = rt->ParentRect(); a && !above; a = a->ParentRect()) above = a->laying;
        if (above) {
            rt->laying = true;
            continue;
        }
        if (rt->siblings.canvas == canvas) {
            LayOut(*rt, glm::vec2(0), glm::vec2(0.5f), canvas->PixelsPerUnit(), true);
        } else {
            RectTransform* parent = rt->ParentRect();
            LayOut(*rt, parent->Size(), parent->pivot, canvas->PixelsPerUnit(), false);
        }
    }
    for (auto& [rt, canvas] : laying)
        if (rt) rt->laying = false;
    laying.clear();

    for (const Graphic* g : animated) {
        Canvas* canvas = g->GetRectTransform().RootCanvas();
        if (canvas && (!only || canvas == only) && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            g->RequestArt(canvas->PixelsPerUnit());
    }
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
    rt.laying = false;
    ++laidOut;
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

/*
 * Works out what of an element can be seen and pressed from the entries its canvas builds. Find
 * brings the layout up to date and looks the element up; its box is then cut by the clip in canvas
 * units, converted to screen pixels and cut by the screen. PressPoint builds on this, first asking
 * for a hidden reason, then hit-testing the middle of the visible part through the event system.
 */
#include "engine/ui/InterfaceQueries.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Engine::Interface {
namespace {

// The box around all four transformed corners, since two would not do for a turned element: a 2 by
// 2 square at 45 degrees needs a box about 2.83 wide.
RectArea Bounds(const CanvasElement& e) {
    glm::vec2 lo = e.local.min, hi = e.local.Max();
    glm::vec2 corners[4] = {e.toCanvas(lo), e.toCanvas({hi.x, lo.y}), e.toCanvas(hi),
                            e.toCanvas({lo.x, hi.y})};
    glm::vec2 a = corners[0], b = corners[0];
    for (auto& c : corners) {
        a = glm::min(a, c);
        b = glm::max(b, c);
    }
    return RectArea::FromMinMax(a, b);
}

// The element's entry in its canvas, freshly built; nullptr when it is on none.
const CanvasElement* Find(const Object& element, Canvas*& canvas) {
    // The result points into the canvas's own element list, which HiddenReason relies on when it
    // walks on from it. A canvas that does not take the pointer counts as none.
    auto* rt = RectTransform::Of(element);
    canvas = rt ? rt->RootCanvas() : nullptr;
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->TakesPointer()) return nullptr;
    CanvasSystem::Get().UpdateLayout(*canvas);
    for (const CanvasElement& e : canvas->Build())
        if (e.rect == rt) return &e;
    return nullptr;
}

RectArea OnScreen(const RectArea& r, const Canvas& canvas) {
    glm::vec2 a = canvas.CanvasToScreen(r.min), b = canvas.CanvasToScreen(r.Max());
    return RectArea::FromMinMax(glm::min(a, b), glm::max(a, b));
}

// The clip is in canvas units, so it is applied before the conversion and the screen's edge after
// it.
RectArea Shown(const CanvasElement& e, const Canvas& canvas) {
    RectArea screen{{0, 0}, CanvasSystem::ScreenSize()};
    return OnScreen(Bounds(e).Intersection(e.clip), canvas).Intersection(screen);
}

}  // namespace

// The first reason that applies is returned, so the order of the tests decides the wording. The
// views are of string literals and stay valid.
std::string_view HiddenReason(const Object& element) {
    if (!element.ActiveInHierarchy()) return "inactive";
    Canvas* canvas = nullptr;
    const CanvasElement* e = Find(element, canvas);
    if (!e) return "not on a screen canvas";
    if (e->alpha <= 0) return "faded out by its groups";
    if (e->graphic && e->graphic->DrawColor().a <= 0) {
        // A clear hit area counts as seen when something on it shows.
        const CanvasElement* last = canvas->Elements().data() + e->end;
        bool shows = false;
        for (const CanvasElement* d = e + 1; d < last && !shows; ++d)
            shows =
                d->graphic && d->alpha > 0 && d->graphic->DrawColor().a > 0 && Bounds(*d).Overlaps(d->clip);
        if (!shows) return "transparent";
    }
    RectArea whole = Bounds(*e);
    if (whole.size.x <= 0 || whole.size.y <= 0) return "of no size";
    RectArea screen{{0, 0}, CanvasSystem::ScreenSize()};
    if (!OnScreen(whole, *canvas).Overlaps(screen)) return "off the screen";
    if (!whole.Overlaps(e->clip)) return "clipped away";
    // Overlapping both the screen and the clip is not enough. With a screen 0 to 100 wide, an
    // element from 50 to 150 and a clip from 120 to 150, the part left by the clip lies off the
    // screen.
    if (!Shown(*e, *canvas).Overlaps(screen)) return "clipped away";
    return {};
}

RectArea ScreenRect(const Object& element) {
    auto* rt = RectTransform::Of(element);
    return rt ? rt->ScreenRect() : RectArea{};
}

RectArea VisibleScreenRect(const Object& element) {
    Canvas* canvas = nullptr;
    const CanvasElement* e = Find(element, canvas);
    return e ? Shown(*e, *canvas) : RectArea{};
}

Ref<Object> ElementAt(glm::vec2 screen) { return EventSystem::Get().ElementAt(screen); }

// When the element is hidden, `point` is left untouched; the later failures have already set it.
bool PressPoint(const Object& element, glm::vec2& point, std::string& problem) {
    std::string_view hidden = HiddenReason(element);
    if (!hidden.empty()) {
        problem = std::string(element.Path()) + " is " + std::string(hidden);
        return false;
    }
    // The middle of the visible part, not of the element: if only 0 to 40 of a width of 100 shows,
    // the press goes to 20.
    point = VisibleScreenRect(element).Center();
    Object* hit = ElementAt(point).Get();
    if (!hit) {
        problem = "nothing at " + element.Path() + " takes the pointer";
        return false;
    }
    // The element itself or something on it; or, for an element that does not catch the pointer itself
    // (a label), the button or toggle it belongs to.
    if (hit == &element || hit->IsChildOf(element)) return true;
    Object* target = EventSystem::Get().PressTargetAt(point).Get();
    if (target && element.IsChildOf(*target) && hit->IsChildOf(*target)) return true;
    problem = hit->Path() + " would get the press meant for " + element.Path();
    return false;
}

std::vector<ShownText> VisibleTexts() {
    std::vector<ShownText> out;
    auto& system = CanvasSystem::Get();
    // Lays out once for all canvases, ahead of the builds in the loop.
    system.UpdateLayout();
    RectArea screen{{0, 0}, CanvasSystem::ScreenSize()};
    for (Canvas* canvas : system.Ordered()) {
        if (!canvas->TakesPointer()) continue;
        for (const CanvasElement& e : canvas->Build()) {
            auto* text = dynamic_cast<Text*>(e.graphic);
            if (!text || text->GetText().empty() || e.alpha <= 0 || text->DrawColor().a <= 0) continue;
            RectArea shown = Shown(e, *canvas);
            if (shown.size.x <= 0 || shown.size.y <= 0 || !shown.Overlaps(screen)) continue;
            // The string is a copy, so it keeps what was showing at the time of the call even if
            // the text changes later.
            out.push_back({Ref<Text>(text), text->GetText(), shown});
        }
    }
    return out;
}

}  // namespace Engine::Interface

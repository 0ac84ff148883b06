/*
 * Each frame, the pointer state from Input becomes handler calls on interface objects. A hook in
 * the Input stage runs Process, which updates layout, raycasts and passes the hit to Dispatch in a
 * PointerEvent. Dispatch climbs from the hit object to the nearest one with a suitable handler and
 * calls it through Send. The objects a press went down on are kept in refs between frames until
 * the release clears them. The public queries use the same raycast, and the focused text field
 * gets its keys after the pointer's handlers have run.
 */
#include "engine/ui/EventSystem.h"

#include <exception>

#include "engine/Runtime.h"
#include "engine/device/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace Engine {
namespace {

// Disabled components do not count, so an object whose handler is switched off is passed over and
// FindUp goes on to its parent.
template <class H>
bool Handles(const Object& o) {
    for (auto& c : o.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

/// The first object from `o` upwards with an enabled handler of that kind.
template <class H>
Object* FindUp(Object* o) {
    for (; o; o = o->Parent())
        if (o->ActiveInHierarchy() && Handles<H>(*o)) return o;
    return nullptr;
}

/// Calls every enabled handler of that kind on the object; a handler that throws is logged and skipped.
template <class H, class F>
void Send(const Ref<Object>& target, F&& call) {
    Object* o = target.Get();
    if (!o) return;
    // The list may change inside a handler: go by index and look again each time.
    for (std::size_t i = 0; i < o->Components().size(); ++i) {
        Component* c = o->Components()[i].get();
        auto* h = dynamic_cast<H*>(c);
        if (!h || !c->IsActiveAndEnabled()) continue;
        try {
            call(*h);
        } catch (const std::exception& ex) {
            Log::Error("{}: {}", c->DebugName(), ex.what());
        }
        // The handler may have destroyed the object, leaving `o` dangling, so the ref is asked
        // again before the loop reads the component list.
        if (!target.Get()) return;
    }
}

}  // namespace

EventSystem::EventSystem() {
    // The hook captures `this`, so it has to be removed before the object goes; the destructor
    // does that.
    hook = Runtime::Current().AddHook(Stage::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
    if (auto* rt = Runtime::CurrentOrNull()) rt->RemoveHook(hook);
    Input::SetKeyboardCaptured(false);
}

EventSystem& EventSystem::Get() { return Runtime::Current().Service<EventSystem>(); }

// Works on the rectangles as they stand, so callers run UpdateLayout first. Both loops go
// backwards because what is drawn last lies on top, and the first match wins.
EventSystem::Hit EventSystem::Raycast(glm::vec2 screen) {
    auto& canvases = CanvasSystem::Get().Ordered();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        if (!canvas.TakesPointer()) continue;
        glm::vec2 p = canvas.ScreenToCanvas(screen);
        const auto& elements = canvas.Build();
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            if (!e->graphic || !e->graphic->raycastTarget || !e->blocksRaycasts) continue;
            if (!e->clip.Contains(p)) continue;
            // The clip is tested in canvas space, but the rectangle in the element's own space:
            // taking the point back through the inverse transform keeps the test right for a
            // rotated or scaled element.
            if (e->local.Contains(e->toCanvas.Inverse()(p))) return {Ref<Object>(e->rect->object()), &canvas};
        }
    }
    return {};
}

Ref<Object> EventSystem::ElementAt(glm::vec2 screen) {
    CanvasSystem::Get().UpdateLayout();
    return Raycast(screen).object;
}

Ref<Object> EventSystem::PressTargetAt(glm::vec2 screen) {
    Object* hit = ElementAt(screen).Get();
    Object* target = FindUp<PointerPressHandler>(hit);
    // The same preference as in Dispatch: a press handler anywhere up the chain wins over a click
    // handler, even one nearer to the hit.
    if (!target) target = FindUp<PointerClickHandler>(hit);
    return Ref<Object>(target);
}

// Raycasts at most once a frame. Process fills the same cache when it dispatches, so later calls
// in that frame cost nothing; `overFrame` starts at the largest value so that the first call does
// not match.
bool EventSystem::IsPointerOverElement() {
    if (overFrame != Time::FrameCount()) {
        overFrame = Time::FrameCount();
        overElement = static_cast<bool>(ElementAt(Input::MousePosition()));
    }
    return overElement;
}

void EventSystem::SetFocusedField(InputField* field) { focused = Ref<Component>(field); }

InputField* EventSystem::FocusedField() const { return dynamic_cast<InputField*>(focused.Get()); }

void EventSystem::Process() {
    // A field that let go of the keyboard last frame (Enter, a press elsewhere) kept it to the frame's end.
    InputField* field = FocusedField();
    Input::SetKeyboardCaptured(field && field->IsFocused());

    glm::vec2 position = Input::MousePosition();
    bool touch = Input::TouchSupported();
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);
    float scroll = Input::MouseScroll();
    bool moved = position != lastPosition;

    PointerEvent e;
    e.position = position;
    // The last position starts at -1, so the first frame reports no movement: a pointer first seen
    // at (300, 200) gives a delta of 0, not (301, 201).
    e.delta = lastPosition.x < 0 ? glm::vec2(0) : position - lastPosition;
    e.pressPosition = pressPosition;
    e.scroll = scroll;
    lastPosition = position;

    // A finger that is not on the screen points at nothing.
    bool present = !touch || held || down || up;
    // A still pointer is dispatched too while it presses or hovers, because the element may move
    // away or be disabled beneath it and then needs its exit call.
    if (down || up || scroll != 0 || moved || pressing || hovered) {
        // Rectangles are brought up to date only for a pointer that has something to hit.
        if (present) CanvasSystem::Get().UpdateLayout();
        Hit hit = present ? Raycast(position) : Hit{};
        e.hit = hit.object;
        overFrame = Time::FrameCount();
        overElement = static_cast<bool>(hit.object);
        Dispatch(e);
    }

    // The field is looked up again because a handler in Dispatch may have given or taken focus; a
    // field focused by this press gets the keyboard in the same frame.
    if (InputField* f = FocusedField(); f && f->IsFocused()) {
        Input::SetKeyboardCaptured(true);
        f->ProcessKeys();
    }
}

void EventSystem::Dispatch(PointerEvent& e) {
    bool touch = Input::TouchSupported();
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    Object* hit = e.hit.Get();

    // Hover: a mouse hovers whatever it is over; a finger only while it is down.
    Ref<Object> hover(touch && !pressing && !down ? nullptr : FindUp<PointerHoverHandler>(hit));
    if (hover != hovered) {
        Ref<Object> old = hovered;
        // Stored before the calls, so the new state already stands when handlers run; the old
        // object hears its exit before the new one its enter.
        hovered = hover;
        Send<PointerHoverHandler>(old, [&](PointerHoverHandler& h) { h.OnPointerExit(e); });
        Send<PointerHoverHandler>(hover, [&](PointerHoverHandler& h) { h.OnPointerEnter(e); });
    }

    if (down) {
        pressing = true;
        dragging = false;
        eligibleForClick = true;
        pressPosition = e.position;
        e.pressPosition = e.position;
        // A press anywhere but on the focused field ends its editing.
        if (InputField* f = FocusedField(); f && f->IsFocused() && !(hit && hit->IsChildOf(f->object())))
            f->DeactivateInputField();
        Object* click = FindUp<PointerClickHandler>(hit);
        Object* press = FindUp<PointerPressHandler>(hit);
        // With no press handler the click object stands in. OnPointerDown then reaches nobody, but
        // the drag code below can still see that the press belongs to another object and cancel
        // its click.
        pressed = Ref<Object>(press ? press : click);
        clickTarget = Ref<Object>(click);
        dragTarget = Ref<Object>(FindUp<DragHandler>(hit));
        Send<PointerPressHandler>(pressed, [&](PointerPressHandler& h) { h.OnPointerDown(e); });
        Send<DragHandler>(dragTarget, [&](DragHandler& h) { h.OnInitializePotentialDrag(e); });
    }

    // Frames with a press or release are left out, so a quick tap with both in one frame goes
    // straight from down to up and click, with no drag between.
    if (pressing && !down && !up && dragTarget) {
        // Distance is measured from the press, not from the last frame. With the default threshold
        // of 10, a press at (100, 100) becomes a drag at (106, 108), whose offset (6, 8) has
        // length 10.
        if (!dragging && glm::length(e.position - pressPosition) >= dragThreshold) {
            dragging = true;
            e.dragging = true;
            Send<DragHandler>(dragTarget, [&](DragHandler& h) { h.OnBeginDrag(e); });
            // A drag taken by something else (the list around a button) ends the button's press.
            if (pressed && pressed != dragTarget) {
                Send<PointerPressHandler>(pressed, [&](PointerPressHandler& h) { h.OnPointerUp(e); });
                pressed = nullptr;
                eligibleForClick = false;
            }
        }
        e.dragging = dragging;
        if (dragging && e.delta != glm::vec2(0))
            Send<DragHandler>(dragTarget, [&](DragHandler& h) { h.OnDrag(e); });
    }

    if (up && pressing) {
        e.dragging = dragging;
        Send<PointerPressHandler>(pressed, [&](PointerPressHandler& h) { h.OnPointerUp(e); });
        // A click needs the release to climb to the same click object as the press did; letting go
        // elsewhere gives only OnPointerUp. The order is up, click, then end of drag.
        if (eligibleForClick && clickTarget && FindUp<PointerClickHandler>(hit) == clickTarget.Get())
            Send<PointerClickHandler>(clickTarget, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
        if (dragging) Send<DragHandler>(dragTarget, [&](DragHandler& h) { h.OnEndDrag(e); });
        pressing = dragging = eligibleForClick = false;
        pressed = clickTarget = dragTarget = nullptr;
        // A lifted finger hovers nothing, so the exit is sent now rather than on a later frame.
        if (touch && hovered) {
            Ref<Object> old = hovered;
            hovered = nullptr;
            Send<PointerHoverHandler>(old, [&](PointerHoverHandler& h) { h.OnPointerExit(e); });
        }
    }

    if (e.scroll != 0)
        Send<ScrollHandler>(Ref<Object>(FindUp<ScrollHandler>(hit)),
                            [&](ScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace Engine

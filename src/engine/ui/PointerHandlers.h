#pragma once
// What a component implements to hear the pointer. Each kind of event goes to the first object, from the
// top element under the pointer upwards, with an enabled component that implements its interface; there
// every such component hears it. So a button inside a scroll list takes presses and clicks, and a drag
// that starts on it scrolls the list.
//
//     class Sticker : public Component, public PointerClickHandler {
//         void OnPointerClick(const PointerEvent& e) override { Peel(e.position); }
//     };

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace Engine {

class Object;

struct PointerEvent {
    glm::vec2 position{0};       // screen pixels from the lower left
    glm::vec2 delta{0};          // since the last frame
    glm::vec2 pressPosition{0};  // where the press began
    float scroll = 0;            // wheel notches, positive away from the player
    Ref<Object> hit;             // the top element under the pointer, if any
    bool dragging = false;
};

class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press that went down here ended, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// A press went down and came up on this object.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A press went down that may become a drag (stop any coasting).
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    /// The pointer moved far enough from the press.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

}  // namespace Engine

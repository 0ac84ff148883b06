#pragma once
// The runtime's pointer service for interfaces. At the start of each frame it turns the pointer state of
// Input into presses, releases, clicks, hovers, drags and scrolls on the top element under the pointer:
// canvases by sorting order, then siblings from the last (drawn last, so on top), skipping graphics that
// do not catch the pointer or sit in a group that lets it through. Input itself is not touched: raw
// pointer state sees every press, whatever lies on top. A focused text field gets the keyboard here.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Canvas;
class Component;
class InputField;
class Object;

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The current runtime's, made on first use.
    static EventSystem& Get();

    /// The pointer is over an element that catches it (the game's "is this press for the interface").
    bool IsPointerOverElement();
    /// The top element that catches the pointer at a screen point; empty when there is none.
    Ref<Object> ElementAt(glm::vec2 screen);
    /// The object that a press at this screen point would go to (its press or click handler); empty
    /// when nothing there takes presses.
    Ref<Object> PressTargetAt(glm::vec2 screen);

    /// Screen pixels the pointer must move from its press before a drag begins.
    float dragThreshold = 10;

    /// The text field that has the keyboard (set by the field when it gains and loses focus).
    void SetFocusedField(InputField* field);
    InputField* FocusedField() const;

    /// The frame's pointer work; runs in the Input stage.
    void Process();

private:
    struct Hit {
        Ref<Object> object;
        Canvas* canvas = nullptr;
    };
    Hit Raycast(glm::vec2 screen);
    void Dispatch(PointerEvent& e);

    int hook = 0;
    glm::vec2 lastPosition{-1};
    std::uint64_t overFrame = ~0ull;
    bool overElement = false;

    Ref<Object> hovered;      // the hover handler's object
    Ref<Object> pressed;      // the press handler's object, while a press is held
    Ref<Object> clickTarget;  // the click handler's object that the press went down on
    Ref<Object> dragTarget;   // the drag handler's object that the press went down on
    glm::vec2 pressPosition{0};
    bool pressing = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<Component> focused;  // an InputField
};

}  // namespace Engine

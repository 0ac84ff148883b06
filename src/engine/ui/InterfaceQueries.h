#pragma once
// What a tool that plays the game through its interface needs to know: where an element is on screen,
// whether it can be seen, what is under a point, and which texts are showing.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Object;
class Text;

namespace Interface {

/// Why the element cannot be seen, or empty when it can: it is inactive, on no canvas, faded out by its
/// groups (or its own colour), outside the screen, or clipped away by the masks above it.
std::string_view HiddenReason(const Object& element);
inline bool IsVisible(const Object& element) { return HiddenReason(element).empty(); }

/// The element's rectangle in screen pixels from the lower left.
RectArea ScreenRect(const Object& element);
/// The part of it that shows: inside the screen and the masks above it (empty when none does).
RectArea VisibleScreenRect(const Object& element);

/// The top element that catches the pointer at a screen point.
Ref<Object> ElementAt(glm::vec2 screen);

/// Where to press to press the element (the middle of what shows of it), and whether the press would get
/// there; `problem` says what is wrong when it would not.
bool PressPoint(const Object& element, glm::vec2& point, std::string& problem);

struct ShownText {
    Ref<Text> text;
    std::string string;
    RectArea screenRect;
};
/// Every visible, non-empty text on the screen canvases, back to front.
std::vector<ShownText> VisibleTexts();

}  // namespace Interface
}  // namespace Engine

#pragma once
// A button: clicks when a press that went down on it comes up on it, while it is interactable.
//
//     Button: {targetGraphic: ., pressedColor: "#D8D8D8"}

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace Engine

#pragma once
// One step of a scripted tutorial: what the guide says, whether the thumb hint shows, and what moves the
// tutorial on. The run's tutorial zones, the fast-forward tutorial and the meta layer's tutorials share it.

#include <string>

#include "engine/assets/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Kiro::Tutorial {

struct SequenceElement {
    enum class ConditionType : int {
        SimpleClick = 0,
        OnThumbUp = 1,
        OnThumbDown = 2,
        CustomEvent = 3,
        Timed = 4
    };
    REFLECT_NESTED_ENUM(ConditionType, SimpleClick = 0, OnThumbUp = 1, OnThumbDown = 2, CustomEvent = 3,
                        Timed = 4)

    std::string grannyText;
    bool showThumb = false;
    ConditionType condition = ConditionType::SimpleClick;
    float time = 0;  // real seconds, for Timed
    /// The named event a CustomEvent step waits for ("ChestPress", "KiroButton" ...).
    std::string eventName;
    glm::vec2 thumbPos{0};  // fractions of the reference resolution
    /// What the step is about; for the author, nothing reads it.
    Engine::Ref<Engine::Object> focusObject;
    float speechBubbleHeightPos = 286;  // reference pixels
    float speechBubbleHeight = 361;
    float speechBubbleWidth = 736.6f;

    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(grannyText));
        fields.Optional(FIELD(showThumb));
        fields.Optional(FIELD(condition));
        fields.Optional(FIELD(time));
        fields.Optional(FIELD(eventName));
        fields.Optional(FIELD(thumbPos));
        fields.Optional(FIELD(focusObject));
        fields.Optional(FIELD(speechBubbleHeightPos));
        fields.Optional(FIELD(speechBubbleHeight));
        fields.Optional(FIELD(speechBubbleWidth));
    }
};

}  // namespace Kiro::Tutorial

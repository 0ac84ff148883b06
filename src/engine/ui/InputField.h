#pragma once
// A one-line text field. A click focuses it; while focused it takes the typed text and the keyboard
// (game code reading keys sees none), Backspace and Delete remove, the arrows, Home and End move the caret,
// Enter ends the edit and Escape ends it restoring the text it had. A press elsewhere ends it too.
//
//     InputField: {textComponent: Text, placeholder: Placeholder, characterLimit: 16, contentType: Email}

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/render/Color.h"
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class Text;

enum class InputContentType {
    Standard,  // any printable text
    Email,     // the characters of an address, one @
    Password   // shown as one * a character
};
REFLECT_ENUM(InputContentType, Standard, Email, Password)

class InputField : public Selectable, public PointerClickHandler {
public:
    std::string text;
    /// Shows the text (masked, for a password).
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Characters at most; 0 for no limit.
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    Color caretColor = Color::Hex(0x1B2A49);
    /// Caret blinks a second (real time).
    float caretBlinkRate = 1.2f;
    Event<const std::string&> onValueChanged;
    /// The edit ended (Enter, Escape, a press elsewhere), with the text it ended with.
    Event<const std::string&> onEndEdit;

    void Describe(Fields& fields) override;

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    /// Sets the text through the content type's filter and the limit.
    void SetText(std::string_view value, bool notify = true);
    /// In characters from the start.
    /// What the text component shows.
    std::string DisplayedText() const;

    void OnPointerClick(const PointerEvent& e) override;
    /// This frame's typing and keys; the event system calls it while the field is focused.
    void ProcessKeys();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// The characters of `typed` that may go in, at most `room` of them.
    std::string Accept(std::string_view typed, int room) const;
    int Length() const;
    void Show();
    void Changed(bool notify);

    bool focused = false;
    int caret = 0;
    std::string original;
    float blink = 0;
    std::string shown;  // the text as last shown, to notice a direct write
};

}  // namespace Engine

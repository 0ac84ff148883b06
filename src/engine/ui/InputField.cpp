/*
 * Edits one line of UTF-8 text and mirrors it into a text component and a placeholder. The caret
 * counts characters, while the string is cut and extended at byte offsets, so each edit converts
 * one to the other. Activation ends any other field's edit, registers this one with the event
 * system and captures the keyboard; ProcessKeys then applies a frame's input until the edit is
 * ended. Show pushes out the current state and remembers the text, which lets OnUpdate notice
 * writes made straight to the public field.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Engine {

REGISTER_COMPONENT(InputField, "Engine.InputField");

namespace {

// Reads the length from the high bits of the first byte: 0xC3 >> 5 is 0x6, so two bytes. A
// continuation byte such as 0xA9 matches no case and gives 0.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;  // not the start of a character
}

/// The byte offset of character `index`.
std::size_t ByteOf(const std::string& s, int index) {
    std::size_t at = 0;
    // A stray byte counts as one character, so the walk always advances. In "aé", index 2 steps 1
    // + 2 bytes and gives offset 3.
    for (int i = 0; i < index && at < s.size(); ++i)
        at += std::max<std::size_t>(1, CharLength(static_cast<unsigned char>(s[at])));
    // A character cut short at the end would step past the string.
    return std::min(at, s.size());
}

// Must step exactly as ByteOf does, or the caret limit and the byte offsets would disagree.
int CountChars(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++n)
        i += std::max<std::size_t>(1, CharLength(static_cast<unsigned char>(s[i])));
    return n;
}

bool EmailChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also finds the terminating null, so a zero character has to be ruled out first.
    return c != 0 && std::strchr("!#$%&'*+-/=?^_`{|}~.@", c) != nullptr;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional(FIELD(text));
    fields.Optional(FIELD(textComponent));
    fields.Optional(FIELD(placeholder));
    fields.Optional(FIELD(characterLimit));
    fields.Optional(FIELD(contentType));
    fields.Optional(FIELD(caretColor));
    fields.Optional(FIELD(caretBlinkRate));
    fields.Computed("IsFocused", [this] { return focused; });
}

int InputField::Length() const { return CountChars(text); }

std::string InputField::Accept(std::string_view typed, int room) const {
    std::string out;
    // Starts from the text already in the field, so a second @ is refused even when it is typed in
    // a later frame.
    bool hasAt = text.find('@') != std::string::npos;
    for (std::size_t i = 0; i < typed.size() && room > 0;) {
        std::size_t n = CharLength(static_cast<unsigned char>(typed[i]));
        if (n == 0 || i + n > typed.size()) {  // broken UTF-8: skip the byte
            ++i;
            continue;
        }
        std::string_view c = typed.substr(i, n);
        i += n;
        if (n == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F))
            continue;  // control characters
        if (contentType == InputContentType::Email) {
            if (n != 1 || !EmailChar(c[0])) continue;
            if (c[0] == '@') {
                if (hasAt) continue;
                hasAt = true;
            }
        }
        out += c;
        --room;
    }
    return out;
}

std::string InputField::DisplayedText() const {
    if (contentType != InputContentType::Password) return text;
    // One star a character rather than a byte, so the caret index fits the masked text unchanged.
    return std::string(static_cast<std::size_t>(Length()), '*');
}

void InputField::SetText(std::string_view value, bool notify) {
    std::string old = std::move(text);
    // Accept looks for an @ in the present text, so the old value must be gone first: otherwise
    // replacing "a@b" with "c@d" would give "cd".
    text.clear();
    text = Accept(value, characterLimit > 0 ? characterLimit : 1 << 30);
    caret = std::min(caret, Length());
    if (text != old) Changed(notify);
}

void InputField::Changed(bool notify) {
    Show();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::ActivateInputField() {
    if (focused || !IsActiveAndEnabled()) return;
    // The other field's onEndEdit runs here, before this field is marked focused.
    if (InputField* other = EventSystem::Get().FocusedField(); other && other != this)
        other->DeactivateInputField();
    focused = true;
    original = text;
    caret = Length();
    blink = 0;
    EventSystem::Get().SetFocusedField(this);
    Input::SetKeyboardCaptured(true);
    Show();
}

// Ends the edit keeping the current text. A repeated call returns at once, so onEndEdit is raised
// once an edit.
void InputField::DeactivateInputField() {
    if (!focused) return;
    // The keyboard stays captured to the end of the frame (the event system lets go of it next frame), so
    // that the key that ended the edit does not reach the game as well.
    focused = false;
    Show();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::ProcessKeys() {
    if (!focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    bool changed = false;
    const std::string& typed = Input::TextTyped();
    if (!typed.empty()) {
        // Room can be zero or negative when the text is already at or over the limit; Accept then
        // lets nothing in.
        int room = characterLimit > 0 ? characterLimit - Length() : 1 << 30;
        std::string in = Accept(typed, room);
        if (!in.empty()) {
            text.insert(ByteOf(text, caret), in);
            caret += CountChars(in);
            changed = true;
        }
    }
    if (Input::CapturedKeyDown(Key::Backspace) && caret > 0) {
        // Erases the whole character before the caret: in "aé" with the caret at 2, bytes 1 up to
        // 3 go.
        std::size_t from = ByteOf(text, caret - 1), to = ByteOf(text, caret);
        text.erase(from, to - from);
        --caret;
        changed = true;
    }
    if (Input::CapturedKeyDown(Key::Delete) && caret < Length()) {
        std::size_t from = ByteOf(text, caret), to = ByteOf(text, caret + 1);
        text.erase(from, to - from);
        changed = true;
    }
    if (Input::CapturedKeyDown(Key::Left)) caret = std::max(0, caret - 1);
    if (Input::CapturedKeyDown(Key::Right)) caret = std::min(Length(), caret + 1);
    if (Input::CapturedKeyDown(Key::Home)) caret = 0;
    if (Input::CapturedKeyDown(Key::End)) caret = Length();
    blink = 0;
    if (changed) Changed(true);
    Show();
    // Comes after the typing, so listeners may hear of this frame's change and then of the
    // restored text. Escape wins when Enter is down too.
    if (Input::CapturedKeyDown(Key::Escape)) {
        if (text != original) {
            text = original;
            caret = std::min(caret, Length());
            Changed(true);
        }
        DeactivateInputField();
    } else if (Input::CapturedKeyDown(Key::Enter)) {
        DeactivateInputField();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    text = Accept(text, characterLimit > 0 ? characterLimit : 1 << 30);
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    // Has to follow the deactivation, whose Show would set the caret again.
    if (Text* t = textComponent.Get()) t->SetCaret(-1, false, caretColor);
    Selectable::OnDisable();
}

void InputField::OnUpdate() {
    Selectable::OnUpdate();
    // Such a write bypasses the filter and the limit and raises no onValueChanged; only the caret
    // and the display catch up.
    if (text != shown) {  // written directly
        caret = std::min(caret, Length());
        Show();
    }
    if (!focused) return;
    blink += Time::UnscaledDelta();
    Show();
}

void InputField::Show() {
    // Keeps the real text, not the masked one, because OnUpdate compares it with `text`.
    shown = text;
    if (Text* t = textComponent.Get()) {
        t->SetText(DisplayedText());
        bool on = focused && (caretBlinkRate <= 0 || std::fmod(blink * caretBlinkRate, 1.0f) < 0.5f);
        t->SetCaret(caret, on, caretColor);
    }
    if (Graphic* p = placeholder.Get()) p->tint.a = text.empty() ? 1.0f : 0.0f;
}

}  // namespace Engine

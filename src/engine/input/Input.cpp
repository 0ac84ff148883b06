/*
 * Turns key, pointer, scroll and text events into one steady picture of input per frame.
 * InputFeed's methods write the pending half of one shared State; Apply moves it into the frame
 * half, which the functions in Input read. What is fed therefore stays unseen until the next
 * Apply: feed first, then Apply once, then read. There is no lock, so feeding and reading belong
 * on one thread.
 */
#include "engine/input/Input.h"

#include <array>
#include <bitset>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

struct PointerEvent {
    enum Kind { Move, Down, Up } kind;
    int button;
    glm::vec2 position;
};

// Names with "pending" hold what came in since the last Apply, the others the current frame.
// pendingHeld, pendingButtons and pendingMouse are not cleared by Apply: they follow the device
// from frame to frame.
struct State {
    std::bitset<KeyCount> held, down, up;
    std::bitset<KeyCount> pendingDown, pendingUp, pendingHeld;
    bool buttons[3] = {}, buttonsDown[3] = {}, buttonsUp[3] = {};
    bool pendingButtons[3] = {}, pendingButtonsDown[3] = {}, pendingButtonsUp[3] = {};
    glm::vec2 mouse{0}, pendingMouse{0}, lastMouse{0};
    float scroll = 0, pendingScroll = 0;
    std::string text, pendingText;
    bool touchScreen = false;
    // Hides keys from GetKey, GetKeyDown and GetKeyUp, while feeding and Apply go on. A key still
    // held when capture ends therefore reads as held at once.
    bool keyboardCaptured = false;
    TouchPhase touchPhase = TouchPhase::Ended;
};

State& S() {
    static State s;
    return s;
}

// Indexed by the value of Key, so the order must match the enum: a swapped pair would compile and
// give wrong names. Digits are called "0" to "9", not "Num0" to "Num9".
constexpr std::array<std::string_view, KeyCount> Names = {"None",
                                                          "A",
                                                          "B",
                                                          "C",
                                                          "D",
                                                          "E",
                                                          "F",
                                                          "G",
                                                          "H",
                                                          "I",
                                                          "J",
                                                          "K",
                                                          "L",
                                                          "M",
                                                          "N",
                                                          "O",
                                                          "P",
                                                          "Q",
                                                          "R",
                                                          "S",
                                                          "T",
                                                          "U",
                                                          "V",
                                                          "W",
                                                          "X",
                                                          "Y",
                                                          "Z",
                                                          "0",
                                                          "1",
                                                          "2",
                                                          "3",
                                                          "4",
                                                          "5",
                                                          "6",
                                                          "7",
                                                          "8",
                                                          "9",
                                                          "Space",
                                                          "Enter",
                                                          "Escape",
                                                          "Backspace",
                                                          "Tab",
                                                          "Delete",
                                                          "Left",
                                                          "Right",
                                                          "Up",
                                                          "Down",
                                                          "Home",
                                                          "End",
                                                          "LeftShift",
                                                          "RightShift",
                                                          "LeftControl",
                                                          "RightControl",
                                                          "LeftAlt",
                                                          "RightAlt",
                                                          "F1",
                                                          "F2",
                                                          "F3",
                                                          "F4",
                                                          "F5",
                                                          "F6",
                                                          "F7",
                                                          "F8",
                                                          "F9",
                                                          "F10",
                                                          "F11",
                                                          "F12",
                                                          "BackQuote"};

std::size_t I(Key k) { return static_cast<std::size_t>(k); }
bool ValidButton(int b) { return b >= 0 && b < 3; }

}  // namespace

// Ignores letter case, so "space" and "SPACE" both give Key::Space. The search can start at 1
// because "None" and an unknown name have the same answer.
Key KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < Names.size(); ++i) {
        std::string_view n = Names[i];
        if (n.size() != name.size()) continue;
        bool same = true;
        for (std::size_t j = 0; j < n.size() && same; ++j)
            same = std::tolower(static_cast<unsigned char>(n[j])) ==
                   std::tolower(static_cast<unsigned char>(name[j]));
        if (same) return static_cast<Key>(i);
    }
    return Key::None;
}

std::string_view KeyName(Key key) { return I(key) < Names.size() ? Names[I(key)] : "None"; }

namespace Input {
// The key indexes the bitset unchecked, so it must be below Key::Count.
bool GetKey(Key key) { return !S().keyboardCaptured && S().held[I(key)]; }
bool GetKeyDown(Key key) { return !S().keyboardCaptured && S().down[I(key)]; }
bool GetKeyUp(Key key) { return !S().keyboardCaptured && S().up[I(key)]; }
void SetKeyboardCaptured(bool captured) { S().keyboardCaptured = captured; }
bool KeyboardCaptured() { return S().keyboardCaptured; }
bool CapturedKey(Key key) { return S().held[I(key)]; }
bool CapturedKeyDown(Key key) { return S().down[I(key)]; }
bool GetMouseButton(int b) { return ValidButton(b) && S().buttons[b]; }
bool GetMouseButtonDown(int b) { return ValidButton(b) && S().buttonsDown[b]; }
bool GetMouseButtonUp(int b) { return ValidButton(b) && S().buttonsUp[b]; }
glm::vec2 MousePosition() { return S().mouse; }
float MouseScroll() { return S().scroll; }
bool TouchSupported() { return S().touchScreen; }
// The finger still counts in the frame it lifts, when buttons[0] is already false but buttonsUp[0]
// is true. Without that, game code would never see the Ended phase.
int TouchCount() {
    auto& s = S();
    if (!s.touchScreen) return 0;
    return (s.buttons[0] || s.buttonsUp[0]) ? 1 : 0;
}
// When there is no such touch the result is a default Touch, whose phase is Began, so check
// TouchCount first.
Touch GetTouch(int index) {
    auto& s = S();
    Touch t;
    if (index != 0 || TouchCount() == 0) return t;
    t.position = s.mouse;
    t.deltaPosition = s.mouse - s.lastMouse;
    t.phase = s.touchPhase;
    return t;
}
// The reference is to the shared state, and the next Apply replaces the text; copy it to keep it
// longer.
const std::string& TextTyped() { return S().text; }
}  // namespace Input

InputFeed& InputFeed::Get() {
    static InputFeed feed;
    return feed;
}

void InputFeed::KeyDown(Key key) {
    auto& s = S();
    // A key that repeats while held adds no new press.
    if (!s.pendingHeld[I(key)]) s.pendingDown[I(key)] = true;
    s.pendingHeld[I(key)] = true;
}

void InputFeed::KeyUp(Key key) {
    auto& s = S();
    // A release with no press before it is ignored, so the real key-up that follows ReleaseAll is
    // not reported a second time.
    if (s.pendingHeld[I(key)]) s.pendingUp[I(key)] = true;
    s.pendingHeld[I(key)] = false;
}

void InputFeed::PointerMove(glm::vec2 p) { S().pendingMouse = p; }

void InputFeed::PointerDown(int b, glm::vec2 p) {
    auto& s = S();
    s.pendingMouse = p;
    if (!ValidButton(b)) return;
    if (!s.pendingButtons[b]) s.pendingButtonsDown[b] = true;
    s.pendingButtons[b] = true;
}

void InputFeed::PointerUp(int b, glm::vec2 p) {
    auto& s = S();
    s.pendingMouse = p;
    if (!ValidButton(b)) return;
    if (s.pendingButtons[b]) s.pendingButtonsUp[b] = true;
    s.pendingButtons[b] = false;
}

// Steps add up: 1 and then 2 between two frames read as 3.
void InputFeed::Scroll(float amount) { S().pendingScroll += amount; }
void InputFeed::Text(std::string_view utf8) { S().pendingText += utf8; }
void InputFeed::SetTouchScreen(bool touch) { S().touchScreen = touch; }

void InputFeed::Apply() {
    auto& s = S();
    // A key pressed and released between two frames still shows as down in this one, then up in the next.
    s.down = s.pendingDown;
    s.up = s.pendingUp & ~s.pendingDown;
    s.held = s.pendingHeld | s.pendingDown;
    // Traced for a quick tap: pendingDown and pendingUp are set, pendingHeld is not. This frame
    // gets down and held, and releasedNow puts the release back into pendingUp, so the next frame
    // gets up and no longer held.
    std::bitset<KeyCount> releasedNow = s.pendingDown & ~s.pendingHeld;
    s.pendingDown.reset();
    s.pendingUp = releasedNow;
    for (int b = 0; b < 3; ++b) {
        bool pressed = s.pendingButtonsDown[b];
        bool released = s.pendingButtonsUp[b];
        s.buttonsDown[b] = pressed;
        s.buttonsUp[b] = released && !pressed;
        s.buttons[b] = s.pendingButtons[b] || pressed;
        s.pendingButtonsDown[b] = false;
        // The buttons' version of releasedNow: the release is carried over only if the button was
        // pressed and released and is not held again.
        s.pendingButtonsUp[b] = pressed && released && !s.pendingButtons[b];
    }
    // Must run before mouse is overwritten, since GetTouch and the phase below compare the two.
    // Moves from (0, 0) to (3, 0) and (5, 0) between two frames give one delta of (5, 0).
    s.lastMouse = s.mouse;
    s.mouse = s.pendingMouse;
    s.scroll = std::exchange(s.pendingScroll, 0.0f);
    s.text = std::exchange(s.pendingText, std::string());
    // Press and release are tested before movement, so a finger that lands while moving is Began,
    // not Moved. With no finger down the old phase stays, but TouchCount is 0 then and GetTouch
    // does not show it.
    if (s.buttonsDown[0])
        s.touchPhase = TouchPhase::Began;
    else if (s.buttonsUp[0])
        s.touchPhase = TouchPhase::Ended;
    else if (s.buttons[0])
        s.touchPhase = s.mouse != s.lastMouse ? TouchPhase::Moved : TouchPhase::Stationary;
}

// Goes through KeyUp and PointerUp instead of clearing the bits, so the next Apply reports each
// release and game code can finish what it began. Text and scroll already fed are kept.
void InputFeed::ReleaseAll() {
    auto& s = S();
    for (std::size_t i = 0; i < KeyCount; ++i)
        if (s.pendingHeld[i]) KeyUp(static_cast<Key>(i));
    for (int b = 0; b < 3; ++b)
        if (s.pendingButtons[b]) PointerUp(b, s.pendingMouse);
}

// Drops everything at once with no releases reported, and ends keyboard capture too. The touch
// setting is carried across, as it describes the device and not its input.
void InputFeed::Reset() {
    bool touch = S().touchScreen;
    S() = State{};
    S().touchScreen = touch;
}

}  // namespace Engine

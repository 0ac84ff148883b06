#pragma once
// Input as game code reads it: keys, the mouse, touches and typed text, as of this frame. The window
// (or the scripted player) feeds it through InputFeed before each frame. Positions are in pixels from
// the lower left of the screen.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

enum class Key : std::uint16_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    BackQuote,
    Count
};

/// "H", "Space", "F5" ... and back; Key::None for an unknown name.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {
bool GetKey(Key key);
bool GetKeyDown(Key key);  // went down this frame
bool GetKeyUp(Key key);
/// Button 0 is the left (or the finger, on a touch screen).
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
glm::vec2 MousePosition();
float MouseScroll();
int TouchCount();
Touch GetTouch(int index);
/// A touch screen: the pointer is a finger.
bool TouchSupported();
/// Text typed this frame (UTF-8).
const std::string& TextTyped();
/// A focused text field holds the keyboard: while it is captured, GetKey, GetKeyDown and GetKeyUp
/// answer false, and only the field reads keys, through the Captured ones below.
void SetKeyboardCaptured(bool captured);
bool KeyboardCaptured();
bool CapturedKey(Key key);
bool CapturedKeyDown(Key key);
}  // namespace Input

/// The feeding side, for the window and the scripted player. Events between two frames are collected,
/// then Apply makes them this frame's state.
class InputFeed {
public:
    static InputFeed& Get();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void PointerMove(glm::vec2 position);
    void PointerDown(int button, glm::vec2 position);
    void PointerUp(int button, glm::vec2 position);
    void Scroll(float amount);
    void Text(std::string_view utf8);
    void SetTouchScreen(bool touch);
    /// Makes what was fed since the last call this frame's input (the engine calls it at frame start).
    void Apply();
    /// Lets go of everything (focus lost).
    void ReleaseAll();
    void Reset();
};

}  // namespace Engine

#pragma once
// A runtime with a screen canvas, elements made in a line each, and the pointer driven through Input as
// the window would drive it.

#include <string>

#include "engine/Fixture.h"
#include "engine/assets/Assets.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/text/FontData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace EngineTest {

class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        Engine::InputFeed::Get().Reset();
        Engine::InputFeed::Get().SetTouchScreen(false);
        Engine::Screen::SetSize(1920, 1080);
    }
    ~UiFixture() override {
        Engine::Screen::Reset();
        Engine::InputFeed::Get().Reset();
        Engine::InputFeed::Get().SetTouchScreen(false);
    }

    /// A screen canvas at the top of the scene.
    Engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, float match = 0.5f) {
        auto o = Engine::Object::Create(name);
        o->AddComponent<Engine::RectTransform>();
        auto& c = o->AddComponent<Engine::Canvas>();
        c.sortingOrder = sortingOrder;
        c.matchWidthOrHeight = match;
        return c;
    }

    /// An element under `parent`, anchored and placed as given (pivot in the middle unless told).
    Engine::Object& Element(const std::string& name, Engine::Object& parent, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size,
                            glm::vec2 pivot = glm::vec2(0.5f)) {
        auto o = Engine::Object::Create(name, parent);
        auto& rt = o->AddComponent<Engine::RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        rt.SetPivot(pivot);
        Engine::CanvasSystem::Get().UpdateLayout();
        return *o;
    }
    /// A fixed-size element centred on `center` of a parent, given from the parent's lower left.
    Engine::Object& Box(const std::string& name, Engine::Object& parent, glm::vec2 center, glm::vec2 size) {
        return Element(name, parent, {0, 0}, {0, 0}, center, size);
    }
    static Engine::RectTransform& Rt(Engine::Object& o) { return *Engine::RectTransform::Of(o); }
    /// A text element's font (Dosis ExtraBold).
    static Engine::Ref<Engine::FontData> Font() {
        return &Engine::Assets::Get().Data<Engine::FontData>("ui/font");
    }

    // The pointer, in screen pixels. Each call runs one frame.
    void Move(glm::vec2 at) {
        Engine::InputFeed::Get().PointerMove(at);
        Frames(1);
    }
    void Press(glm::vec2 at) {
        Engine::InputFeed::Get().PointerDown(0, at);
        Frames(1);
    }
    void Release(glm::vec2 at) {
        Engine::InputFeed::Get().PointerUp(0, at);
        Frames(1);
    }
    void Click(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    /// A drag from one point to another in `steps` frames, then let go.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Press(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
        Release(to);
    }
    /// The element's rectangle on screen.
    static Engine::RectArea ScreenRect(Engine::Object& o) { return Rt(o).ScreenRect(); }
};

}  // namespace EngineTest

#pragma once
// Two one-line helpers of the interface: a label that repeats another's text every frame, and an image
// that switches between two colours from buttons or toggles bound to it.
//
//     CopyText: {textToCopy: ../Shadow}
//     ImageColorSwitcher: {image: ., activeColor: "#FFD84A", inActiveColor: "#8A8A8A"}

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kiro::UI {

class CopyText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> textToCopy;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Text> currentText;
};

class ImageColorSwitcher : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Activate();
    void InActivate();

    Engine::Ref<Engine::Image> image;
    Engine::Color activeColor = Engine::Color::White();
    Engine::Color inActiveColor = Engine::Color::White();
};

}  // namespace Kiro::UI

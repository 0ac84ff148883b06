#pragma once
// One gear tile of the gear screen: the item's icon, marks for worn, owned and locked, and a highlight
// when it is the one picked. A tap picks and previews it.

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Meta::Customization {
class CustomizationScreenController;
}

namespace Kiro::Meta {

class CustomizationData;

class CustomizableObjectController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::Ref<Customization::CustomizationScreenController> screen,
                    Engine::Ref<CustomizationData> item);
    Engine::Ref<CustomizationData> Data() const { return data; }
    Engine::Ref<Customization::CustomizationScreenController> ScreenCtrl() const { return screenCtrl; }

    Engine::Ref<Engine::Image> mainIcon;
    Engine::Ref<Engine::Image> highlightImage;
    /// Worn.
    Engine::Ref<Engine::Image> checkmarkImage;
    /// Owned, not worn.
    Engine::Ref<Engine::Image> checkmarkImageGreyed;
    /// Not owned.
    Engine::Ref<Engine::Image> lockedImage;
    Engine::Ref<Engine::Button> selectBtn;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCheckmarks();
    void Highlight();
    void OnSelected();

    Engine::Ref<CustomizationData> data;
    Engine::Ref<Customization::CustomizationScreenController> screenCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
};

}  // namespace Kiro::Meta

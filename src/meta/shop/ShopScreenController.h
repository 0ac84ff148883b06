#pragma once
// The shop screen of the meta layer: the current special deal, the gem pack and the coin pack, each in
// its own container, rebuilt at every opening; its back button returns to the main screen.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "meta/flow/IMetaScreenController.h"

namespace Engine {
class Button;
}
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}

namespace Kiro::Meta {

class IMetaUI;
class ShopPackContainer;

class ShopScreenController : public Engine::Component, public IMetaScreenController {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(MetaData& metaData) override;
    void Show() override;
    void Hide() override;

    Engine::Event<> BackButtonPressed;
    Engine::Ref<Engine::Button> backBtn;
    /// Holds the special deal.
    Engine::Ref<ShopPackContainer> starterPackCtrl;
    Engine::Ref<ShopPackContainer> gemPackCtrl;
    Engine::Ref<ShopPackContainer> coinPackCtrl;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBackButtonPressed();

    Engine::Ref<MetaData> metaData;
    Engine::Ref<IMetaUI> metaUICtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
};

}  // namespace Kiro::Meta

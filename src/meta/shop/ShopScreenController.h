#pragma once
// The shop screen of the meta layer: its back button returns to the main screen. The special deal and
// the gem and coin packs fill its containers as they come into the game.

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

class ShopScreenController : public Engine::Component, public IMetaScreenController {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::Ref<MetaData> metaData) override;
    void Show() override;
    void Hide() override;

    Engine::Event<> BackButtonPressed;
    Engine::Ref<Engine::Button> backBtn;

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

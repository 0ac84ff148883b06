#pragma once
// One tile of the fridge: an ingredient's icon and amount (stored, or this run's when the tile stands
// alone), a sell button and a debug button that adds ten.

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IDebug;
}

namespace Kiro::Meta {

class FridgeScreenController;
class IngredientData;

class IngredientController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Without a screen the tile shows this run's amount and has no sell button.
    void Initialize(Engine::Ref<FridgeScreenController> screen, Engine::Ref<IngredientData> data);
    void UpdateFromData();
    void SellButtonPressed();
    /// Debug: ten more in store.
    void AddIngredient();
    void ShowDebugButton(bool show);
    IngredientData* Data() const { return data.Get(); }

    Engine::Ref<Engine::Button> debugButton;
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Image> iconImg;
    Engine::Ref<Engine::Button> sellButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Game::IDebug> debugCtrl;
    Engine::Ref<IngredientData> data;
    Engine::Ref<FridgeScreenController> fridgeScreenCtrl;
};

}  // namespace Kiro::Meta

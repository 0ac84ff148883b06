#pragma once
// The sell panel of the fridge: a slider picks the share of the tile's stored amount to sell, the panel
// shows the units and the coins they fetch, and the sell button takes them out and credits the coins.
// It slides up into view and back down out of it.

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Kiro::Meta {

class ICurrencyManager;
class IngredientController;

class SellIngredientsController : public Engine::Component {
public:
    static constexpr float ShownY = 0;
    static constexpr float HiddenY = -200;
    static constexpr float SlideSeconds = 0.35f;

    void Describe(Engine::Fields& fields) override;

    void InitializeAndShow(Engine::Ref<IngredientController> tile);
    void Show();
    void Hide();
    int CurrentAmount() const { return currentAmount; }

    Engine::Ref<Engine::Button> sellBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> sellAmountText;
    Engine::Ref<Engine::Text> getCoinsText;
    Engine::Ref<Engine::Image> ingredientIcon;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnSliderChanged(float value);
    void OnSellPressed();
    void SlideTo(float y);

    Engine::Ref<IngredientController> ingredientCtrl;
    Engine::Ref<ICurrencyManager> currencyCtrl;
    int currentAmount = 0;
};

}  // namespace Kiro::Meta

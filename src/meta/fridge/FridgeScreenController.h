#pragma once
// The fridge screen: a tile for every ingredient with its stored amount, each with a sell button that
// opens the sell panel, and a debug button that adds ten. Shown and hidden through its opacity group.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "meta/flow/IMetaScreenController.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Kiro::Meta {

class MetaData;
class SellIngredientsController;

class FridgeScreenController : public Engine::Component, public IMetaScreenController {
public:
    void Describe(Engine::Fields& fields) override;

    /// Keeps the meta data and rebuilds the tiles.
    void Initialize(MetaData& metaData) override;
    /// Destroys the tiles and makes one per fridge ingredient, in the fridge's order.
    void UpdateAllIngredients();
    void Show() override;
    void Hide() override;
    SellIngredientsController* SellPanelCtrl() const { return sellPanelCtrl.Get(); }

    Engine::TemplateRef ingredientPrefab;
    Engine::Ref<Engine::Object> container;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<SellIngredientsController> sellPanelCtrl;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<MetaData> metaData;
};

}  // namespace Kiro::Meta

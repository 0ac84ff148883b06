#pragma once
// An ingredient slot: an ingredient's icon with the amount a recipe needs.

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kiro::Meta {

class IngredientData;

struct IngredientContainerData {
    Engine::Ref<IngredientData> ingredient;
    int neededAmount = 0;
    /// Kept with the record; nothing draws by it.
    float probability = 0;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(ingredient));
        fields.Optional(FIELD(neededAmount));
        fields.Optional(FIELD(probability));
    }
};

class IngredientContainerController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(const IngredientContainerData& record);
    void UpdateInfo();
    /// Hides the icon and the amount.
    void SetEmpty();
    Engine::Text* AmountText() const { return amountText.Get(); }
    Engine::Image* IconImg() const { return iconImg.Get(); }
    const IngredientContainerData& Data() const { return data; }
    void SetData(const IngredientContainerData& record) { data = record; }

    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Image> iconImg;

private:
    void OnDisable() override;

    IngredientContainerData data;
};

}  // namespace Kiro::Meta

#pragma once
// How full the fridge is: the stored amounts of every ingredient against a capacity of 500.

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kiro::Meta {

class MetaData;

class FridgeMeterController : public Engine::Component {
public:
    static constexpr int Capacity = 500;

    void Describe(Engine::Fields& fields) override;
    void Initialize(MetaData& metaData);

    Engine::Ref<Engine::Text> fridgeAmountText;
    Engine::Ref<Engine::Image> fridgeMeterImg;

private:
    void OnUpdate() override;

    Engine::Ref<MetaData> metaData;
};

}  // namespace Kiro::Meta

#pragma once
// A label with the number of ingredients the run has collected so far.

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}
namespace Kiro::Game {
class ILevelCollector;
}

namespace Kiro::Meta {

class IngredientDisplayText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> mainText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Engine::Ref<Game::ILevelCollector> levelCollector;
};

}  // namespace Kiro::Meta

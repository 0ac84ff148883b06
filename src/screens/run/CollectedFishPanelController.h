#pragma once
// A panel that slides up to announce a caught fish, with its name and worth, and slides away 2 s later.
// Nothing in the game shows it; a template can.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Pickup::Fish {
class FishData;
}

namespace Kiro::UI {

class CollectedFishPanelController : public Engine::Component {
public:
    static constexpr float HiddenY = -140;  // anchored y, reference pixels
    static constexpr float ShownY = 20;

    void Describe(Engine::Fields& fields) override;

    void OnPlayerIngredientAdded(Engine::Ref<Pickup::Fish::FishData> data);
    void HidePanel();

    Engine::Ref<Engine::Text> fishScoreText;
    Engine::Ref<Engine::Text> fishNameText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerFishRemoved(Engine::Ref<Pickup::Fish::FishData> data);
    Engine::Routine Show();

    Engine::Ref<Engine::RectTransform> trans;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::UI

#pragma once
// The popup that says a purchase went through, showing coins, gems or the chest that was bought. It
// announces its opening and closing on the event hub: the shop hands out what was bought once it closes.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SkeletonGraphic;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Meta {
class ShopItemData;
}

namespace Kiro::UI {

class PurchaseSucceededScreenController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows what was bought (a gear item leaves the contents as they are) and opens the screen.
    void Show(Engine::Ref<Meta::ShopItemData> shopItemData);

    Engine::Ref<Engine::Object> coinContainer;
    Engine::Ref<Engine::Object> gemContainer;
    Engine::Ref<Engine::Object> bentoContainer;
    Engine::Ref<Engine::SkeletonGraphic> chestIcon;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::UI

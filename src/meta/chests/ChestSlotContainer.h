#pragma once
// One place in the chest row: rebuilds its slot view from the slot record whenever the record changes.
//
//     ChestSlotContainer: {slotIndex: 0, chestPrefab: meta/chests/chest-slot, container: Holder}

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Kiro::Game {
class IGame;
}

namespace Kiro::Meta {

class ChestScreenController;

class ChestSlotContainer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Destroys the old slot view and builds a new one for record `slotIndex`.
    void Refresh();
    void Initialize(Engine::Ref<ChestScreenController> screen);

    int SlotIndex() const { return slotIndex; }
    Engine::Ref<Engine::Object> Container() const { return container; }

    int slotIndex = 0;
    Engine::TemplateRef chestPrefab;
    Engine::Ref<Engine::Object> container;
    /// The owning row, set by the row.
    Engine::Ref<ChestScreenController> ChestScreenCtrl;

private:
    void OnCreate() override;

    Engine::Ref<Game::IGame> gameCtrl;
};

}  // namespace Kiro::Meta

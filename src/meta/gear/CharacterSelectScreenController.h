#pragma once
// A screen of character tiles: each shows one character as coming soon, locked with its price, unlocked
// or selected, and a locked one can be bought. Nothing opens it: the character in use is chosen on the
// gear screen. It is here, whole, for a designer to wire in.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "meta/flow/IMetaScreenController.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Meta {

class CharacterContainerController;
class CharacterData;

class CharacterSelectScreenController : public Engine::Component, public IMetaScreenController {
public:
    void Describe(Engine::Fields& fields) override;

    /// Keeps the data and sets up every tile.
    void Initialize(MetaData& metaData) override;
    void Show() override;
    void Hide() override;
    void UpdateAll();
    /// Makes this the character in use; every tile shows it.
    void SelectCharacter(Engine::Ref<CharacterData> data);
    Engine::Ref<MetaData> Data() const { return metaData; }

    Engine::Event<> BackButtonPressed;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<CharacterContainerController>> allCharacterContainers;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBackButtonPressed();

    Engine::Ref<MetaData> metaData;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
};

}  // namespace Kiro::Meta

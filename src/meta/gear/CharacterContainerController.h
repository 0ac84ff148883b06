#pragma once
// One character tile of the character select screen; its states (State_CharacterContainer) show it as
// coming soon, locked with a price, unlocked or selected.

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Meta {

class CharacterData;
class CharacterSelectScreenController;

class CharacterContainerController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the character at `characterIndex`, if there is one, and starts the tile's states.
    void Initialize(Engine::Ref<CharacterSelectScreenController> screen);
    /// Decides the tile's look afresh.
    void Refresh();
    void SetCharacterIcon(const Engine::Sprite& sprite);
    void SetCurrencyIconFromResult(const Engine::Sprite& sprite);
    void SetCurrencyIcon(const Engine::Sprite& sprite);
    void SetBgColor(Engine::Color color);
    void ShowCharacterImage(bool show);
    void SetCharacterName(const std::string& name, bool show);
    void SetPrice(int price);

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::Text> CharacterNameText() const { return characterNameText; }

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Text> characterNameText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Image> characterImage;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Image> bgImage;
    /// Index in the meta data's characters.
    int characterIndex = 0;

    Engine::Ref<CharacterData> Data;
    Engine::Ref<CharacterSelectScreenController> ScreenCtrl;

private:
    void OnCreate() override;

    Engine::Ref<Game::IGame> gameCtrl;
};

}  // namespace Kiro::Meta

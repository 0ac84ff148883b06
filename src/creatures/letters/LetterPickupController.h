#pragma once
// A title letter floating in the course. It always shows the word's next missing letter, so every letter
// on the screen shows the same one; taking it reports that letter to the word service. Once the word is
// complete the letters hide and a touch does nothing.

#include "creatures/pickups/PickupController.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace Engine {
class SkeletonAnimation;
class TextRenderer;
}  // namespace Engine
namespace Kiro::Word {
class IWordsCollector;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class LetterPickupController : public PickupController {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
    /// Its idle state moves it.
    void UpdatePosition() override {}

    /// Raised by the touch; the states listen.
    Engine::Event<> PickedUp;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Engine::Ref<Engine::TextRenderer> LetterText() const { return letterText; }
    /// The letter's opacity (text and outline), 0..1.
    void SetTextOpacity(float alpha);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine StartMachine();
    Engine::Routine HideAtEndOfFrame();
    void OnLetterPicked(char letter);
    void RefreshLetter();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Ref<Engine::TextRenderer> letterText;
    Engine::Ref<Word::IWordsCollector> wordCtrl;
};

}  // namespace Kiro::Pickup

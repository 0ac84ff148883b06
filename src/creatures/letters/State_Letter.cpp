/*
 * Drives a letter pickup through its two states. The shared base finds the controller among the
 * parents and listens for PickedUp while a state is active, answering with a change to the taken
 * state. Idle scrolls the whole pickup, while the taken state animates only the text and then
 * releases the pickup.
 */
#include "creatures/letters/State_Letter.h"

#include "core/fsm/FSM_StateManager.h"
#include "creatures/letters/LetterPickupController.h"
#include "creatures/pickups/PickupAnimation.h"
#include "creatures/pickups/PickupData.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(State_Letter_Idle, "Kiro.Pickup.State_Letter_Idle");
REGISTER_COMPONENT(State_Letter_Pickup, "Kiro.Pickup.State_Letter_Pickup");

void State_Letter_Base::OnCreate() {
    Ctrl = Engine::Ref<LetterPickupController>(GetComponentInParent<LetterPickupController>());
    // Without a controller all three references stay null, and the states do nothing on
    // activation.
    if (!Ctrl) return;
    Fsm = Ctrl->Fsm();
    Data = Engine::Ref<PickupData>(Ctrl->PickupDataOrNull());
}

void State_Letter_Base::OnActivate() {
    if (Ctrl) Ctrl->PickedUp.Subscribe(this, &State_Letter_Base::OnPickedUp);
}

void State_Letter_Base::OnDeactivate() {
    if (Ctrl) Ctrl->PickedUp.Unsubscribe(this, &State_Letter_Base::OnPickedUp);
}

void State_Letter_Base::OnPickedUp() {
    if (Fsm) Fsm->ChangeState<State_Letter_Pickup>();
}

// ---- idle

void State_Letter_Idle::Describe(Engine::Fields& fields) { fields.Optional(FIELD(animRef)); }

void State_Letter_Idle::OnActivate() {
    State_Letter_Base::OnActivate();
    if (!Ctrl) return;
    PlayLooping(Ctrl->MainAnim(), animRef);
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(true);
    // The controller's own object is moved, not this state's, so everything under it travels
    // along.
    trans = Engine::Ref<Engine::Object>(&Ctrl->object());
}

void State_Letter_Idle::OnUpdate() {
    if (!trans || !Ctrl) return;
    glm::vec3 p = trans->Position();
    // At a level speed of 10 and a frame of 0.02 s the letter moves 0.2 units left. The
    // controller's UpdatePosition is empty, so the scrolling depends on this step.
    p.x -= Engine::Time::Delta() * Ctrl->LevelSpeed();
    trans->SetPosition(p);
}

// ---- taken

void State_Letter_Pickup::Describe(Engine::Fields& fields) { fields.Optional(FIELD(animRef)); }

void State_Letter_Pickup::OnActivate() {
    State_Letter_Base::OnActivate();
    if (!Ctrl) return;
    // With the collider off, the fading letter cannot be touched a second time.
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(false);
    PlayOnce(Ctrl->MainAnim(), animRef);
    StartRoutine(FadeAndRelease());
}

// Relies on OnActivate having checked Ctrl. A pickup without text still waits the full fade time
// before its release.
Engine::Routine State_Letter_Pickup::FadeAndRelease() {
    auto text = Ctrl->LetterText();
    if (text) {
        // Earlier tweens on the text, and further down on its object, are ended so that they don't
        // fight the new ones over opacity and scale.
        Engine::Tween::Kill(*text);
        Ctrl->SetTextOpacity(1);
        // The tween callback holds its own reference and tests it at each step, as it runs outside
        // this routine.
        auto ctrl = Ctrl;
        Engine::Tween::Value(*text, 1.0f, 0.0f, FadeTime, [ctrl](float a) {
            if (ctrl) ctrl->SetTextOpacity(a);
        });
        Engine::Tween::Kill(text->object());
        text->object().SetLocalScale(glm::vec3(1));
        Engine::Tween::Scale(text->object(), GrowTo, FadeTime);
    }
    co_await Engine::Wait{FadeTime};
    Ctrl->ReleaseSelf();
}

}  // namespace Kiro::Pickup

/*
 * Gives the rider's states their common ground: handles to the body, input, sound and services, a
 * shared physics step, and the reactions to outside events. In the physics step the diving test
 * runs first, then the velocity write, then the landing test, which reads the speed just written.
 * V(), the pause flag and the saved volume live on the body, so they survive a change of state.
 * Init is the entry state: it registers no handlers and hands over at once.
 */
#include "rider/player/State_Kiroer_Base.h"

#include "core/audio/AudioController.h"
#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/game/GameController.h"
#include "core/game/ILevelCollector.h"
#include "core/helpers/RaycastHelper.h"
#include "core/input/TouchController.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Draw.h"
#include "engine/render/particles/ParticleSystem.h"
#include "meta/economy/MetaData.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/State_Kiroer_States.h"
#include "world/mechanics/RailController.h"
#include "world/wave/IWave.h"

namespace Kiro::Player {

REGISTER_COMPONENT(State_Kiroer_Base, "Kiro.Player.State_Kiroer_Base");
REGISTER_COMPONENT(State_Kiroer_Init, "Kiro.Player.State_Kiroer_Init");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float LandingRayLift = 0.1f;  // the landing ray starts this far above the body's origin
constexpr float LandingDistance = 1;    // ground nearer than this below counts as landed on
}  // namespace

void State_Kiroer_Base::OnCreate() {
    Ctrl = GetComponentInParent<KiroerController>();
    if (Ctrl) {
        Fsm = Ctrl->fsm;
        Data = Ctrl->data;
        TouchCtrl = Ctrl->TouchCtrl();
        AudioCtrl = Ctrl->AudioCtrl();
        AudioKiroCtrl = Ctrl->AudioKiroCtrl();
    }
    if (!Fsm) Fsm = GetComponentInParent<ZUB_Core::FSM::FSM_StateManager>();
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    GameCtrl = ServiceLocator::Find<Game::IGame>().As<Game::GameController>();
    LevelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    DebugCtrl = ServiceLocator::Find<Game::IDebug>();
    SfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    MusicCtrl = ServiceLocator::Find<Audio::IMusic>();
}

// RegisterEvents is virtual, so a derived state's extra handlers join here too. A state that
// overrides OnActivate without calling this one has to call RegisterEvents itself, or it hears no
// death, boat or pause.
void State_Kiroer_Base::OnActivate() { RegisterEvents(); }

void State_Kiroer_Base::OnDeactivate() { UnregisterEvents(); }

void State_Kiroer_Base::OnFixedUpdate() {
    UpdateDivingState();
    UpdateVelocity();
    UpdateRunningState();
}

void State_Kiroer_Base::UpdateDivingState() {
    float y = Y();
    // Both tests are strict and the flag remembers the side, so an event goes out once per
    // crossing; resting exactly on the threshold raises neither.
    if (y < Data->divingThreshold && !isDiving) {
        isDiving = true;
        if (EventCtrl) EventCtrl->InvokePlayerEnteredDiving();
    }
    if (y > Data->divingThreshold && isDiving) {
        isDiving = false;
        if (EventCtrl) EventCtrl->InvokePlayerExitedDiving();
    }
}

// Horizontal speed is forced to 0 on each call. When a state changes V() after the base step, the
// new value reaches the body on the next step.
void State_Kiroer_Base::UpdateVelocity() { Rb().SetVelocity({0, V()}); }

void State_Kiroer_Base::UpdateRunningState() {
    const auto& contacts = Ctrl->Contacts();
    if (contacts.empty() || !(H() > 0)) return;
    const auto& contact = contacts.front();
    if (!contact) return;
    // A rising body is skipped, or a jump could land again on the ground it has just left. A rider
    // already running is skipped too, so the state is not entered anew on every step.
    if (CurrentStateIs<State_Kiroer_Running>() || Rb().Velocity().y > 0) return;
    if (!(Y() > Data->runningThreshold)) return;
    // The lift counts in the measured distance: a hit at 0.95 is ground 0.85 below the body's
    // origin and lands the rider, one at 1.05 does not.
    glm::vec2 from{Rb().Position().x, Rb().Position().y + LandingRayLift};
    auto [hit, info] = ZUB_Core::Utilities::RaycastHelper::GetRayHit2D(from, {0, -1, 0}, contact.Get());
    if (!hit || !(info.distance < LandingDistance)) return;
    if (info.collider->GetComponent<Mechanics::RailController>())
        ChangeState<State_Kiroer_OnRail>();
    else
        ChangeState<State_Kiroer_Running>();
}

// A handler added here needs its counterpart in UnregisterEvents, or a state already left would go
// on reacting. The bird bounce comes from the body, so it is heard even without an event service.
void State_Kiroer_Base::RegisterEvents() {
    if (EventCtrl) {
        EventCtrl->PlayerDied().Subscribe(this, &State_Kiroer_Base::OnPlayerDied);
        EventCtrl->PlayerHit().Subscribe(this, &State_Kiroer_Base::OnPlayerHit);
        EventCtrl->PlayerTouchedAmmo().Subscribe(this, &State_Kiroer_Base::OnPlayerTouchedAmmo);
        EventCtrl->PlayerKilledBoss().Subscribe(this, &State_Kiroer_Base::OnPlayerKilledBoss);
        EventCtrl->PlayerEnteredBoat().Subscribe(this, &State_Kiroer_Base::OnPlayerEnteredBoat);
        EventCtrl->LevelPaused().Subscribe(this, &State_Kiroer_Base::OnLevelPaused);
        EventCtrl->LevelUnpaused().Subscribe(this, &State_Kiroer_Base::OnLevelUnpaused);
    }
    Ctrl->PlayerTouchedBird.Subscribe(this, &State_Kiroer_Base::OnPlayerTouchedBird);
}

void State_Kiroer_Base::UnregisterEvents() {
    if (EventCtrl) {
        EventCtrl->PlayerDied().Unsubscribe(this, &State_Kiroer_Base::OnPlayerDied);
        EventCtrl->PlayerHit().Unsubscribe(this, &State_Kiroer_Base::OnPlayerHit);
        EventCtrl->PlayerTouchedAmmo().Unsubscribe(this, &State_Kiroer_Base::OnPlayerTouchedAmmo);
        EventCtrl->PlayerKilledBoss().Unsubscribe(this, &State_Kiroer_Base::OnPlayerKilledBoss);
        EventCtrl->PlayerEnteredBoat().Unsubscribe(this, &State_Kiroer_Base::OnPlayerEnteredBoat);
        EventCtrl->LevelPaused().Unsubscribe(this, &State_Kiroer_Base::OnLevelPaused);
        EventCtrl->LevelUnpaused().Unsubscribe(this, &State_Kiroer_Base::OnLevelUnpaused);
    }
    if (Ctrl) Ctrl->PlayerTouchedBird.Unsubscribe(this, &State_Kiroer_Base::OnPlayerTouchedBird);
}

void State_Kiroer_Base::OnPlayerDied(Engine::Ref<IPlayer>) {
    // Exactly 0 and 1 count as on the wave, so that every death has a death state.
    float h = H();
    // For example, a height of -0.2 dies in the ocean, 0.5 on the wave and 1.3 in the sky.
    if (h >= 0 && h <= 1)
        ChangeState<State_Kiroer_DiedOnWave>();
    else if (h < 0)
        ChangeState<State_Kiroer_DiedInOcean>();
    else if (h > 1)
        ChangeState<State_Kiroer_DiedInSky>();
}

// A hit alone leaves the state as it is; death comes as an event of its own.
void State_Kiroer_Base::OnPlayerHit(Engine::Ref<IPlayer>, int, PlayerHitType) {}

void State_Kiroer_Base::OnPlayerTouchedAmmo() { Ctrl->EnableShooting(true); }

void State_Kiroer_Base::OnPlayerKilledBoss() { Ctrl->EnableShooting(false); }

void State_Kiroer_Base::OnPlayerEnteredBoat() { ChangeState<State_Kiroer_RideOnBoat>(); }

void State_Kiroer_Base::OnPlayerTouchedBird() { ChangeState<State_Kiroer_InAirBirdie>(); }

void State_Kiroer_Base::OnLevelPaused() {
    Ctrl->isLevelPaused = true;
    if (AudioKiroCtrl && AudioKiroCtrl->AudioSrc()) {
        // The volume goes to the body because the unpause may be heard by a different state. Pause
        // and unpause must alternate: a second pause in a row would save the 0 as the volume to
        // restore.
        Ctrl->origKiroSfxVolume = AudioKiroCtrl->AudioSrc()->volume;
        AudioKiroCtrl->AudioSrc()->volume = 0;
    }
}

void State_Kiroer_Base::OnLevelUnpaused() {
    Ctrl->isLevelPaused = false;
    if (AudioKiroCtrl && AudioKiroCtrl->AudioSrc())
        AudioKiroCtrl->AudioSrc()->volume = Ctrl->origKiroSfxVolume;
}

bool State_Kiroer_Base::IsPaused() const { return Ctrl && Ctrl->isLevelPaused; }

float State_Kiroer_Base::H() const { return Ctrl->HeightOnWave(); }

float State_Kiroer_Base::Y() const { return Rb().Position().y; }

// A reference into the body: assigning to V() sets the speed that the next velocity write uses,
// and the value carries into the next state unless that state sets it anew.
float& State_Kiroer_Base::V() const { return Ctrl->CurrentVelocityY(); }

Engine::Rigidbody2D& State_Kiroer_Base::Rb() const { return *Ctrl->Rb(); }

bool State_Kiroer_Base::IsThumbDown() const { return TouchCtrl && TouchCtrl->IsThumbDown(); }

Engine::Animator* State_Kiroer_Base::Anim() const { return Ctrl->Anim(); }

void State_Kiroer_Base::SetTrigger(std::string_view name) const {
    if (auto* anim = Anim()) anim->SetTrigger(name);
}

void State_Kiroer_Base::ResetTrigger(std::string_view name) const {
    if (auto* anim = Anim()) anim->ResetTrigger(name);
}

void State_Kiroer_Base::ShowTrail(bool show) const {
    if (Ctrl->TrailObj()) Ctrl->TrailObj()->SetActive(show);
}

void State_Kiroer_Base::ShowDiveParticles(bool show) const {
    if (Ctrl->DiveParticles()) Ctrl->DiveParticles()->object().SetActive(show);
}

float State_Kiroer_Base::WaveHeightHere() const {
    return Ctrl->WaveCtrl() ? Ctrl->WaveCtrl()->GetWaveHeightAtPos(Rb().Position().x) : 0;
}

void State_Kiroer_Base::SetBehindWave(float value) const {
    if (auto renderer = Ctrl->PlayerMeshRenderer()) renderer->properties.SetFloat("IsBehindWave", value);
}

void State_Kiroer_Init::OnActivate() {
    if (DebugCtrl && DebugCtrl->IsDebugMode()) {
        ChangeState<State_Kiroer_OnWaveGoingDown>();
        // Without this return a second ChangeState would follow, made from a state that has
        // already been left.
        return;
    }
    if (Anim()) Anim()->object().SetActive(true);
    if (Ctrl->Coll()) Ctrl->Coll()->SetEnabled(true);
    ShowDiveParticles(false);
    // The wave is asked directly, since H() is a frame old. At 1.2 the rider starts on the boat,
    // at 1 or below on the wave; with no wave, the 0 picks the wave state too.
    float h = Ctrl->WaveCtrl()
                  ? Ctrl->WaveCtrl()->GetNormalizedHeightPosOnWave(glm::vec3(Ctrl->PlayerPos(), 0))
                  : 0;
    if (h > 1)
        ChangeState<State_Kiroer_RideOnBoat>();
    else
        ChangeState<State_Kiroer_OnWaveGoingDown>();
}

}  // namespace Kiro::Player

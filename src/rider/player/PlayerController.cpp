/*
 * Holds the rider's health, motion, contacts and effects, and turns calls from mechanics and
 * boosters into events and state changes. OnCreate finds the services; Initialize then registers
 * the rider and starts LoadCharacter, which ends by announcing the spawn and entering the first
 * state. Damage runs from RemoveHealth through BreakShield to the death event or to Flash. Ramps,
 * geysirs and head jumps switch the state machine directly. KiroerController builds on this by
 * refreshing the height on the wave each frame.
 */
#include "rider/player/PlayerController.h"

#include <algorithm>

#include "core/audio/AudioController.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/ILevelCollector.h"
#include "core/input/TouchController.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Draw.h"
#include "engine/render/particles/ParticleSystem.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/PlayerFlashController.h"
#include "rider/player/PlayerHit.h"
#include "rider/player/State_Kiroer_States.h"
#include "world/level/ILevel.h"
#include "world/mechanics/RailController.h"
#include "world/wave/IWave.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerController, "Kiro.Player.PlayerController");
REGISTER_COMPONENT(KiroerController, "Kiro.Player.KiroerController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float FlashStartInterval = 0.075f;  // fractions of the flash's duration
constexpr float FlashEndInterval = 0.01f;
constexpr int MaxAddedHealth = 2;  // health is capped here, so a shield has room to give one point
}  // namespace

void PlayerController::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(data));
    fields.Optional(FIELD(playerPrefabContainer));
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(coll));
    fields.Optional(FIELD(landSplashPrefab));
    fields.Optional(FIELD(diveOutOfWaterSplashPrefab));
    fields.Optional(FIELD(diveInTrailPrefab));
    fields.Optional(FIELD(runningSmokePrefab));
    fields.Optional(FIELD(railSplinterPrefab));
    fields.Optional(FIELD(jumpOutOfWavePrefab));
    fields.Optional(FIELD(flashCtrl));
    fields.Optional(FIELD(playerMeshRenderer));
    fields.Optional(FIELD(sortingGroupCtrl));
    fields.Optional(FIELD(onWaveSlideEffectObj));
    fields.Optional(FIELD(audioKiroCtrl));
    fields.Optional(FIELD(audioCtrl));
    fields.Optional(FIELD(boosterCtrl));
    fields.Optional(FIELD(xpScoreEffect));
    fields.Optional(FIELD(modifierEmitter));
    fields.State(FIELD(isHitable));
    fields.State(FIELD(isInRamp));
    fields.State(FIELD(isShooting));
    fields.State(FIELD(currentHealth));
    fields.State(FIELD(isCollided));
    fields.State(FIELD(heightOnWave));
    fields.State(FIELD(currentVelocityY));
    fields.State(FIELD(flashesRunning));
}

void PlayerController::OnCreate() {
    collRef = coll;
    rb = Engine::Ref<Engine::Rigidbody2D>(GetComponent<Engine::Rigidbody2D>());
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    // A game service of another class leaves this empty; the rider is then not registered as
    // current player, and the flash time falls to 0.
    gameCtrl = ServiceLocator::Find<Game::IGame>().As<Game::GameController>();
    levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
}

glm::vec2 PlayerController::PlayerPos() { return rb ? rb->Position() : glm::vec2(object().Position()); }

void PlayerController::Initialize(Engine::Ref<Level::LevelController> level, bool resetHealth) {
    // Registered before the spawn is announced, so a listener that asks the game for the current
    // player gets this rider.
    if (gameCtrl) gameCtrl->SetCurrentPlayer(Engine::Ref<IPlayer>(this));
    levelCtrl = level;
    waveCtrl = ServiceLocator::Find<Wave::IWave>();
    touchCtrl = ServiceLocator::Find<QEL::InputDevice::ITouch>().As<QEL::InputDevice::TouchController>();
    // Without the reset the rider keeps the health it had, while the flags below are set afresh
    // either way.
    if (resetHealth) currentHealth = data->health;
    isCollided = false;
    isHitable = true;
    StartRoutine(LoadCharacter());
}

void PlayerController::ResetHealth() { currentHealth = data->health; }

Engine::Routine PlayerController::LoadCharacter() {
    Engine::Ref<Engine::Object> model;
    if (playerPrefabContainer) {
        // Figures from an earlier load go first, so a second Initialize does not stack two of
        // them.
        for (auto& child : playerPrefabContainer->Children()) child->Destroy();
        Engine::Ref<Meta::CharacterData> selected;
        if (gameCtrl && gameCtrl->metaData)
            for (auto& character : gameCtrl->metaData->allCharacters)
                if (character && character->isSelected) {
                    selected = character;
                    break;
                }
        // Without a selected character the rider rides on without a figure.
        if (selected && selected->characterPrefabRef.IsValid()) {
            Engine::Placement at{playerPrefabContainer, object().Position(), 0, true};
            // The routine pauses here, so the spawn event and the first state wait until the
            // figure has been loaded.
            model = co_await Engine::Assets::Get().Instantiate(selected->characterPrefabRef, at);
        }
    }
    // Without a figure this stays empty, which is why each use of anim is guarded.
    anim = model ? Engine::Ref<Engine::Animator>(model->GetComponentInChildren<Engine::Animator>(true))
                 : Engine::Ref<Engine::Animator>();
    // The figure's own renderer takes the behind-the-wave value unless the template names another.
    if (!playerMeshRenderer && model)
        playerMeshRenderer =
            Engine::Ref<Engine::Renderer>(model->GetComponentInChildren<Engine::Renderer>(true));
    InvokePlayerSpawned();
    // The state machine's object is activated before its first state is entered.
    fsm->object().SetActive(true);
    fsm->ChangeState<State_Kiroer_Init>();
}

void PlayerController::InvokePlayerSpawned() {
    if (eventCtrl) eventCtrl->InvokePlayerSpawned(Engine::Ref<IPlayer>(this));
}

void PlayerController::OnUpdate() {
    if (anim) anim->SetFloat("OnWaveHeight", heightOnWave);
    // The key press takes the same path as a real hit: it is ignored while the rider cannot be
    // hit, and it breaks a shield.
    if (Engine::Input::GetKeyDown(Engine::Key::H)) RemoveHealth(1, PlayerHitType::FallOnWave);
}

void KiroerController::Describe(Engine::Fields& fields) {
    PlayerController::Describe(fields);
    fields.Optional(FIELD(trailObj));
    fields.Optional(FIELD(diveParticles));
}

void KiroerController::OnUpdate() {
    PlayerController::OnUpdate();
    // Without a wave the height keeps its last value.
    if (WaveCtrl()) SetHeightOnWave(WaveCtrl()->GetNormalizedHeightPosOnWave(glm::vec3(PlayerPos(), 0)));
}

void PlayerController::RemoveHealth(int /*hitValue*/, PlayerHitType hitType) {
    if (!IsHitable()) return;
    // From 2 health goes to 1 and the flash follows; from 1 it goes to 0 and the death event
    // follows. The value changes before either event is raised, so listeners read the new health.
    currentHealth = std::clamp(currentHealth - 1, 0, 100);
    // The shield's point is part of currentHealth and was taken by the line above, so breaking the
    // shield must not lower health again.
    BreakShield();
    if (eventCtrl) eventCtrl->InvokePlayerHit(Engine::Ref<IPlayer>(this), 1, hitType);
    if (currentHealth <= 0) {
        if (eventCtrl) eventCtrl->InvokePlayerDied(Engine::Ref<IPlayer>(this));
    } else {
        CallFlashPlayer();
    }
}

void PlayerController::BreakShield() {
    if (!boosterCtrl) return;
    // This runs on every hit that counts, so the sound needs a check that a shield is there. The
    // removal below needs none, as it does nothing without one.
    if (boosterCtrl->GetExistingBooster(Meta::BoosterType::Shield) && sfxCtrl && sfxCtrl->Data())
        sfxCtrl->Play(&sfxCtrl->Data()->sfxShieldDeactivate, false, true);
    boosterCtrl->RemoveBooster(Meta::BoosterType::Shield);
}

void PlayerController::AddHealth(int value) {
    currentHealth = std::clamp(currentHealth + value, 0, MaxAddedHealth);
    PlayerAddHealth.Invoke(value);
}

void PlayerController::CallFlashPlayer() { StartRoutine(Flash()); }

Engine::Routine PlayerController::Flash() {
    // A count rather than a flag, because flashes can overlap: with two running it goes 1, 2, 1,
    // 0, and the first to end does not cut the second short.
    ++flashesRunning;
    float duration = gameCtrl && gameCtrl->data ? gameCtrl->data->revivePlayerInvincibleTime : 0;
    if (flashCtrl) {
        co_await flashCtrl->FlashPayer(duration, FlashStartInterval, FlashEndInterval);
    } else {
        // With nothing to flash, the routine still waits the full duration, so flashesRunning
        // stays raised for just as long.
        co_await Engine::Wait{duration};
    }
    --flashesRunning;
}

void PlayerController::EnteredRamp(float force) {
    if (!rb || rb->Velocity().y < 0) return;
    // A dead rider stays in its death state, where alone the revive is heard.
    if (fsm && fsm->currentState.As<State_Kiroer_Died>()) return;
    if (anim) anim->SetBool("IsOnRamp", true);
    isInRamp = true;
    // Kept equal to the body's vertical speed, because HitWater scales this field and writes the
    // result to the body.
    currentVelocityY = force;
    rb->SetVelocity({rb->Velocity().x, force});
    fsm->ChangeState<State_Kiroer_InAir>();
}

void PlayerController::ExitedRamp() {
    // Leaving the ramp clears only the marks; the in-air state entered on the ramp stays in
    // charge.
    if (anim) anim->SetBool("IsOnRamp", false);
    isInRamp = false;
}

void PlayerController::EnteredWindChannel(Engine::Ref<Mechanics::WindController> windCtrl) {
    currentWindCtrl = windCtrl;
}

void PlayerController::ExitedWindChannel(Engine::Ref<Mechanics::WindController>) { currentWindCtrl = {}; }

void PlayerController::EnteredGeysir(Engine::Ref<Mechanics::GeysirController> geysirCtrl) {
    // Stored before the state change, so the geysir is already known when its state is entered. A
    // dead rider records it too but keeps its death state.
    currentGeysirCtrl = geysirCtrl;
    if (fsm && !fsm->currentState.As<State_Kiroer_Died>()) fsm->ChangeState<State_Kiroer_Geysir>();
}

void PlayerController::ExitedGeysir(Engine::Ref<Mechanics::GeysirController>) { currentGeysirCtrl = {}; }

void PlayerController::EnteredHeadJump(Engine::Ref<Mechanics::TriggerHeadJump>,
                                       Engine::Ref<Engine::Object> goal) {
    // Stored even when empty, so an untargeted jump does not keep the goal of an earlier one, and
    // before the change, so the goal is in place when the targeted state begins.
    diveGoalTrans = goal;
    if (goal)
        fsm->ChangeState<State_Kiroer_HeadJumpTargeted>();
    else
        fsm->ChangeState<State_Kiroer_HeadJump>();
}

void PlayerController::BounceOnBird() { PlayerTouchedBird.Invoke(); }

void PlayerController::SpawnEffect(const Engine::TemplateRef& effect, glm::vec3 at) {
    if (!effect.IsValid()) return;
    // Effects belong to the level, so none outlives the run.
    Engine::Ref<Engine::Object> parent;
    // The level is found through its interface, which has no scene object of its own; only a level
    // that is also a component can be the parent. Otherwise the effect is created without one.
    if (auto level = ServiceLocator::Find<Level::ILevel>())
        if (auto* component = dynamic_cast<Engine::Component*>(level.Get()))
            parent = Engine::Ref<Engine::Object>(&component->object());
    Engine::Assets::Get().Instantiate(effect, Engine::Placement{parent, at, 0, true});
}

namespace {
void PlayOnce(const Engine::Ref<Audio::AudioController>& source, const Engine::Ref<Audio::ISfx>& sfx,
              Audio::AudioData Audio::SfxData::* entry) {
    // The entry is a pointer to a member of the sound data, so callers merely name a sound and the
    // checks for source, service and data stay in this one place.
    if (source && sfx && sfx->Data()) source->PlayOneShot(&(sfx->Data().Get()->*entry));
}
}  // namespace

void PlayerController::HitWater() {
    // A falling speed of -10 with a multiplier of 0.5 becomes -5; the horizontal speed is left
    // alone.
    currentVelocityY *= data->hitWaterMultiplier;
    if (rb) rb->SetVelocity({rb->Velocity().x, currentVelocityY});
    PlayOnce(audioCtrl, sfxCtrl, &Audio::SfxData::sfxPlayerHitWaterSplash);
    SpawnEffect(landSplashPrefab, glm::vec3(PlayerPos(), object().Position().z) + glm::vec3(0, -0.5f, 0));
}

void PlayerController::DiveIntoWater() {
    PlayOnce(audioCtrl, sfxCtrl, &Audio::SfxData::sfxPlayerSplashForDivingIn);
    // The trail starts at height 0 below or above the rider's x, whatever height the body has at
    // that moment. DiveOutOfWater places its splash the same way.
    SpawnEffect(diveInTrailPrefab, {PlayerPos().x, 0, object().Position().z});
}

void PlayerController::DiveOutOfWater() {
    PlayOnce(audioCtrl, sfxCtrl, &Audio::SfxData::sfxPlayerSplashForDivingOut);
    SpawnEffect(diveOutOfWaterSplashPrefab, {PlayerPos().x, 0, object().Position().z});
}

void PlayerController::JumpOutOfWave() {
    PlayOnce(audioCtrl, sfxCtrl, &Audio::SfxData::sfxPlayerJumpOutOfWaterSplash);
    SpawnEffect(jumpOutOfWavePrefab, glm::vec3(PlayerPos(), object().Position().z));
}

void PlayerController::SpawnXPScoreEffect(glm::vec3 spawnPos, int value) {
    // Counted before the effect is checked, so a rider without the effect template still earns the
    // XP.
    if (levelCollector) levelCollector->AddXPScore(value);
    if (!xpScoreEffect.IsValid()) return;
    // Placed under the rider's parent, so the floating amount does not move along with the rider.
    Engine::Assets::Get().Instantiate(xpScoreEffect,
                                      Engine::Placement{object().ParentRef(), spawnPos, 0, true});
}

void PlayerController::ActivateModifierTrail() {
    if (!modifierEmitter) return;
    bool show = false;
    auto meta = gameCtrl ? gameCtrl->metaData : Engine::Ref<Meta::MetaData>();
    if (meta && !meta->allSavedGameModifiers.empty()) {
        // Only the first saved modifier decides the trail. The saved entry supplies the kind, and
        // the matching asset in the meta data supplies the glow colour.
        auto type = meta->allSavedGameModifiers.front().type;
        for (auto& modifier : meta->allGameModifiers)
            if (modifier && modifier->type == type) {
                modifierEmitter->startColor = modifier->glowColor;
                show = true;
                break;
            }
    }
    // Also switches the trail off when nothing matched, so one shown earlier does not linger.
    modifierEmitter->object().SetActive(show);
}

void PlayerController::DeactivateModifierTrail() {
    if (modifierEmitter) modifierEmitter->object().SetActive(false);
}

void PlayerController::AttachTo(Engine::Object& hazard) {
    // Parent and x are remembered only on the first attachment. If a second hazard takes over,
    // LetGo still returns the rider to where it was before the first.
    if (!attachedTo) {
        parentBeforeAttach = object().ParentRef();
        xBeforeAttach = object().Position().x;
    }
    attachedTo = Engine::Ref<Engine::Object>(&hazard);
    object().SetParent(attachedTo);
}

void PlayerController::LetGo() {
    if (!attachedTo) return;
    attachedTo = {};
    object().SetParent(parentBeforeAttach);
    glm::vec3 p = object().Position();
    // Only x is put back: a rider taken at x 2 and carried to x -5 returns to 2 but keeps the
    // height it has now.
    object().SetPosition({xBeforeAttach, p.y, p.z});
}

void PlayerController::OnCollisionEnter(const Engine::Collision& collision) {
    isCollided = true;
    currentCollisionColl = collision.collider;
    // Other contacts leave railColl alone, so it keeps naming the rail touched last.
    if (collision.collider && collision.collider->GetComponent<Mechanics::RailController>())
        railColl = collision.collider;
    contacts.push_back(collision.collider);
}

void PlayerController::OnCollisionExit(const Engine::Collision& collision) {
    isCollided = false;
    // Also drops references that have gone empty, which could no longer match the collider of a
    // later exit.
    std::erase_if(contacts,
                  [&](const Engine::Ref<Engine::Collider2D>& c) { return !c || c == collision.collider; });
}

}  // namespace Kiro::Player

/*
 * Brings the torpedo fish in according to the height it was placed at, then takes it through a
 * wind-up and a dash. Init picks the entry: the drop and the hidden wait both lead to Anticipate
 * and on to Attack, while a fish below sea level goes to DivingSwim. DivingAnticipate leads to
 * DivingAttack, which releases the fish at the end of its run. Body visibility, rotation and the
 * warning marker belong to the controller's parts and outlast a state, so each state sets those it
 * depends on.
 */
#include "creatures/enemies/TorpedoFishStates.h"

#include <cmath>

#include "core/audio/AudioController.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameplayData.h"
#include "core/game/IGame.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/TorpedoFishController.h"
#include "creatures/enemies/TorpedoFishData.h"
#include "creatures/enemies/WarningSignController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(State_TorpedoFish_Init, "Kiro.Enemies.State_TorpedoFish_Init");
REGISTER_COMPONENT(State_TorpedoFish_DropIntoWater, "Kiro.Enemies.State_TorpedoFish_DropIntoWater");
REGISTER_COMPONENT(State_TorpedoFish_Idle, "Kiro.Enemies.State_TorpedoFish_Idle");
REGISTER_COMPONENT(State_TorpedoFish_Anticipate, "Kiro.Enemies.State_TorpedoFish_Anticipate");
REGISTER_COMPONENT(State_TorpedoFish_Attack, "Kiro.Enemies.State_TorpedoFish_Attack");
REGISTER_COMPONENT(State_TorpedoFish_DivingSwim, "Kiro.Enemies.State_TorpedoFish_DivingSwim");
REGISTER_COMPONENT(State_TorpedoFish_DivingAnticipate, "Kiro.Enemies.State_TorpedoFish_DivingAnticipate");
REGISTER_COMPONENT(State_TorpedoFish_DivingAttack, "Kiro.Enemies.State_TorpedoFish_DivingAttack");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float AimLineLength = 50;  // world units to the fish's right

// The end points are world positions taken at the time of the call, so the line doesn't follow the
// fish and has to be set again after a move. A fish at (-10, -4) gets a line to (40, -4).
void ShowAimLine(TorpedoFishController& ctrl) {
    auto line = ctrl.LaserLine();
    if (!line) return;
    line->object().SetActive(true);
    const glm::vec3 from = ctrl.object().Position();
    line->useWorldSpace = true;
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1, from + glm::vec3(AimLineLength, 0, 0));
}

void SetObjectShown(Engine::Component* component, bool shown) {
    if (component) component->object().SetActive(shown);
}
}  // namespace

// Base.

void State_TorpedoFish_Base::OnCreate() {
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    Ctrl = Engine::Ref<TorpedoFishController>(GetComponentInParent<TorpedoFishController>());
    if (!Ctrl) return;
    Fsm = Ctrl->Fsm();
    AudioCtrl = Ctrl->AudioCtrl();
    Data = Ctrl->TorpedoSettings();
}

void State_TorpedoFish_Base::OnActivate() {
    if (Ctrl) mainCam = Ctrl->MainCam();
    // Fetched at each activation and not in OnCreate, so a state works with the rider who is
    // current when it begins.
    if (GameCtrl) player = GameCtrl->CurrentPlayer();
}

glm::vec2 State_TorpedoFish_Base::GetCamScreenPos() const {
    // Without a camera or controller the fish counts as being at the screen's lower left corner.
    if (!mainCam || !Ctrl) return glm::vec2(0);
    return glm::vec2(mainCam->WorldToViewportPoint(Ctrl->object().Position()));
}

void State_TorpedoFish_Base::AlignToPlayer() {
    if (!Ctrl || !player) return;
    auto body = player->Rb();
    const glm::vec2 from = body ? body->Position() : player->PlayerPos();
    // The direction runs from the rider to the fish, so the fish's left side faces the rider. A
    // rider at (2, 0) and a fish at (5, 3) give 45 degrees; at equal heights, with the fish on the
    // right, it is 0.
    const glm::vec2 dir = glm::vec2(Ctrl->object().Position()) - from;
    if (glm::length(dir) < 0.00001f) {
        Ctrl->object().SetRotation(0);
        return;
    }
    Ctrl->object().SetRotation(glm::degrees(std::atan2(dir.y, dir.x)));
}

void State_TorpedoFish_Base::PlayInsideWave(const Audio::AudioData& sound) {
    if (AudioCtrl && IsPlayerInsideWave(player)) AudioCtrl->Play(&sound, false);
}

void State_TorpedoFish_Base::SetBodyShown(bool shown) {
    if (auto mesh = Ctrl ? Ctrl->MainMesh() : nullptr) mesh->visible = shown;
}

// Gives null when the skeleton or the clip is not set, so callers that use the entry must check
// it.
Engine::TrackEntry* State_TorpedoFish_Base::SetAnimation(const Engine::AnimationRef& clip, bool loop) {
    auto anim = Ctrl ? Ctrl->MainAnim() : nullptr;
    if (!anim || !clip.IsSet()) return nullptr;
    return &anim->AnimationState().SetAnimation(0, clip, loop);
}

float State_TorpedoFish_Base::LevelSpeed() const {
    auto level = Ctrl ? Ctrl->LevelCtrl() : nullptr;
    auto speed = level ? level->CurrentLevelSpeed() : nullptr;
    return speed ? speed->value : 0;
}

// Init: the height it was placed at decides how it comes in.

void State_TorpedoFish_Init::OnActivate() {
    State_TorpedoFish_Base::OnActivate();
    if (!Ctrl || !Fsm) return;
    SetObjectShown(Ctrl->DiveAttackParticles().Get(), false);
    SetObjectShown(Ctrl->LaserLine().Get(), false);
    auto level = Ctrl->LevelCtrl();
    auto section = level ? level->Data() : nullptr;
    auto wave = Ctrl->WaveCtrl();
    // The section's own figure comes first, then the live wave, then the gameplay default. With a
    // height of 8, a fish placed at 10 drops, one at exactly 8 waits hidden and one at -1 swims.
    const float waveHeight = section ? section->levelWaveHeight
                                     : (wave ? wave->WaveHeight() : Gameplay::GameplayData().levelWaveHeight);
    const float y = Ctrl->object().Position().y;
    // A fish at exactly sea level waits inside the wave, like one just above it.
    if (y > waveHeight)
        Fsm->ChangeState<State_TorpedoFish_DropIntoWater>();
    else if (y >= 0)
        Fsm->ChangeState<State_TorpedoFish_Idle>();
    else
        Fsm->ChangeState<State_TorpedoFish_DivingSwim>();
}

// DropIntoWater: from the sky onto one of the landing heights, overshooting a little below it.

void State_TorpedoFish_DropIntoWater::Describe(Engine::Fields& fields) {
    State_TorpedoFish_Base::Describe(fields);
    fields.State(FIELD(targetPos));
}

void State_TorpedoFish_DropIntoWater::OnActivate() {
    State_TorpedoFish_Base::OnActivate();
    if (!Ctrl) return;
    // Starts from the fish's own place so that x and z are kept; with no landing heights the fish
    // stays there for the drop's duration and then winds up.
    targetPos = Ctrl->object().Position();
    if (Data && !Data->dropPositions.empty()) {
        // The upper bound has to be exclusive: three heights allow the indexes 0, 1 and 2.
        const int i = Engine::Random::Range(0, static_cast<int>(Data->dropPositions.size()));
        targetPos.y = Data->dropPositions[static_cast<std::size_t>(i)];
    }
    StartRoutine(Drop());
}

Engine::Routine State_TorpedoFish_DropIntoWater::Drop() {
    Engine::Tween::Move(Ctrl->object(), targetPos, DropTime).Eased(Engine::Ease::OutBack);
    // Waits exactly as long as the tween runs, so the wind-up starts with the fish at its landing
    // height.
    co_await Engine::Wait{DropTime};
    if (Fsm) Fsm->ChangeState<State_TorpedoFish_Anticipate>();
}

// Idle: hidden in the water, scrolling with the level, its marker kept out of sight.

void State_TorpedoFish_Idle::OnActivate() {
    State_TorpedoFish_Base::OnActivate();
    // Hides just the mesh, so the fish goes on scrolling and animating until ShowLater in the
    // wind-up shows it.
    SetBodyShown(false);
}

void State_TorpedoFish_Idle::OnUpdate() {
    if (!Ctrl) return;
    Engine::Object& root = Ctrl->object();
    root.Translate(LeftAxis(root) * (Engine::Time::Delta() * LevelSpeed()), true);
    if (GetCamScreenPos().x < AnticipateAtScreenX && Fsm) Fsm->ChangeState<State_TorpedoFish_Anticipate>();
    // Repeated every frame, including the one that changes state, to keep the marker off until
    // ShowLater switches it on.
    if (auto marker = Ctrl->WarningSignCtrl()) marker->object().SetActive(false);
}

// Anticipate: the wind-up, in place; a fish that waited hidden shows itself and its marker half a
// second in, so its clip must run well past that for the rider to see it coming.

void State_TorpedoFish_Anticipate::Describe(Engine::Fields& fields) {
    State_TorpedoFish_Base::Describe(fields);
    fields.Required(FIELD(animRef));
}

void State_TorpedoFish_Anticipate::OnActivate() {
    State_TorpedoFish_Base::OnActivate();
    StartRoutine(ShowLater());
    // The clip's Complete event is what leads to the dash, so the clip must be set and must not
    // loop. A mix duration of 0 starts it without blending from the clip before.
    if (auto* entry = SetAnimation(animRef, false)) {
        entry->mixDuration = 0;
        entry->Complete.Subscribe(this, &State_TorpedoFish_Anticipate::OnWoundUp);
        animTrack = Engine::Ref<Engine::TrackEntry>(entry);
    }
    if (Data) PlayInsideWave(Data->sfxSpawn);
}

// Covers a wind-up that is left before its clip ends; after a full one OnWoundUp has already
// unsubscribed.
void State_TorpedoFish_Anticipate::OnDeactivate() {
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_TorpedoFish_Anticipate::OnWoundUp);
}

Engine::Routine State_TorpedoFish_Anticipate::ShowLater() {
    co_await Engine::Wait{ShowAfter};
    SetBodyShown(true);
    if (auto marker = Ctrl ? Ctrl->WarningSignCtrl() : nullptr) {
        Engine::Object& sign = marker->object();
        // The drop is taken from the marker's present place, so each run of this routine lowers it
        // further.
        sign.SetLocalPosition(sign.LocalPosition() - glm::vec3(0, MarkerDrop, 0));
        sign.SetActive(true);
    }
}

void State_TorpedoFish_Anticipate::OnWoundUp(Engine::TrackEntry& entry) {
    // Unsubscribes before changing state, so one wind-up leads to one dash.
    entry.Complete.Unsubscribe(this, &State_TorpedoFish_Anticipate::OnWoundUp);
    if (Fsm) Fsm->ChangeState<State_TorpedoFish_Attack>();
}

// Attack: along the dash curve to x -60 and, where the curve goes past 1, beyond.

void State_TorpedoFish_Attack::Describe(Engine::Fields& fields) {
    State_TorpedoFish_Base::Describe(fields);
    fields.Required(FIELD(animRef));
    fields.State(FIELD(lerpValue));
}

void State_TorpedoFish_Attack::OnActivate() {
    State_TorpedoFish_Base::OnActivate();
    if (!Ctrl) return;
    startPos = Ctrl->object().Position();
    // Height and depth are copied from the start, which keeps the dash level.
    targetPos = {TargetX, startPos.y, startPos.z};
    lerpValue = 0;
    SetAnimation(animRef, true);
    Ctrl->object().SetRotation(0);
    if (Data) PlayInsideWave(Data->sfxAttackOnWave);
    // The warning is over once the dash begins, so the marker is released; the check avoids
    // releasing it twice.
    if (auto marker = Ctrl->WarningSignCtrl(); marker && !marker->object().IsBeingDestroyed())
        Engine::Assets::Get().ReleaseInstance(marker->object());
}

void State_TorpedoFish_Attack::OnUpdate() {
    if (!Ctrl) return;
    lerpValue += Engine::Time::Delta() * (Data ? Data->attackSpeed : TorpedoFishData().attackSpeed);
    const float share = Data ? Data->attackCurve.Evaluate(lerpValue) : lerpValue;
    // The share isn't capped. From x 20 to x -60, a share of 0.5 gives -20 and one of 1.25 gives
    // -80, which carries the fish past the target.
    Ctrl->object().SetPosition(startPos + (targetPos - startPos) * share);
}

// DivingSwim: under the sea, slower than the level, along its height curve.

void State_TorpedoFish_DivingSwim::Describe(Engine::Fields& fields) {
    State_TorpedoFish_Base::Describe(fields);
    fields.Required(FIELD(animRef));
    fields.State(FIELD(lerpValue));
}

void State_TorpedoFish_DivingSwim::OnActivate() {
    State_TorpedoFish_Base::OnActivate();
    SetBodyShown(true);
    if (GameCtrl) player = GameCtrl->CurrentPlayer();
    SetAnimation(animRef, true);
    lerpValue = 0;
    // The curve's value is added to this fixed height, so the swim's bobs don't add up over time.
    startHeight = Ctrl ? Ctrl->object().Position().y : 0;
}

void State_TorpedoFish_DivingSwim::OnUpdate() {
    if (!Ctrl) return;
    const float factor = Data ? Data->divingSwimSpeedMultiplier : TorpedoFishData().divingSwimSpeedMultiplier;
    const float dt = Engine::Time::Delta();
    Engine::Object& root = Ctrl->object();
    glm::vec3 at = root.Position();
    // One factor slows both the drift and the curve. At a level speed of 10 and a factor of 0.6,
    // half a second moves the fish 3 units left and the curve's parameter on by 0.3.
    at.x -= dt * LevelSpeed() * factor;
    lerpValue += dt * factor;
    at.y = startHeight + (Data ? Data->divingSwimCurve.Evaluate(lerpValue) : 0);
    root.SetPosition(at);
}

// DivingAnticipate and DivingAttack: a wind-up along a line to the right, then a dash along it.

void State_TorpedoFish_DivingAnticipate::Describe(Engine::Fields& fields) {
    State_TorpedoFish_Base::Describe(fields);
    fields.Optional(FIELD(animRef));
}

void State_TorpedoFish_DivingAnticipate::OnActivate() {
    State_TorpedoFish_Base::OnActivate();
    if (!Ctrl) return;
    SetAnimation(animRef, false);
    Ctrl->object().SetRotation(0);
    ShowAimLine(*Ctrl);
    // Sea level is y 0, so the sound is for a rider who is under it.
    if (Data && AudioCtrl && player && player->PlayerPos().y < 0)
        AudioCtrl->Play(&Data->sfxAttackUnderwater, false);
    StartRoutine(AttackLater());
}

// A timer ends this wind-up, not the clip, which is why the clip may be left unset.
Engine::Routine State_TorpedoFish_DivingAnticipate::AttackLater() {
    co_await Engine::Wait{AttackAfter};
    if (Fsm) Fsm->ChangeState<State_TorpedoFish_DivingAttack>();
}

void State_TorpedoFish_DivingAttack::Describe(Engine::Fields& fields) {
    State_TorpedoFish_Base::Describe(fields);
    fields.Optional(FIELD(animRef));
}

void State_TorpedoFish_DivingAttack::OnActivate() {
    State_TorpedoFish_Base::OnActivate();
    if (!Ctrl) return;
    if (auto particles = Ctrl->DiveAttackParticles()) {
        // Init switched this object off, so it has to be active again before the particles play.
        particles->object().SetActive(true);
        particles->Play();
    }
    SetAnimation(animRef, true);
    Ctrl->object().SetRotation(0);
    // Drawn again from where the fish is now, since the wind-up's line has fixed ends.
    ShowAimLine(*Ctrl);
}

void State_TorpedoFish_DivingAttack::OnUpdate() {
    if (!Ctrl) return;
    const float speed = Data ? Data->divingAttackSpeed : TorpedoFishData().divingAttackSpeed;
    // The dash goes right at its own speed, apart from the level's: at 2 units per second, half a
    // second covers 1 unit.
    Ctrl->object().Translate({speed * Engine::Time::Delta(), 0, 0}, true);
    // Having passed the right-hand limit, the fish releases itself, and the check prevents a
    // second release.
    if (GetCamScreenPos().x > ReleaseAtScreenX && !Ctrl->object().IsBeingDestroyed())
        Engine::Assets::Get().ReleaseInstance(Ctrl->object());
}

void State_TorpedoFish_DivingAttack::OnDeactivate() {
    glm::vec3 scale = object().LocalScale();
    // Makes the state object's own x scale positive, so -1 becomes 1 and 1 stays. It comes before
    // the controller check and so happens without a controller too.
    scale.x = std::abs(scale.x);
    object().SetLocalScale(scale);
    if (!Ctrl) return;
    // Undoes what OnActivate switched on, so that neither effect stays lit after the dash.
    SetObjectShown(Ctrl->DiveAttackParticles().Get(), false);
    SetObjectShown(Ctrl->LaserLine().Get(), false);
}

}  // namespace Kiro::Enemies

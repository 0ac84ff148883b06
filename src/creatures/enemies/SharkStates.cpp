/*
 * Runs the shark as a chain of states, each of which places it, advances its own timer in OnUpdate
 * and hands over through ChangeState on the state machine. The base state finds the controller,
 * machine and tuning data in OnCreate, and takes the camera and the kill event at each activation.
 * The attack template fixes the order of an attack's setup and calls virtual hooks, so the fin
 * pass, dashes and jump mainly supply positions, speeds and the next state. Colliders, sprites,
 * scale and rotation sit on the controller, so what one state leaves set carries into the next.
 */
#include "creatures/enemies/SharkStates.h"

#include <algorithm>
#include <cmath>

#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/SharkController.h"
#include "creatures/enemies/SharkData.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(State_Shark_Idle, "Kiro.Enemies.State_Shark_Idle");
REGISTER_COMPONENT(State_Shark_Anticipate, "Kiro.Enemies.State_Shark_Anticipate");
REGISTER_COMPONENT(State_Shark_AttackFromRight, "Kiro.Enemies.State_Shark_AttackFromRight");
REGISTER_COMPONENT(State_Shark_AttackFromLeft, "Kiro.Enemies.State_Shark_AttackFromLeft");
REGISTER_COMPONENT(State_Shark_AttackFromBottom, "Kiro.Enemies.State_Shark_AttackFromBottom");
REGISTER_COMPONENT(State_Shark_ShootBombs, "Kiro.Enemies.State_Shark_ShootBombs");
REGISTER_COMPONENT(State_Shark_MoveOut, "Kiro.Enemies.State_Shark_MoveOut");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// A viewport runs from 0 at the left edge to 1 at the right, so both points lie 0.4 of a screen
// width outside it.
constexpr float OffLeft = -0.4f, OffRight = 1.4f;  // viewport x beyond the screen's edges
constexpr float DashMinY = 1, DashBelowWaveTop = 3;
constexpr float JumpAheadOfRider = 2, JumpStartY = -5, SplashAboveY = -2;
constexpr int JumpOrder = -1, SwimOrder = -18;  // sorting: in front of the wave while it jumps
constexpr float VolleyY = 1, VolleyAtX = 0.95f;
constexpr float MoveOutAfterLastBomb = 1;  // seconds

// Switches the renderer's whole object on or off, not just its drawing; an unset renderer is
// skipped.
void Show(const Engine::Ref<Engine::Renderer>& renderer, bool shown) {
    if (renderer) renderer->object().SetActive(shown);
}
void Enable(const Engine::Ref<Engine::Collider2D>& coll, bool enabled) {
    if (coll) coll->SetEnabled(enabled);
}
}  // namespace

// Base.

void State_Shark_Base::OnCreate() {
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    Ctrl = Engine::Ref<SharkController>(GetComponentInParent<SharkController>());
    if (!Ctrl) return;
    Fsm = Ctrl->Fsm();
    Data = Ctrl->Settings();
}

// Derived states call this before anything else: it sets mainCam, and without a camera ViewportX
// gives 0 for both ends of a run.
void State_Shark_Base::OnActivate() {
    mainCam = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    RegisterEvents();
}

// Pairs with the subscription made in OnActivate; an override that doesn't call this leaves the
// state listening after it has ended.
void State_Shark_Base::OnDeactivate() { UnregisterEvents(); }

void State_Shark_Base::RegisterEvents() {
    if (Ctrl) Ctrl->EnemyKilled.Subscribe(this, &State_Shark_Base::OnEnemyKilled);
}

void State_Shark_Base::UnregisterEvents() {
    if (Ctrl) Ctrl->EnemyKilled.Unsubscribe(this, &State_Shark_Base::OnEnemyKilled);
}

// The check keeps a shark that is already on its way out from being released a second time.
void State_Shark_Base::OnEnemyKilled() {
    if (Ctrl && !Ctrl->object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(Ctrl->object());
}

float State_Shark_Base::ViewportX(float u) const {
    if (!mainCam) return 0;
    // The shark moves in the plane z 0, so the camera's own z gives the distance: a camera at z
    // -10 looks at that plane from 10 units away.
    const float distance = std::abs(mainCam->object().Position().z);
    return mainCam->ViewportToWorldPoint({u, 0.5f, distance}).x;
}

float State_Shark_Base::WaveHeight() const {
    auto wave = Ctrl ? Ctrl->WaveCtrl() : nullptr;
    return wave ? wave->WaveHeight() : 0;
}

void State_Shark_Base::SetSprites(bool anticipation, bool attack) {
    if (!Ctrl) return;
    Show(Ctrl->AnticipationSprite(), anticipation);
    Show(Ctrl->AttackSprite(), attack);
}

// Overwrites the whole local scale, so y and z become 1 whatever they were before.
void State_Shark_Base::SetScaleX(float x) {
    if (Ctrl) Ctrl->object().SetLocalScale({x, 1, 1});
}

void State_Shark_Base::Place(glm::vec3 at) {
    if (Ctrl) Ctrl->object().SetPosition(at);
}

// Idle: unseen, scrolling in at depth 0 and height 0.

void State_Shark_Idle::OnActivate() {
    State_Shark_Base::OnActivate();
    if (!Ctrl) return;
    // Colliders go off together with the sprites, so the unseen shark has no contacts; SetColl in
    // the attack states later picks the fin or the full body.
    Enable(Ctrl->Coll(), false);
    Enable(Ctrl->FinColl(), false);
    Enable(Ctrl->FullBodyColl(), false);
    SetSprites(false, false);
}

void State_Shark_Idle::OnUpdate() {
    if (!Ctrl) return;
    auto level = Ctrl->LevelCtrl();
    auto speed = level ? level->CurrentLevelSpeed() : nullptr;
    // At a level speed of 10 and a frame of 0.02 seconds the shark moves 0.2 units left; without a
    // level it stands still.
    const float x = Ctrl->object().Position().x - Engine::Time::Delta() * (speed ? speed->value : 0);
    Place({x, 0, 0});
    // Viewport x 1 is the right edge, so the fin pass begins once the shark's position has
    // scrolled onto the screen.
    if (mainCam && mainCam->WorldToViewportPoint(Ctrl->object().Position()).x < 1 && Fsm)
        Fsm->ChangeState<State_Shark_Anticipate>();
}

// The attack template.

void State_Shark_Attack::OnActivate() {
    // The order matters: the base call supplies the camera for the positions, and spawnPos comes
    // before targetPos because the dashes copy its height. The routine starts after canAttack is
    // cleared, since an override may set it true without waiting.
    State_Shark_Base::OnActivate();
    spawnPos = GetSpawnPos();
    targetPos = GetTargetPos();
    Place(spawnPos);
    lerpValue = 0;
    canAttack = false;
    GetAttackSpeed();
    SetSprites();
    SetColl();
    ShowWarning();
    StartRoutine(AttackAfter());
}

void State_Shark_Attack::OnDeactivate() { State_Shark_Base::OnDeactivate(); }

// The speed is the share of the path covered per second, so 0.5 means a run of two seconds.
// Without data the defaults of a fresh SharkData apply.
void State_Shark_Attack::GetAttackSpeed() {
    attackSpeed = Data ? Data->attackSpeed : SharkData().attackSpeed;
}

void State_Shark_Attack::ShowWarning() {
    if (Ctrl) Ctrl->ShowWarning(spawnPos);
}

void State_Shark_Attack::SetColl() {
    if (!Ctrl) return;
    Enable(Ctrl->FinColl(), true);
    Enable(Ctrl->FullBodyColl(), false);
}

void State_Shark_Attack::SetSprites() { State_Shark_Base::SetSprites(true, false); }

// Until the wait is over OnUpdate returns at once, so the shark rests at spawnPos while the
// warning shows.
Engine::Routine State_Shark_Attack::AttackAfter() {
    canAttack = false;
    co_await Engine::Wait{Data ? Data->attackAfter : SharkData().attackAfter};
    canAttack = true;
}

void State_Shark_Attack::OnUpdate() {
    if (!canAttack) return;
    lerpValue += Engine::Time::Delta() * attackSpeed;
    // From x 14 to x -14, a lerpValue of 0.25 gives 14 - 28 * 0.25 = 7. The cap at 1 puts the last
    // step exactly on the target however long the frame was.
    Place(spawnPos + (targetPos - spawnPos) * std::min(lerpValue, 1.0f));
    // Must follow Place, because the fin pass replaces the height that Place has just set.
    AlignToWaveTop();
    if (lerpValue >= 1) ChangeState();
}

// The fin pass: along the wave, under its top, from beyond the left edge to beyond the right.

void State_Shark_Anticipate::GetAttackSpeed() {
    attackSpeed = Data ? Data->anticipationSpeed : SharkData().anticipationSpeed;
}

glm::vec3 State_Shark_Anticipate::GetSpawnPos() { return {ViewportX(OffLeft), WaveHeight(), 0}; }

glm::vec3 State_Shark_Anticipate::GetTargetPos() { return {ViewportX(OffRight), WaveHeight(), 0}; }

// The fin pass starts without a wait; co_return is what makes this body a coroutine, as the return
// type needs.
Engine::Routine State_Shark_Anticipate::AttackAfter() {
    canAttack = true;
    co_return;
}

// Samples the wave at the shark's own x, so the fin rides its shape: a height of 6 there and an
// offset of -1 give y 5. Without a wave the offset alone is the height.
void State_Shark_Anticipate::AlignToWaveTop() {
    if (!Ctrl) return;
    auto wave = Ctrl->WaveCtrl();
    glm::vec3 at = Ctrl->object().Position();
    const float offset = Data ? Data->anticipationWaveHeightOffset : SharkData().anticipationWaveHeightOffset;
    at.y = (wave ? wave->GetWaveHeightAtPos(at.x) : 0) + offset;
    Place(at);
}

void State_Shark_Anticipate::ChangeState() {
    if (Fsm) Fsm->ChangeState<State_Shark_AttackFromRight>();
}

// The dashes, each at a height drawn anew.

void State_Shark_AttackFromRight::OnActivate() {
    // The template runs first, then the shark is mirrored for its run to the left; the dash to the
    // right uses scale 1.
    State_Shark_Attack::OnActivate();
    SetScaleX(-1);
}

void State_Shark_AttackFromRight::OnDeactivate() {
    State_Shark_Attack::OnDeactivate();
    SetScaleX(1);
}

// With a wave height of 8 the dash runs somewhere between y 1 and y 5. The bounds are in order
// only for waves of at least 4.
glm::vec3 State_Shark_AttackFromRight::GetSpawnPos() {
    return {ViewportX(OffRight), Engine::Random::Range(DashMinY, WaveHeight() - DashBelowWaveTop), 0};
}

// Reuses the height already drawn for spawnPos, which keeps the dash level; a new draw here would
// tilt it.
glm::vec3 State_Shark_AttackFromRight::GetTargetPos() { return {ViewportX(OffLeft), spawnPos.y, 0}; }

void State_Shark_AttackFromRight::ChangeState() {
    if (Fsm) Fsm->ChangeState<State_Shark_AttackFromLeft>();
}

void State_Shark_AttackFromLeft::OnActivate() {
    State_Shark_Attack::OnActivate();
    SetScaleX(1);
}

void State_Shark_AttackFromLeft::OnDeactivate() {
    State_Shark_Attack::OnDeactivate();
    SetScaleX(1);
}

glm::vec3 State_Shark_AttackFromLeft::GetSpawnPos() {
    return {ViewportX(OffLeft), Engine::Random::Range(DashMinY, WaveHeight() - DashBelowWaveTop), 0};
}

glm::vec3 State_Shark_AttackFromLeft::GetTargetPos() { return {ViewportX(OffRight), spawnPos.y, 0}; }

void State_Shark_AttackFromLeft::ChangeState() {
    if (Fsm) Fsm->ChangeState<State_Shark_AttackFromBottom>();
}

// The jump from below the rider.

void State_Shark_AttackFromBottom::GetAttackSpeed() {
    attackSpeed = Data ? Data->attackJumpSpeed : SharkData().attackJumpSpeed;
}

// Swaps the fin's collider for the full body's. The volley and the swim-off leave colliders alone,
// so this choice holds until the next dash calls SetColl.
void State_Shark_AttackFromBottom::SetColl() {
    if (!Ctrl) return;
    Enable(Ctrl->FinColl(), false);
    Enable(Ctrl->FullBodyColl(), true);
}

void State_Shark_AttackFromBottom::SetSprites() { State_Shark_Base::SetSprites(false, true); }

// A rider at x 3 puts the jump at x 5, y -5. Without a rider or a body the middle of the screen
// stands in for the rider's x.
glm::vec3 State_Shark_AttackFromBottom::GetSpawnPos() {
    auto player = GameCtrl ? GameCtrl->CurrentPlayer() : nullptr;
    auto rb = player ? player->Rb() : nullptr;
    const float x = rb ? rb->Position().x : ViewportX(0.5f);
    return {x + JumpAheadOfRider, JumpStartY, 0};
}

glm::vec3 State_Shark_AttackFromBottom::GetTargetPos() { return {ViewportX(OffRight), spawnPos.y, 0}; }

void State_Shark_AttackFromBottom::OnActivate() {
    State_Shark_Attack::OnActivate();
    // The template has already placed the shark, so this reads the jump's start height, from which
    // the curve is measured.
    yStartPos = Ctrl ? Ctrl->object().Position().y : 0;
    splashed = false;
    if (!Ctrl) return;
    if (auto group = Ctrl->SortGroup()) group->sortingOrder = JumpOrder;
    SetScaleX(-1);
    // Mirrored, the shark points left, and a turn of -90 degrees then points it up.
    Ctrl->object().SetRotation(-90);
}

// Puts sorting order and rotation back because no other shark state sets them; left as they are,
// the shark would swim on its tail in front of the wave.
void State_Shark_AttackFromBottom::OnDeactivate() {
    State_Shark_Attack::OnDeactivate();
    if (!Ctrl) return;
    if (auto group = Ctrl->SortGroup()) group->sortingOrder = SwimOrder;
    SetScaleX(1);
    Ctrl->object().SetRotation(0);
}

// Replaces the template's straight run: x stays fixed and the curve moves y alone.
void State_Shark_AttackFromBottom::OnUpdate() {
    if (!canAttack || !Ctrl) return;
    glm::vec3 at = Ctrl->object().Position();
    // Rising from -5, the shark passes -2 once the curve has given more than 3. The flag limits
    // this to one splash a jump, and the splash goes under the shark's parent so that it stays
    // behind at height 0.
    if (!splashed && at.y > SplashAboveY) {
        splashed = true;
        if (Ctrl->SplashPrefab().IsValid())
            Engine::Assets::Get().Instantiate(Ctrl->SplashPrefab(),
                                              {Ctrl->object().Parent(), {at.x, 0, at.z}, 0, true});
    }
    lerpValue += Engine::Time::Delta() * attackSpeed;
    at.y = yStartPos + (Data ? Data->attackJumpCurve.Evaluate(lerpValue) : 0);
    Place(at);
    if (lerpValue >= 1 && Fsm) Fsm->ChangeState<State_Shark_ShootBombs>();
}

// The bomb volley from the right edge.

void State_Shark_ShootBombs::OnActivate() {
    // The loop comes back to this state, so timers, counter and flag are all reset here.
    State_Shark_Base::OnActivate();
    player = GameCtrl ? GameCtrl->CurrentPlayer() : nullptr;
    spawnPos = {ViewportX(OffRight), VolleyY, 0};
    targetPos = {ViewportX(VolleyAtX), VolleyY, 0};
    SetSprites(false, true);
    upDownLerp = 0;
    lerpValue = 0;
    shootTimer = 0;
    shootCounter = 0;
    waitingForNextState = false;
    Place(spawnPos);
    SetScaleX(-1);
}

void State_Shark_ShootBombs::OnUpdate() {
    // The glide in takes one second, from 1.4 to 0.95 of the screen's width. The early return
    // holds back bobbing and shooting until the frame after it ends.
    if (lerpValue < 1) {
        lerpValue += Engine::Time::Delta();
        Place(spawnPos + (targetPos - spawnPos) * std::min(lerpValue, 1.0f));
        return;
    }
    FollowPlayer();
    UpdateShooting();
}

// Bobs the shark along a height curve around the volley height.
void State_Shark_ShootBombs::FollowPlayer() {
    if (!Ctrl) return;
    const float speed = Data ? Data->bombUpDownSpeed : 0;
    upDownLerp += Engine::Time::Delta() * speed;
    // Keeps just the fraction, so the curve repeats: 1.05 becomes 0.05, and a long frame that
    // reaches 2.3 becomes 0.3.
    upDownLerp -= std::floor(upDownLerp);
    glm::vec3 at = Ctrl->object().Position();
    at.y = spawnPos.y + (Data ? Data->bombUpDownCurve.Evaluate(upDownLerp) : 0);
    Place(at);
}

void State_Shark_ShootBombs::UpdateShooting() {
    if (!Ctrl || !Data) return;
    shootTimer += Engine::Time::Delta();
    if (shootTimer > Data->bombShootRate) {
        const glm::vec3 at =
            Ctrl->BombSpawnPos() ? Ctrl->BombSpawnPos()->Position() : Ctrl->object().Position();
        Engine::Assets::Get().Instantiate(Data->bombPrefab, {Ctrl->object().Parent(), at, 0, true});
        // The timer restarts from zero and drops the excess: at a rate of 1 and frames of 0.3
        // seconds, a bomb comes every 1.2 seconds.
        shootTimer = 0;
        ++shootCounter;
    }
    // The counter stays at its limit, so without the flag each further frame would start another
    // MoveOutAfter.
    if (shootCounter >= Data->bombMaxBombs && !waitingForNextState) {
        waitingForNextState = true;
        StartRoutine(MoveOutAfter());
    }
}

Engine::Routine State_Shark_ShootBombs::MoveOutAfter() {
    co_await Engine::Wait{MoveOutAfterLastBomb};
    if (Fsm) Fsm->ChangeState<State_Shark_MoveOut>();
}

// The swim-off to the right.

void State_Shark_MoveOut::OnActivate() {
    State_Shark_Base::OnActivate();
    // Starts wherever the bobbing left the shark and keeps that height, so the swim-off doesn't
    // jump.
    spawnPos = Ctrl ? Ctrl->object().Position() : glm::vec3(0);
    targetPos = {ViewportX(OffRight), spawnPos.y, 0};
    SetSprites(false, true);
    lerpValue = 0;
    SetScaleX(-1);
}

void State_Shark_MoveOut::OnUpdate() {
    lerpValue += Engine::Time::Delta();
    Place(spawnPos + (targetPos - spawnPos) * std::min(lerpValue, 1.0f));
    // After one second the shark is beyond the right edge, the same x at which the next dash
    // places it, so the loop closes out of sight.
    if (lerpValue >= 1 && Fsm) Fsm->ChangeState<State_Shark_AttackFromRight>();
}

}  // namespace Kiro::Enemies

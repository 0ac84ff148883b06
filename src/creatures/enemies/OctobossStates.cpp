/*
 * Drives the boss through its fight, with one state per phase that picks its own successor through
 * Fsm->ChangeState. The states share the references fetched in the base's OnCreate, and listen for
 * EnemyKilled while they are active. Moving phases call Begin on activation and Step on each
 * update, and change state when Step returns true. Shoot and HandsAttack follow the rider's height
 * instead, and end by a count of shots or by a timed routine. The boss's position carries over, so
 * each move starts where the previous phase left it.
 */
#include "creatures/enemies/OctobossStates.h"

#include <algorithm>

#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/OctobossController.h"
#include "creatures/enemies/OctobossData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/SmoothDamp.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(State_Octoboss_Init, "Kiro.Enemies.State_Octoboss_Init");
REGISTER_COMPONENT(State_Octoboss_Idle, "Kiro.Enemies.State_Octoboss_Idle");
REGISTER_COMPONENT(State_Octoboss_Appear, "Kiro.Enemies.State_Octoboss_Appear");
REGISTER_COMPONENT(State_Octoboss_Shoot, "Kiro.Enemies.State_Octoboss_Shoot");
REGISTER_COMPONENT(State_OctoBoss_MoveForward, "Kiro.Enemies.State_OctoBoss_MoveForward");
REGISTER_COMPONENT(State_Octoboss_HandsAttack, "Kiro.Enemies.State_Octoboss_HandsAttack");
REGISTER_COMPONENT(State_Octoboss_MoveBack, "Kiro.Enemies.State_Octoboss_MoveBack");
REGISTER_COMPONENT(State_Octoboss_MoveOut, "Kiro.Enemies.State_Octoboss_MoveOut");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float WaitBeforeMove = 2;       // seconds before the rise, the advance and the sinking
constexpr float FollowSmoothTime = 2;     // seconds
constexpr float ShootingLookTime = 0.3f;  // seconds
// Compared with lerpValue and not with the curve's output, so the curve's shape does not change
// when the splash comes.
constexpr float SplashInRise = 0.5f;      // rise progress at which it breaks the surface
constexpr float BulletsInSinking = 0.8f;  // sinking progress at which the curved bullets leave

void Show(const Engine::Ref<Engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// Base.

void State_Octoboss_Base::OnCreate() {
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    Ctrl = Engine::Ref<OctobossController>(GetComponentInParent<OctobossController>());
    // With no controller among the parents, Fsm and Data stay null too; the methods below test for
    // that.
    if (!Ctrl) return;
    Fsm = Ctrl->Fsm();
    Data = Ctrl->Settings();
}

// An override has to call this and its counterpart below: without the first the state misses the
// boss's death, without the second it goes on listening after it has ended.
void State_Octoboss_Base::OnActivate() { RegisterEvents(); }

void State_Octoboss_Base::OnDeactivate() { UnregisterEvents(); }

void State_Octoboss_Base::RegisterEvents() {
    if (Ctrl) Ctrl->EnemyKilled.Subscribe(this, &State_Octoboss_Base::OnEnemyKilled);
}

void State_Octoboss_Base::UnregisterEvents() {
    if (Ctrl) Ctrl->EnemyKilled.Unsubscribe(this, &State_Octoboss_Base::OnEnemyKilled);
}

void State_Octoboss_Base::OnEnemyKilled() {
    // The test keeps the boss from being released a second time when it is already on its way out.
    if (Ctrl && !Ctrl->object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(Ctrl->object());
}

void State_Octoboss_Base::PlaceSplash() {
    if (!Ctrl || !Data || !Data->landSplashPrefab.IsValid()) return;
    // The splash takes the boss's x and z but always y 0, the sea level, however far the boss has
    // moved past it in this frame.
    const glm::vec3 at = Ctrl->object().Position();
    Engine::Assets::Get().Instantiate(Data->landSplashPrefab,
                                      {Ctrl->object().Parent(), {at.x, 0, at.z}, 0, true});
}

void State_Octoboss_Base::FollowRider(const Engine::Ref<Player::IPlayer>& player, float& velocity) {
    if (!Ctrl || !player) return;
    glm::vec3 at = Ctrl->object().Position();
    // SmoothDamp keeps its current speed in velocity, so the caller has to hold that value between
    // frames; a fresh 0 each time would spoil the smoothing.
    at.y = Engine::SmoothDamp(at.y, player->PlayerPos().y, velocity, FollowSmoothTime, Engine::Time::Delta());
    Ctrl->object().SetPosition(at);
}

// Moves.

void State_Octoboss_Move::Begin(glm::vec3 target, float waitFirst) {
    // The start is taken now and not after the wait, so nothing else should move the boss in
    // between, or it jumps back on the first step.
    startPos = Ctrl ? Ctrl->object().Position() : glm::vec3(0);
    targetPos = target;
    lerpValue = 0;
    canMove = waitFirst <= 0;
    if (!canMove) StartRoutine(MoveAfter(waitFirst));
}

Engine::Routine State_Octoboss_Move::MoveAfter(float seconds) {
    co_await Engine::Wait{seconds};
    canMove = true;
}

bool State_Octoboss_Move::Step(const Engine::Curve& curve, float speed, bool limited) {
    // During the wait the progress stays at 0 and the move counts as not done.
    if (!canMove || !Ctrl) return false;
    lerpValue += Engine::Time::Delta() * speed;
    float f = curve.Evaluate(lerpValue);
    // Unlimited, a curve may overshoot: sinking from y 3.1 to -7.2, an output of -0.1 first lifts
    // the boss to 4.13.
    if (limited) f = std::clamp(f, 0.0f, 1.0f);
    // Rising from y -7.2 to 3.1, a curve output of 0.5 puts the boss at -7.2 + 10.3 * 0.5 = -2.05.
    Ctrl->object().SetPosition(startPos + (targetPos - startPos) * f);
    // The end depends on the progress, not on the curve: a curve that ends at 0.9 leaves the boss
    // short of its target.
    return lerpValue >= 1;
}

// Init.

void State_Octoboss_Init::OnActivate() {
    State_Octoboss_Base::OnActivate();
    if (Fsm) Fsm->ChangeState<State_Octoboss_Idle>();
}

// Idle: under the sea, scrolling in with the level.

void State_Octoboss_Idle::OnActivate() {
    State_Octoboss_Base::OnActivate();
    mainCam = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    if (!Ctrl) return;
    glm::vec3 at = Ctrl->object().Position();
    // Only the height is set. The x stays, so in later cycles the boss drifts on from where it
    // sank.
    at.y = HiddenY;
    Ctrl->object().SetPosition(at);
}

void State_Octoboss_Idle::OnUpdate() {
    if (!Ctrl) return;
    auto level = Ctrl->LevelCtrl();
    auto speed = level ? level->CurrentLevelSpeed() : nullptr;
    if (speed) Ctrl->object().Translate({-Engine::Time::Delta() * speed->value, 0, 0}, true);
    // Tried again on each update while no camera was found; until there is one the boss cannot
    // leave this state.
    if (!mainCam) mainCam = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    // The limit is 85% of the way across the screen. A boss already left of it when Idle begins
    // rises on the first update.
    if (mainCam && mainCam->WorldToViewportPoint(Ctrl->object().Position()).x < AppearAtScreenX && Fsm)
        Fsm->ChangeState<State_Octoboss_Appear>();
}

// Appear: the rise, with a splash where it breaks the surface.

void State_Octoboss_Appear::OnActivate() {
    State_Octoboss_Base::OnActivate();
    const glm::vec3 at = Ctrl ? Ctrl->object().Position() : glm::vec3(0);
    Begin({at.x, FightY, at.z}, WaitBeforeMove);
    splashShown = false;
}

void State_Octoboss_Appear::OnUpdate() {
    // Stands in when there is no data. It lives until the function returns, so the reference below
    // stays valid.
    const OctobossData defaults;
    const OctobossData& d = Data ? *Data : defaults;
    const bool done = Step(d.appearanceCurve, d.appearanceSpeed, true);
    // Tested before the change of state, so that a long frame taking the progress from 0.4 past 1
    // still brings the splash.
    if (!splashShown && lerpValue >= SplashInRise) {
        splashShown = true;
        PlaceSplash();
    }
    if (done && Fsm) Fsm->ChangeState<State_Octoboss_Shoot>();
}

// Shoot: a few shots from its mouth while it follows the rider's height.

void State_Octoboss_Shoot::Describe(Engine::Fields& fields) {
    State_Octoboss_Base::Describe(fields);
    fields.State(FIELD(shootCounter));
    fields.State(FIELD(shotsPlaced));
}

void State_Octoboss_Shoot::OnActivate() {
    State_Octoboss_Base::OnActivate();
    player = GameCtrl ? GameCtrl->CurrentPlayer() : nullptr;
    // The state is entered again in each cycle, so the counts of the last round have to go.
    shootTimer = 0;
    shootCounter = 0;
    shotsPlaced = 0;
}

void State_Octoboss_Shoot::OnUpdate() {
    FollowRider(player, currentVelocity);
    const OctobossData defaults;
    const OctobossData& d = Data ? *Data : defaults;
    shootTimer += Engine::Time::Delta();
    // The timer and the count move on with each request, so that a slow load does not bring a burst.
    if (shootTimer >= d.shootRate && shootCounter < d.shootMaxBullets) {
        // With a shootRate of 0.5 and three shots, the requests go out at about 0.5, 1.0 and 1.5
        // s. The excess over the rate is dropped, so each interval is rounded up to a whole frame.
        shootTimer = 0;
        ++shootCounter;
        StartRoutine(PlaceShot());
    }
    // Waits for the shots placed, not those requested, so the boss does not move on while one is
    // still loading. A maximum of 0 ends the state on its first update.
    if (shotsPlaced >= d.shootMaxBullets && Fsm) Fsm->ChangeState<State_OctoBoss_MoveForward>();
}

Engine::Routine State_Octoboss_Shoot::PlaceShot() {
    if (!Ctrl || !Data) co_return;
    // The shot starts at this state's own object, not at the boss's root, and becomes a sibling of
    // the boss, so it does not move with it.
    const Engine::Ref<Engine::Object> shot = co_await Engine::Assets::Get().Instantiate(
        Data->shootPrefab, {Ctrl->object().Parent(), object().Position(), 0, true});
    if (shot) {
        const float s = Engine::Random::Range(Data->shootPrefabScale.x, Data->shootPrefabScale.y);
        shot->SetLocalScale(glm::vec3(s));
    }
    // Counted even when the shot failed to load; otherwise the state would wait for it forever.
    ++shotsPlaced;
    StartRoutine(ShowShootingLook());
}

Engine::Routine State_Octoboss_Shoot::ShowShootingLook() {
    if (!Ctrl) co_return;
    Show(Ctrl->OctoShootingObj(), true);
    Show(Ctrl->OctoMainObj(), false);
    co_await Engine::Wait{ShootingLookTime};
    Show(Ctrl->OctoShootingObj(), false);
    Show(Ctrl->OctoMainObj(), true);
}

void State_Octoboss_Shoot::OnDeactivate() {
    State_Octoboss_Base::OnDeactivate();
    if (!Ctrl) return;
    // The final shot ends the state well before its 0.3 s look is over, so the normal look is put
    // back here.
    Show(Ctrl->OctoShootingObj(), false);
    Show(Ctrl->OctoMainObj(), true);
}

// MoveForward: in close to the rider.

void State_OctoBoss_MoveForward::OnActivate() {
    State_Octoboss_Base::OnActivate();
    auto player = GameCtrl ? GameCtrl->CurrentPlayer() : nullptr;
    auto rb = player ? player->Rb() : nullptr;
    const glm::vec3 at = Ctrl ? Ctrl->object().Position() : glm::vec3(0);
    // Without a rider body the two offsets cancel out and the boss keeps its x.
    const float riderX = rb ? rb->Position().x : at.x - InFrontOfRider;
    // The rider's x is read once, here: at -3 the boss heads for 4, even if the rider moves on
    // during the wait. The height returns to FightY because the Shoot phase has changed it.
    Begin({riderX + InFrontOfRider, FightY, at.z}, WaitBeforeMove);
}

void State_OctoBoss_MoveForward::OnUpdate() {
    const OctobossData defaults;
    const OctobossData& d = Data ? *Data : defaults;
    if (Step(d.moveForwardCurve, d.moveForwardSpeed, true) && Fsm)
        Fsm->ChangeState<State_Octoboss_HandsAttack>();
}

// HandsAttack: one arm, then the other, then the first again, following the rider's height.

void State_Octoboss_HandsAttack::OnActivate() {
    State_Octoboss_Base::OnActivate();
    player = GameCtrl ? GameCtrl->CurrentPlayer() : nullptr;
    StartRoutine(Arms());
}

void State_Octoboss_HandsAttack::OnUpdate() { FollowRider(player, currentVelocity); }

Engine::Routine State_Octoboss_HandsAttack::Arms() {
    if (!Ctrl) co_return;
    auto a = Ctrl->HandAnimA();
    auto b = Ctrl->HandAnimB();
    // Counted from activation, the arms strike at 0.5, 1.5 and 2.5 s, and the state ends at 4.5 s.
    co_await Engine::Wait{0.5f};
    if (a) a->SetTrigger(HandTrigger);
    co_await Engine::Wait{1};
    if (b) b->SetTrigger(HandTrigger);
    // Clears a trigger the first arm may not have used up, so that it cannot set off an extra
    // strike later.
    if (a) a->ResetTrigger(HandTrigger);
    co_await Engine::Wait{1};
    if (a) a->Play(ArmState);
    co_await Engine::Wait{2};
    if (Fsm) Fsm->ChangeState<State_Octoboss_MoveBack>();
}

// MoveBack.

void State_Octoboss_MoveBack::OnActivate() {
    State_Octoboss_Base::OnActivate();
    const glm::vec3 at = Ctrl ? Ctrl->object().Position() : glm::vec3(0);
    // A wait of 0 lets the move start on the next step; from x 4 the boss backs off to 9.
    Begin({at.x + BackOff, FightY, at.z}, 0);
}

void State_Octoboss_MoveBack::OnUpdate() {
    const OctobossData defaults;
    const OctobossData& d = Data ? *Data : defaults;
    if (Step(d.moveBackCurve, d.moveBackSpeed, true) && Fsm) Fsm->ChangeState<State_Octoboss_MoveOut>();
}

// MoveOut: the sinking; near its end the curved bullets leave.

void State_Octoboss_MoveOut::OnActivate() {
    State_Octoboss_Base::OnActivate();
    const glm::vec3 at = Ctrl ? Ctrl->object().Position() : glm::vec3(0);
    Begin({at.x, HiddenY, at.z}, WaitBeforeMove);
    landSplashSpawned = false;
}

void State_Octoboss_MoveOut::OnUpdate() {
    const OctobossData defaults;
    const OctobossData& d = Data ? *Data : defaults;
    const bool done = Step(d.moveOutCurve, d.moveOutSpeed, false);
    // One flag covers both the bullets and the splash, so each sinking brings them once.
    if (!landSplashSpawned && lerpValue >= BulletsInSinking) {
        landSplashSpawned = true;
        // The launch routines belong to the controller, so bullets still waiting for their delay
        // leave even after this state has ended.
        if (Ctrl) Ctrl->SpawnOctoBullets();
        PlaceSplash();
    }
    if (done && Fsm) Fsm->ChangeState<State_Octoboss_Idle>();
}

}  // namespace Kiro::Enemies

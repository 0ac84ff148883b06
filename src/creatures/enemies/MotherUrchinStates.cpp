/*
 * Runs the boss fight as a set of states that hand over to one another through the state machine.
 * Init passes to Idle, Idle to Appear, and Appear to MoveUpDown, which from then on alternates
 * with one of three attacks until a kill leads to Death. The base state caches the shared
 * references and listens to the controller's events only between activation and deactivation. What
 * must outlive a single state, the attack index, the laser pattern and the child urchins, is kept
 * on the controller. Clips report their end through callbacks, and routines time the shots.
 */
#include "creatures/enemies/MotherUrchinStates.h"

#include <cmath>

#include "core/audio/AudioController.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/LaserController.h"
#include "creatures/enemies/MotherUrchinController.h"
#include "creatures/enemies/MotherUrchinData.h"
#include "creatures/enemies/UrchinController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "rider/player/IPlayer.h"
#include "rider/projectiles/TargetedBulletController.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(State_MotherUrchin_Init, "Kiro.Enemies.State_MotherUrchin_Init");
REGISTER_COMPONENT(State_MotherUrchin_Idle, "Kiro.Enemies.State_MotherUrchin_Idle");
REGISTER_COMPONENT(State_MotherUrchin_Appear, "Kiro.Enemies.State_MotherUrchin_Appear");
REGISTER_COMPONENT(State_MotherUrchin_MoveUpDown, "Kiro.Enemies.State_MotherUrchin_MoveUpDown");
REGISTER_COMPONENT(State_MotherUrchin_ShootBigBullets, "Kiro.Enemies.State_MotherUrchin_ShootBigBullets");
REGISTER_COMPONENT(State_MotherUrchin_ShootSmallBullets, "Kiro.Enemies.State_MotherUrchin_ShootSmallBullets");
REGISTER_COMPONENT(State_MotherUrchin_ShootLasers, "Kiro.Enemies.State_MotherUrchin_ShootLasers");
REGISTER_COMPONENT(State_MotherUrchin_Death, "Kiro.Enemies.State_MotherUrchin_Death");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float BigBulletDelay = 0.6f;    // seconds from a big shot's pose to its bullet
constexpr float SmallBulletDelay = 0.9f;  // seconds from the fan's pose to its first bullet
constexpr float AfterFan = 1;             // seconds after the fan's last bullet
constexpr float FanTurnDegrees = 220;     // the fan's first aim, turned about the view axis
constexpr float ChildOffset = 3;          // her children rise this far above and below her

Engine::SkeletonAnimation* Body(const Engine::Ref<MotherUrchinController>& ctrl) {
    return ctrl ? ctrl->MainAnim().Get() : nullptr;
}

/// Her laser's skeleton also shows the flashes of her shots: it is shown for them.
Engine::Ref<LaserController> ShownLaser(const Engine::Ref<MotherUrchinController>& ctrl) {
    // Comes back null when she or her laser is missing, so callers test the result before they
    // fire. The laser's object and its skeleton's object are switched on separately, as either may
    // have been left off.
    auto laser = ctrl ? ctrl->MainLaserCtrl() : nullptr;
    if (!laser) return laser;
    laser->object().SetActive(true);
    if (laser->mainAnim) laser->mainAnim->object().SetActive(true);
    return laser;
}

// A positive angle turns counter-clockwise and z is left alone: (1, 0, 0) turned by 90 degrees
// becomes (0, 1, 0). The length stays the same, so repeated turns keep an aim at a constant
// distance.
glm::vec3 TurnAboutViewAxis(glm::vec3 v, float degrees) {
    const float a = glm::radians(degrees);
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

/// Plays a clip once on the body's track 0 and tells `owner` when it has played.
template <class T>
Engine::TrackEntry* PlayOnce(Engine::SkeletonAnimation* body, const Engine::AnimationRef& clip, T* owner,
                             void (T::*onComplete)(Engine::TrackEntry&)) {
    // Null means that no clip was started and onComplete will not be called. Callers keep the
    // entry so that they can unsubscribe when their state ends before the clip does.
    if (!body || !clip.IsSet()) return nullptr;
    auto& entry = body->AnimationState().SetAnimation(0, clip, false);
    entry.Complete.Subscribe(owner, onComplete);
    return &entry;
}

// Uses track 0 like PlayOnce, so the loop takes the place of the pose that was playing there.
void PlayLoop(Engine::SkeletonAnimation* body, const Engine::AnimationRef& clip) {
    if (body && clip.IsSet()) body->AnimationState().SetAnimation(0, clip, true);
}
}  // namespace

// Base.

void State_MotherUrchin_Base::OnCreate() {
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    // The states must sit below the controller in the scene for this lookup to find it. Without a
    // controller the remaining references stay null, which is why the helpers below test them
    // before use.
    Ctrl = Engine::Ref<MotherUrchinController>(GetComponentInParent<MotherUrchinController>());
    if (!Ctrl) return;
    Fsm = Ctrl->Fsm();
    Data = Ctrl->Settings();
    AudioCtrl = Ctrl->AudioCtrl();
}

// Listening only while active means that a hit is answered by the current state and not by all of
// them. An override has to call this one, or its state would neither sound hits nor react to the
// kill.
void State_MotherUrchin_Base::OnActivate() { RegisterEvents(); }

void State_MotherUrchin_Base::OnDeactivate() { UnregisterEvents(); }

void State_MotherUrchin_Base::RegisterEvents() {
    if (!Ctrl) return;
    Ctrl->EnemyHit.Subscribe(this, &State_MotherUrchin_Base::OnEnemyHit);
    Ctrl->EnemyKilled.Subscribe(this, &State_MotherUrchin_Base::OnEnemyKilled);
}

void State_MotherUrchin_Base::UnregisterEvents() {
    if (!Ctrl) return;
    Ctrl->EnemyHit.Unsubscribe(this, &State_MotherUrchin_Base::OnEnemyHit);
    Ctrl->EnemyKilled.Unsubscribe(this, &State_MotherUrchin_Base::OnEnemyKilled);
}

void State_MotherUrchin_Base::OnEnemyHit() {
    if (Data) PlayOneShot(Data->sfxHit);
}

// Death overrides this with an empty body, so a kill reported while she is already dying does not
// enter that state a second time.
void State_MotherUrchin_Base::OnEnemyKilled() {
    if (Fsm) Fsm->ChangeState<State_MotherUrchin_Death>();
}

// The audio controller is an optional field; without one she is silent and the fight runs on
// unchanged.
void State_MotherUrchin_Base::Play(const Audio::AudioData& sound, bool loop) {
    if (AudioCtrl) AudioCtrl->Play(&sound, loop);
}

void State_MotherUrchin_Base::PlayOneShot(const Audio::AudioData& sound) {
    if (AudioCtrl) AudioCtrl->PlayOneShot(&sound);
}

void State_MotherUrchin_Base::SetColliderEnabled(bool enabled) {
    if (auto coll = Ctrl ? Ctrl->Coll() : nullptr) coll->SetEnabled(enabled);
}

// Moves the controller's object, not the state's own, and keeps its x and z.
void State_MotherUrchin_Base::SetY(float y) {
    if (!Ctrl) return;
    glm::vec3 at = Ctrl->object().Position();
    at.y = y;
    Ctrl->object().SetPosition(at);
}

// Without a wave the height counts as 0, which also puts mid-wave at 0.
float State_MotherUrchin_Base::WaveHeight() const {
    auto wave = Ctrl ? Ctrl->WaveCtrl() : nullptr;
    return wave ? wave->WaveHeight() : 0;
}

void State_MotherUrchin_Base::EndAttack() {
    // The index must advance before the state changes: MoveUpDown reads it to choose both the side
    // of its arc and the attack that follows. After the big bullets it goes from 0 to 1, so she
    // dips and then fires the fan.
    if (Ctrl) Ctrl->UpdateAttackIndex();
    if (Fsm) Fsm->ChangeState<State_MotherUrchin_MoveUpDown>();
}

// Init.

void State_MotherUrchin_Init::OnActivate() {
    State_MotherUrchin_Base::OnActivate();
    SetColliderEnabled(false);
    if (auto* body = Body(Ctrl)) body->object().SetActive(false);
    // Comes last, once the body and the collider are off, because this state has nothing to wait
    // for.
    if (Fsm) Fsm->ChangeState<State_MotherUrchin_Idle>();
}

// Idle: hidden under the sea, scrolling in, then waiting near the right edge for the fight.

void State_MotherUrchin_Idle::OnActivate() {
    State_MotherUrchin_Base::OnActivate();
    mainCam = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    SetColliderEnabled(false);
    // The height is set once here; OnUpdate then changes only her horizontal place.
    SetY(HiddenY);
}

void State_MotherUrchin_Idle::OnUpdate() {
    if (!Ctrl) return;
    if (!mainCam) mainCam = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    auto level = Ctrl->LevelCtrl();
    // Viewport x runs from 0 at the left edge of the screen to 1 at the right. With no camera it
    // counts as 1, so she keeps scrolling and does not start the fight from an unknown place.
    const float x = mainCam ? mainCam->WorldToViewportPoint(Ctrl->object().Position()).x : 1;
    if (x < AppearAtScreenX) {
        if (level && level->IsBossFight() && Fsm) Fsm->ChangeState<State_MotherUrchin_Appear>();
        // Past the threshold she stops scrolling whether or not the fight is on, and this check
        // repeats each update until it is.
        return;
    }
    auto speed = level ? level->CurrentLevelSpeed() : nullptr;
    // Moves her left at the level's own speed, so she seems fixed to the scenery: at speed 4 a
    // frame of 0.02 seconds shifts her by 0.08.
    if (speed) Ctrl->object().Translate({-Engine::Time::Delta() * speed->value, 0, 0}, true);
}

// Appear.

void State_MotherUrchin_Appear::Describe(Engine::Fields& fields) {
    State_MotherUrchin_Base::Describe(fields);
    fields.Required(FIELD(animRef));
}

void State_MotherUrchin_Appear::OnActivate() {
    State_MotherUrchin_Base::OnActivate();
    auto* body = Body(Ctrl);
    if (body) {
        body->Advance(0);
        body->object().SetActive(true);
        auto& entry = body->AnimationState().SetAnimation(0, animRef, false);
        // No blend from an earlier pose and a start at time zero, so the clip shows from its very
        // first frame.
        entry.mixDuration = 0;
        entry.trackTime = 0;
        entry.Complete.Subscribe(this, &State_MotherUrchin_Appear::OnAppeared);
        animTrack = Engine::Ref<Engine::TrackEntry>(&entry);
    }
    // She goes from HiddenY to mid-wave in one step, so any gradual rise has to come from the
    // clip. A wave height of 6 puts her at 3.
    SetY(0.5f * WaveHeight());
    if (Data) Play(Data->sfxSpawn);
    // Without a body there is no clip whose end could move the fight on, so the state is left at
    // once.
    if (!body && Fsm) Fsm->ChangeState<State_MotherUrchin_MoveUpDown>();
}

void State_MotherUrchin_Appear::OnDeactivate() {
    State_MotherUrchin_Base::OnDeactivate();
    // If the state ends before the clip does, a late completion must not pull the machine into
    // MoveUpDown.
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_MotherUrchin_Appear::OnAppeared);
}

void State_MotherUrchin_Appear::OnAppeared(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_MotherUrchin_Appear::OnAppeared);
    // Her collider has been off since Init and comes on only now, when the clip has played to its
    // end.
    SetColliderEnabled(true);
    if (Fsm) Fsm->ChangeState<State_MotherUrchin_MoveUpDown>();
}

// MoveUpDown.

void State_MotherUrchin_MoveUpDown::Describe(Engine::Fields& fields) {
    State_MotherUrchin_Base::Describe(fields);
    fields.Required(FIELD(animRef));
    fields.State(FIELD(moveUpDownLerp));
}

void State_MotherUrchin_MoveUpDown::OnActivate() {
    State_MotherUrchin_Base::OnActivate();
    PlayLoop(Body(Ctrl), animRef);
    // The state object is used again for every move, so the progress has to start over each time.
    moveUpDownLerp = 0;
}

// With a wave height of 6, mid-wave is 3. Where the curve gives 1.5, she is at 4.5 before the big
// bullets or the lasers and at 1.5 before the fan. Without settings the offset is 0 and she stays
// at mid-wave.
float State_MotherUrchin_MoveUpDown::TargetHeight(float lerp) const {
    const float c = Data ? Data->moveUpDownCurve.Evaluate(lerp) : 0;
    const float mid = 0.5f * WaveHeight();
    return Ctrl && Ctrl->CurrentAttackIndex() == 1 ? mid - c : mid + c;
}

void State_MotherUrchin_MoveUpDown::OnUpdate() {
    if (!Ctrl) return;
    const float speed = Data ? Data->moveUpDownSpeed : MotherUrchinData().moveUpDownSpeed;
    // At the default speed of 0.5 a move takes two seconds. The last step can carry the progress
    // slightly past 1, and the curve is then evaluated there.
    moveUpDownLerp += Engine::Time::Delta() * speed;
    // The height is set before the end is tested, so the final step is applied too. The wave
    // height is read anew each time, so she follows it if it changes during the move.
    SetY(TargetHeight(moveUpDownLerp));
    if (moveUpDownLerp < 1 || !Fsm) return;
    switch (Ctrl->CurrentAttackIndex()) {
        case 0:
            Fsm->ChangeState<State_MotherUrchin_ShootBigBullets>();
            break;
        case 1:
            Fsm->ChangeState<State_MotherUrchin_ShootSmallBullets>();
            break;
        // UpdateAttackIndex keeps the index within 0 to 2, so this is the laser attack.
        default:
            Fsm->ChangeState<State_MotherUrchin_ShootLasers>();
            break;
    }
}

// Big bullets: a pose, a sound and a bullet from her mouth every fire-rate seconds.

void State_MotherUrchin_ShootBigBullets::Describe(Engine::Fields& fields) {
    State_MotherUrchin_Base::Describe(fields);
    fields.Required(FIELD(animRef));
    fields.Required(FIELD(idleAnimRef));
    fields.State(FIELD(bulletCounter));
}

void State_MotherUrchin_ShootBigBullets::OnActivate() {
    State_MotherUrchin_Base::OnActivate();
    bulletTimer = 0;
    bulletCounter = 0;
}

void State_MotherUrchin_ShootBigBullets::OnUpdate() {
    // Stands in when there are no settings. It is declared before the reference because that may
    // bind to it and must not outlive it.
    const MotherUrchinData defaults;
    const MotherUrchinData& d = Data ? *Data : defaults;
    bulletTimer += Engine::Time::Delta();
    // The first shot comes one full interval after the state begins. The timer restarts from zero,
    // so time beyond the interval is not carried over to the next shot.
    if (bulletTimer >= d.bigBulletFireRate) {
        StartRoutine(FireBulletDelayed());
        bulletTimer = 0;
        ++bulletCounter;
    }
    if (bulletCounter >= d.bigBulletAmount) EndAttack();
}

Engine::Routine State_MotherUrchin_ShootBigBullets::FireBulletDelayed() {
    if (Data) Play(Data->sfxBigBulletsFire);
    if (auto laser = ShownLaser(Ctrl)) laser->FireBigBullet();
    // A shot may begin while the clip of the one before is still known here. Its handler is
    // removed first, or its completion could put the idle loop over the new pose.
    if (bulletTrack)
        bulletTrack->Complete.Unsubscribe(this, &State_MotherUrchin_ShootBigBullets::OnShotPlayed);
    bulletTrack = Engine::Ref<Engine::TrackEntry>(
        PlayOnce(Body(Ctrl), animRef, this, &State_MotherUrchin_ShootBigBullets::OnShotPlayed));
    co_await Engine::Wait{BigBulletDelay};
    // The references are tested after the wait because they may have gone during it. The mouth's
    // position is also read only now, so the bullet starts where the mouth is at this moment.
    if (!Ctrl || !Data || !Ctrl->MouthSpawnPos()) co_return;
    // The bullet is placed under her parent and not under her, so it does not move along with her
    // body.
    Engine::Assets::Get().Instantiate(Data->bigBulletPrefab,
                                      {Ctrl->object().Parent(), Ctrl->MouthSpawnPos()->Position(), 0, true});
}

void State_MotherUrchin_ShootBigBullets::OnShotPlayed(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_MotherUrchin_ShootBigBullets::OnShotPlayed);
    PlayLoop(Body(Ctrl), idleAnimRef);
}

void State_MotherUrchin_ShootBigBullets::OnDeactivate() {
    State_MotherUrchin_Base::OnDeactivate();
    // Switches off the laser object that ShownLaser switched on for the flashes.
    if (auto laser = Ctrl ? Ctrl->MainLaserCtrl() : nullptr) laser->object().SetActive(false);
    // Ends the waits in FireBulletDelayed, so no bullet is launched after the state is over.
    StopAllRoutines();
    if (bulletTrack)
        bulletTrack->Complete.Unsubscribe(this, &State_MotherUrchin_ShootBigBullets::OnShotPlayed);
}

// The fan of small bullets.

void State_MotherUrchin_ShootSmallBullets::Describe(Engine::Fields& fields) {
    State_MotherUrchin_Base::Describe(fields);
    fields.Required(FIELD(animRef));
    fields.Required(FIELD(idleAnimRef));
}

void State_MotherUrchin_ShootSmallBullets::OnActivate() {
    State_MotherUrchin_Base::OnActivate();
    // The attack runs as a chain of routines: the pose and its delay, then the bullets, then a
    // pause that ends in EndAttack. The two waits alone take 0.9 and 1 seconds, and the time to
    // load the bullets comes on top.
    StartRoutine(FireBulletDelayed());
    if (Data) Play(Data->sfxSmallBulletsFire);
}

void State_MotherUrchin_ShootSmallBullets::OnDeactivate() {
    State_MotherUrchin_Base::OnDeactivate();
    if (bulletTrack)
        bulletTrack->Complete.Unsubscribe(this, &State_MotherUrchin_ShootSmallBullets::OnShotPlayed);
}

void State_MotherUrchin_ShootSmallBullets::OnShotPlayed(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_MotherUrchin_ShootSmallBullets::OnShotPlayed);
    PlayLoop(Body(Ctrl), idleAnimRef);
}

Engine::Routine State_MotherUrchin_ShootSmallBullets::FireBulletDelayed() {
    if (auto laser = ShownLaser(Ctrl)) laser->FireSmallBullet();
    bulletTrack = Engine::Ref<Engine::TrackEntry>(
        PlayOnce(Body(Ctrl), animRef, this, &State_MotherUrchin_ShootSmallBullets::OnShotPlayed));
    co_await Engine::Wait{SmallBulletDelay};
    StartRoutine(ShootBullets());
}

glm::vec3 State_MotherUrchin_ShootSmallBullets::FirstAimOffset(glm::vec3 boss, float riderX) {
    // With her at (8, 1, 0) and the rider at x = -4, the vector before the turn is (-6, 2, 0).
    // Turned by 220 degrees it becomes about (5.9, 2.3, 0). The result is an offset, which
    // ShootBullets adds to her position.
    return TurnAboutViewAxis({boss.x + riderX - 10, 2 * boss.y, 2 * boss.z}, FanTurnDegrees);
}

Engine::Routine State_MotherUrchin_ShootSmallBullets::ShootBullets() {
    if (!Ctrl || !Data) co_return;
    auto player = GameCtrl ? GameCtrl->CurrentPlayer() : nullptr;
    auto rb = player ? player->Rb() : nullptr;
    // The rider's place is read once for the whole fan, so movement during the attack does not
    // bend it. Without a player or a body, x counts as 0.
    const float riderX = rb ? rb->Position().x : 0;
    glm::vec3 aim = FirstAimOffset(Ctrl->object().Position(), riderX);
    // Each bullet is awaited before the next is requested, so they appear one after another in the
    // order of the fan.
    for (int i = 0; i < Data->smallBulletAmount; ++i) {
        const glm::vec3 target = Ctrl->object().Position() + aim;
        const glm::vec3 mouth =
            Ctrl->MouthSpawnPos() ? Ctrl->MouthSpawnPos()->Position() : Ctrl->object().Position();
        // Should she die while it loads, the bullet is released with this routine: none flies aimless.
        const Engine::Ref<Engine::Object> bullet = co_await Engine::Assets::Get().Instantiate(
            Data->smallBulletPrefab, {Ctrl->object().Parent(), mouth, 0, true});
        if (bullet)
            if (auto* targeted = bullet->GetComponent<Player::TargetedBulletController>())
                targeted->SetTarget(target);
        // Eight bullets at the default spread of 20 degrees have seven gaps, so the last aim lies
        // 140 degrees from the first.
        aim = TurnAboutViewAxis(aim, Data->smallBulletSpread);
    }
    StartRoutine(SwitchStateAfter());
}

Engine::Routine State_MotherUrchin_ShootSmallBullets::SwitchStateAfter() {
    co_await Engine::Wait{AfterFan};
    EndAttack();
}

// Lasers: her mouth laser and her two children's, in one of three sequences.

void State_MotherUrchin_ShootLasers::Describe(Engine::Fields& fields) {
    State_MotherUrchin_Base::Describe(fields);
    fields.Required(FIELD(laserChargeAnimRef));
    fields.Required(FIELD(laserFireAnimRef));
    fields.Required(FIELD(idleAnimRef));
}

void State_MotherUrchin_ShootLasers::OnActivate() {
    State_MotherUrchin_Base::OnActivate();
    if (auto laser = Ctrl ? Ctrl->MainLaserCtrl() : nullptr) laser->object().SetActive(true);
    // Both children are requested before the sequence starts. Each sequence waits at least two
    // seconds before it uses one, which gives them time to load; a child that is not there by then
    // is skipped by ShootChildLaser.
    StartRoutine(SpawnChild(true));
    StartRoutine(SpawnChild(false));
    switch (Ctrl ? Ctrl->LaserPatternIndex : 0) {
        case 0:
            StartRoutine(LaserSequenceA());
            break;
        case 1:
            StartRoutine(LaserSequenceB());
            break;
        default:
            StartRoutine(LaserSequenceC());
            break;
    }
}

void State_MotherUrchin_ShootLasers::OnDeactivate() {
    State_MotherUrchin_Base::OnDeactivate();
    if (animTrackCharge)
        animTrackCharge->Complete.Unsubscribe(this, &State_MotherUrchin_ShootLasers::OnCharged);
    // Advancing on the way out gives the next laser attack the next sequence, 0, 1, 2 and then 0
    // again. This also happens when her death cuts the attack short.
    if (Ctrl) Ctrl->LaserPatternIndex = Ctrl->LaserPatternIndex + 1 > 2 ? 0 : Ctrl->LaserPatternIndex + 1;
}

Engine::Routine State_MotherUrchin_ShootLasers::SpawnChild(bool top) {
    if (!Ctrl) co_return;
    // The places are fixed from her position at this moment: with her at height 3, the children
    // start at 6 and 0.
    const glm::vec3 at = Ctrl->object().Position() + glm::vec3(0, top ? ChildOffset : -ChildOffset, 0);
    const Engine::Ref<Engine::Object> child = co_await Engine::Assets::Get().Instantiate(
        Ctrl->UrchinPrefab(), {Ctrl->object().Parent(), at, 0, true});
    // Loading takes time, so she is tested again before the child is handed to her.
    if (!child || !Ctrl) co_return;
    Engine::Ref<UrchinController> urchin(child->GetComponent<UrchinController>());
    // The child needs this link to pass its hits on to her; KillEnemy cuts it again.
    if (urchin) urchin->SetMother(Ctrl);
    if (top)
        Ctrl->SetChildUrchinTop(urchin);
    else
        Ctrl->SetChildUrchinBottom(urchin);
}

// Counted from the start, her own laser runs from 0 to 4 seconds and both children's from 3.5 to
// 7.5. The children leave at 8.5 and the attack ends at 9.5.
Engine::Routine State_MotherUrchin_ShootLasers::LaserSequenceA() {
    StartRoutine(ShootMainLaser(4));
    co_await Engine::Wait{3.5f};
    StartRoutine(ShootChildLaser(true, 4));
    StartRoutine(ShootChildLaser(false, 4));
    co_await MoveOutAndSwitchAfter(5, 6);
}

// The children go first, from 2 to 6 seconds, and her own laser follows from 5.5 to 9.5. The
// children leave at 10.5 and the attack ends at 11.5.
Engine::Routine State_MotherUrchin_ShootLasers::LaserSequenceB() {
    co_await Engine::Wait{2};
    StartRoutine(ShootChildLaser(true, 4));
    StartRoutine(ShootChildLaser(false, 4));
    co_await Engine::Wait{3.5f};
    StartRoutine(ShootMainLaser(4));
    co_await MoveOutAndSwitchAfter(5, 6);
}

// The lasers overlap in turn: top from 2 to 4.5 seconds, her own from 3 to 5.5, bottom from 4 to
// 6.5. The children leave at 9 and the attack ends at 10.
Engine::Routine State_MotherUrchin_ShootLasers::LaserSequenceC() {
    co_await Engine::Wait{2};
    StartRoutine(ShootChildLaser(true, 2.5f));
    co_await Engine::Wait{1};
    StartRoutine(ShootMainLaser(2.5f));
    co_await Engine::Wait{1};
    StartRoutine(ShootChildLaser(false, 2.5f));
    co_await MoveOutAndSwitchAfter(5, 6);
}

// Both times count from the call, not from each other: 5 and 6 mean a wait of five seconds, the
// move out, and one second more.
Engine::Routine State_MotherUrchin_ShootLasers::MoveOutAndSwitchAfter(float moveOutAt, float endAt) {
    co_await Engine::Wait{moveOutAt};
    MoveChildrenOut();
    co_await Engine::Wait{endAt - moveOutAt};
    SwitchState();
}

Engine::Routine State_MotherUrchin_ShootLasers::ShootMainLaser(float seconds) {
    auto laser = Ctrl ? Ctrl->MainLaserCtrl() : nullptr;
    if (!laser) co_return;
    if (animTrackCharge)
        animTrackCharge->Complete.Unsubscribe(this, &State_MotherUrchin_ShootLasers::OnCharged);
    animTrackCharge = Engine::Ref<Engine::TrackEntry>(
        PlayOnce(Body(Ctrl), laserChargeAnimRef, this, &State_MotherUrchin_ShootLasers::OnCharged));
    laser->Charge();
    if (Data) Play(Data->sfxChargeLaser);
    // The time includes the charge, since the beam starts only in OnCharged. With 4 seconds and a
    // charge clip of one, the beam has about three before StopFire.
    co_await Engine::Wait{seconds};
    laser->StopFire();
    if (Data) Play(Data->sfxDespawnLaser);
    // StopFire need not end the beam at once, so her firing pose is held until the laser reports
    // that it has stopped.
    co_await Engine::While([laser] { return laser && laser->IsShooting(); });
    PlayLoop(Body(Ctrl), idleAnimRef);
}

// The end of the charge clip is what fires the beam, so the length of that clip sets the delay
// between warning and shot.
void State_MotherUrchin_ShootLasers::OnCharged(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_MotherUrchin_ShootLasers::OnCharged);
    StartRoutine(PlaySpawnAndIdleLaserSfx());
    PlayLoop(Body(Ctrl), laserFireAnimRef);
    if (auto laser = Ctrl ? Ctrl->MainLaserCtrl() : nullptr) laser->Fire();
}

Engine::Routine State_MotherUrchin_ShootLasers::PlaySpawnAndIdleLaserSfx() {
    if (!Data) co_return;
    Play(Data->sfxSpawnLaser);
    // The source needs a frame or two to start a sound it has not loaded yet.
    co_await Engine::Wait{0.1f};
    auto audio = AudioCtrl;
    // The idle sound loops on the same audio controller, so it waits for the spawn sound to
    // finish. With no audio source the wait ends immediately.
    co_await Engine::While([audio] { return audio && audio->AudioSrc() && audio->AudioSrc()->IsPlaying(); });
    Play(Data->sfxIdleLaser, true);
}

Engine::Routine State_MotherUrchin_ShootLasers::ShootChildLaser(bool top, float seconds) {
    if (!Ctrl) co_return;
    // The routine holds its own reference, so it can still stop this child's laser if the
    // controller's reference is cleared during the wait.
    Engine::Ref<UrchinController> child = top ? Ctrl->TopUrchinCtrl : Ctrl->BottomUrchinCtrl;
    if (!child) co_return;  // not loaded (or gone): that arm sits this one out
    child->CallAttackState();
    co_await Engine::Wait{seconds};
    // The child may have gone while its laser was firing, so it is tested again.
    if (!child) co_return;
    if (auto laser = child->LaserCtrl()) laser->StopFire();
    child->CallIdleAnim();
}

void State_MotherUrchin_ShootLasers::MoveChildrenOut() {
    if (!Ctrl) return;
    if (Ctrl->TopUrchinCtrl) Ctrl->TopUrchinCtrl->CallMoveOutState();
    if (Ctrl->BottomUrchinCtrl) Ctrl->BottomUrchinCtrl->CallMoveOutState();
}

void State_MotherUrchin_ShootLasers::SwitchState() {
    if (Ctrl) {
        // The controller lets go of the children here, after they were told to move out; the next
        // laser attack brings in a new pair.
        Ctrl->BottomUrchinCtrl = nullptr;
        Ctrl->TopUrchinCtrl = nullptr;
    }
    EndAttack();
}

// Death.

void State_MotherUrchin_Death::Describe(Engine::Fields& fields) {
    State_MotherUrchin_Base::Describe(fields);
    fields.Required(FIELD(animRef));
}

void State_MotherUrchin_Death::OnActivate() {
    State_MotherUrchin_Base::OnActivate();
    SetColliderEnabled(false);
    if (Ctrl) {
        // The loop works on pointers to the controller's own fields, so that setting them to null
        // clears those and not copies. Each child stops firing and is sent away before it is let
        // go.
        for (Engine::Ref<UrchinController>* child : {&Ctrl->TopUrchinCtrl, &Ctrl->BottomUrchinCtrl}) {
            if (*child) {
                if (auto laser = (*child)->LaserCtrl()) laser->StopFire();
                (*child)->CallMoveOutState();
            }
            *child = nullptr;
        }
        // Her own laser goes out with her.
        if (auto laser = Ctrl->MainLaserCtrl(); laser && laser->object().ActiveInHierarchy())
            laser->StopFire();
    }
    auto* body = Body(Ctrl);
    animTrack =
        Engine::Ref<Engine::TrackEntry>(PlayOnce(body, animRef, this, &State_MotherUrchin_Death::OnDied));
    if (Data) Play(Data->sfxDeath);
    // With no body or no clip OnDied would not be called, so she is released at once instead of
    // staying on the screen.
    if (!animTrack && Ctrl) Ctrl->DespawnBoss();
}

void State_MotherUrchin_Death::OnDeactivate() {
    State_MotherUrchin_Base::OnDeactivate();
    // Once the state is left, the end of the clip must not release her from here.
    if (animTrack) animTrack->Complete.Unsubscribe(this, &State_MotherUrchin_Death::OnDied);
}

void State_MotherUrchin_Death::OnDied(Engine::TrackEntry& entry) {
    entry.Complete.Unsubscribe(this, &State_MotherUrchin_Death::OnDied);
    // The usual end of the fight: she is released only after her death clip has played in full.
    if (Ctrl) Ctrl->DespawnBoss();
}

}  // namespace Kiro::Enemies

// The body: hits, health, the invincibility flash, the ramp and geyser entries, the contact relay and
// hazards; and the revive by height.

#include "core/audio/AudioController.h"
#include "core/audio/IMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "rider/player/PlayerCollider.h"
#include "rider/player/PlayerFlashController.h"
#include "rider/player/PlayerTrailController.h"
#include "rider/player/RideFixture.h"
#include "world/mechanics/GeysirController.h"

using namespace Kiro::Player;

namespace Kiro::PlayerTest {
namespace {

// Adds nothing to the ride but a known flash length; the body, its states and the list of heard
// events come from RideFixture, which starts the rider at 1 health on the wave.
class PlayerBodyTest : public RideFixture {
protected:
    // One second is the figure that the waits of Seconds(1.1f) below are cut to: they outlast a
    // flash by a tenth of a second. A longer flash here needs longer waits there, or the next hit
    // is ignored.
    PlayerBodyTest() { gameData->revivePlayerInvincibleTime = 1; }
};

// Health starts at 1, goes to the cap of 2, drops to 1 by a hit of value 3 and to 0 by
// AddHealth(-5). The last step shows that only RemoveHealth is a hit: it sends neither PlayerHit
// nor PlayerDied.
TEST_F(PlayerBodyTest, AHitTakesOnePointWhateverItsValueAndFlashesTheRiderUnhittable) {
    body->AddHealth(1);
    EXPECT_EQ(body->CurrentHealth(), 2);
    std::vector<int> added;
    // Subscribed after the first AddHealth, so the list begins with the second call and ends up as
    // 1 and -5.
    body->PlayerAddHealth.Subscribe(events, 9, [&](int v) { added.push_back(v); });
    body->AddHealth(1);  // capped at 2, yet the amount asked for is announced
    EXPECT_EQ(body->CurrentHealth(), 2);

    body->RemoveHealth(3, PlayerHitType::FallOnSky);
    EXPECT_EQ(body->CurrentHealth(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayerHit 1"}));
    EXPECT_FALSE(body->IsHitable());
    body->RemoveHealth(1, PlayerHitType::FallOnSky);  // during the flash: nothing
    EXPECT_EQ(body->CurrentHealth(), 1);
    EXPECT_EQ(heard.size(), 1u);

    Seconds(1.1f);
    EXPECT_TRUE(body->IsHitable());
    body->AddHealth(-5);  // lowers health, but no death
    EXPECT_EQ(body->CurrentHealth(), 0);
    EXPECT_EQ(added, (std::vector<int>{1, -5}));
    // Still the single PlayerHit from above: reaching 0 by a negative AddHealth announces no
    // death.
    EXPECT_EQ(heard.size(), 1u);
}

// Two protections overlap here, one timed and one tied to a state. Each is ended once while the
// other still holds, so a single shared flag that either could clear would fail one half of the
// test.
TEST_F(PlayerBodyTest, AFlashAndAStatesProtectionDoNotEndEachOther) {
    body->AddHealth(1);
    body->RemoveHealth(1, PlayerHitType::FallOnWave);  // the flash runs for 1 s
    // No frame runs between the hit and the first check, so the flash still has its whole second
    // left when the geyser state is entered and left again.
    PlaceAt(-6);
    Enter<State_Kiroer_Geysir>();      // protects while active
    Enter<State_Kiroer_DivingDown>();  // its end does not end the flash
    EXPECT_FALSE(body->IsHitable());
    PlaceAt(-6);
    Enter<State_Kiroer_Geysir>();
    Seconds(1.1f);  // the flash's end does not end the geyser's protection
    // Asserted first because the next check means nothing if the rider has left the geyser state
    // during the 1.1 s.
    ASSERT_TRUE(In<State_Kiroer_Geysir>()) << StateName();
    EXPECT_FALSE(body->IsHitable());
    // With the flash run out and the geyser state left, no protection remains, and the rider can
    // be hit again.
    Enter<State_Kiroer_DivingDown>();
    EXPECT_TRUE(body->IsHitable());
}

// Zero is the boundary: a vertical speed of -0.01 is refused and 0 is launched. The death case
// repeats the speed of 0 so that only being dead can be the reason for the refusal.
TEST_F(PlayerBodyTest, ARampLaunchesOnlyARiderThatIsNotMovingDownAndNotDead) {
    PlaceAt(4);
    body->Rb()->SetVelocity({0, -0.01f});
    body->EnteredRamp(10);
    EXPECT_TRUE(In<State_Kiroer_OnWaveGoingDown>()) << StateName();

    body->Rb()->SetVelocity({0, 0});
    body->EnteredRamp(10);
    EXPECT_TRUE(In<State_Kiroer_InAir>()) << StateName();
    EXPECT_TRUE(body->IsInRamp());
    // The argument of EnteredRamp becomes the vertical speed as it is, without a frame having to
    // run.
    EXPECT_FLOAT_EQ(body->CurrentVelocityY(), 10);
    Frames(3);
    EXPECT_TRUE(In<State_Kiroer_InAir>()) << "no landing while inside the ramp";
    body->ExitedRamp();
    EXPECT_FALSE(body->IsInRamp());

    // Height 4 on a wave of 9.24 is about 0.43 of the way up, so this death is the one on the wave
    // although the rider was in the air a moment ago.
    DieAt(4);
    body->Rb()->SetVelocity({0, 0});
    body->EnteredRamp(10);
    EXPECT_TRUE(In<State_Kiroer_DiedOnWave>()) << StateName();
}

// The lift grows with the share of the entry distance that the geyser has covered. The box is 4
// wide, so its right edge is 2 beyond its centre: centres at 25, 19 and 13 leave 12, 6 and 0 units
// to the rider at x 15, which gives 0, half and full geysirMaxForce. Steps is used instead of
// Frames so that each reading follows a known number of physics steps.
TEST_F(PlayerBodyTest, AGeyserTakesALivingRiderAndIsOnlyRememberedByADeadOne) {
    auto geyser = Engine::Object::Create("Geyser");
    auto& box = geyser->AddComponent<Engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({4, 12});
    geyser->SetPosition({25, -2, 0});  // its right edge is at x 27, 12 to the right of the rider
    auto& ctrl = geyser->AddComponent<Mechanics::GeysirController>();
    Frames(1);
    Engine::Ref<Mechanics::GeysirController> ref(&ctrl);

    // The rider dies under water before the geyser reaches it, so entering may only store the
    // geyser; the revive then has to choose between diving and the geyser.
    DieAt(-4);
    ASSERT_TRUE(In<State_Kiroer_DiedInOcean>()) << StateName();
    body->EnteredGeysir(ref);
    EXPECT_TRUE(In<State_Kiroer_DiedInOcean>()) << StateName();
    events->InvokePlayerRevived();  // in the ocean inside a geyser: back into it
    EXPECT_TRUE(In<State_Kiroer_Geysir>()) << StateName();
    EXPECT_EQ(body->CurrentHealth(), 1);

    // The lift is 0 at entry and reaches the cap when the geyser's right edge is level with the rider.
    Steps(2);
    EXPECT_NEAR(body->CurrentVelocityY(), 0, 1e-4f);
    // The right edge is now at 21, 6 units from the rider: 1 - 6 / 12 = 0.5.
    geyser->SetPosition({19, -2, 0});  // half way
    Steps(1);
    EXPECT_NEAR(body->CurrentVelocityY(), data->geysirMaxForce * 0.5f, 1e-3f);
    Press();  // the thumb raises the factor but never the cap
    // Right edge at 15, level with the rider. The lift is already full here, so a held thumb has
    // nothing left to add.
    geyser->SetPosition({13, -2, 0});
    Steps(1);
    EXPECT_NEAR(body->CurrentVelocityY(), data->geysirMaxForce, 1e-3f);
    // The thumb is up from here on, so the climb out of the water below owes nothing to a press.
    Release();

    // Out of the geyser with no lift the rider is not left hanging under water.
    body->ExitedGeysir(ref);
    // Wipes out the full lift of the last step through the reference that CurrentVelocityY
    // returns. The state must then produce an upward speed by itself, or the rider would stay at
    // this depth.
    body->CurrentVelocityY() = 0;
    Steps(1);
    EXPECT_GT(body->CurrentVelocityY(), 0);
    // 600 frames are 10 s, an upper limit that keeps a rider who never surfaces from hanging the
    // test.
    EXPECT_TRUE(FramesUntil<State_Kiroer_InAir>(600)) << StateName() << " at y " << Y();
}

// A rider dead on the wave stays dead when a geyser reaches it: only the revive brings it back.
TEST_F(PlayerBodyTest, AGeyserDoesNotRaiseARiderDeadOnTheWave) {
    auto geyser = Engine::Object::Create("Geyser");
    auto& box = geyser->AddComponent<Engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({4, 12});
    geyser->SetPosition({25, -2, 0});
    auto& ctrl = geyser->AddComponent<Mechanics::GeysirController>();
    Frames(1);
    Engine::Ref<Mechanics::GeysirController> ref(&ctrl);

    // The counterpart of the ocean death above: a death at height 4 is on the wave, and here too
    // the contact only stores the geyser.
    DieAt(4);
    ASSERT_TRUE(In<State_Kiroer_DiedOnWave>()) << StateName();
    body->EnteredGeysir(ref);
    EXPECT_TRUE(In<State_Kiroer_DiedOnWave>()) << StateName();
    EXPECT_EQ(body->CurrentGeysirCtrl().Get(), &ctrl) << "remembered all the same";
    EXPECT_FALSE(body->IsHitable());
}

// The lift divides by the distance at entry, which is 0 here: centre 13 plus half the width of 4
// is 15, the rider's own x. A plain ratio would be 0 / 0, so this entry has to count as a distance
// fully covered.
TEST_F(PlayerBodyTest, AGeyserWhoseEdgeIsLevelWithTheRiderAtEntryHasArrived) {
    auto geyser = Engine::Object::Create("Geyser");
    auto& box = geyser->AddComponent<Engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({4, 12});
    geyser->SetPosition({13, -2, 0});  // right edge at x 15
    auto& ctrl = geyser->AddComponent<Mechanics::GeysirController>();
    Frames(1);
    PlaceAt(-4);
    body->EnteredGeysir(Engine::Ref<Mechanics::GeysirController>(&ctrl));
    Steps(1);
    EXPECT_NEAR(body->CurrentVelocityY(), data->geysirMaxForce, 1e-4f) << "full lift, not a division by zero";
}

// The height at the moment of the revive decides the state, not the one at death, so several rows
// die in one zone and revive in another. From 0 up to and including the wave's top at 9.24 it is
// the wave, above that the air, below 0 a dive. For instance, 12 / 9.24 is about 1.3 and gives
// InAir.
TEST_F(PlayerBodyTest, TheReviveGivesOnePointAndRidesOnByTheHeightTheRiderIsAt) {
    struct Row {
        float dieAt, reviveAt;
        const char* state;
    };
    // 0 and 9.24 are the two edges, and both belong to the wave.
    for (Row row : {Row{4, 4, "State_Kiroer_OnWaveGoingDown"}, Row{4, 9.24f, "State_Kiroer_OnWaveGoingDown"},
                    Row{4, 0, "State_Kiroer_OnWaveGoingDown"}, Row{4, 12, "State_Kiroer_InAir"},
                    Row{4, -2, "State_Kiroer_DivingDown"}, Row{-3, -3, "State_Kiroer_DivingDown"},
                    Row{-3, 2, "State_Kiroer_OnWaveGoingDown"}, Row{12, 12, "State_Kiroer_InAir"},
                    Row{12, 9.24f, "State_Kiroer_OnWaveGoingDown"}, Row{12, -2, "State_Kiroer_DivingDown"}}) {
        // Each row starts from a living rider with its health reset. The wait is needed because
        // the revive of the row before started a flash, during which the lethal hit of DieAt would
        // be ignored and the rider would not die.
        Enter<State_Kiroer_OnWaveGoingDown>();
        body->ResetHealth();
        Seconds(1.1f);  // any earlier flash is over
        DieAt(row.dieAt);
        // Kept before the revive changes the state, for the failure message only.
        std::string died = StateName();
        // Moves the dead rider with no frame in between, so the revive sees exactly this height
        // and not one the death state has drifted to.
        PlaceAt(row.reviveAt);
        events->InvokePlayerRevived();
        EXPECT_EQ(StateName(), row.state)
            << "died at " << row.dieAt << " in " << died << ", revived at " << row.reviveAt;
        EXPECT_EQ(body->CurrentHealth(), 1);
        EXPECT_FALSE(body->IsHitable()) << "the revive's flash protects";
    }
    Seconds(1.1f);
    EXPECT_TRUE(body->IsHitable());
}

// Being armed has to outlast both death and revive. Ammunition taken while dead counts, reviving
// does not clear it, and only the boss's end does in this sequence.
TEST_F(PlayerBodyTest, AmmunitionArmsADeadRiderSoThatItsReviveCanEndTheFight) {
    DieAt(4);
    ASSERT_TRUE(In<State_Kiroer_DiedOnWave>());
    events->InvokePlayerTouchedAmmo();
    EXPECT_TRUE(body->IsShooting());
    events->InvokePlayerRevived();
    EXPECT_TRUE(body->IsShooting()) << "still armed after the revive";
    events->InvokePlayerKilledBoss();
    EXPECT_FALSE(body->IsShooting());
}

// The glow is hidden by the death and brought back by the revive, but only when a modifier is
// there to be shown. The first revive runs without one and the second with one, so the two results
// can be compared.
TEST_F(PlayerBodyTest, ARiderDeadOnTheWaveSinksAtThe35thFrameAndARevivedOneShowsItsGlowAgain) {
    // The glow trail of a game modifier goes with the rider into the wave.
    auto glow = Engine::Object::Create("Glow", Engine::Ref<Engine::Object>(&body->object()));
    body->modifierEmitter =
        Engine::Ref<Engine::ParticleSystem>(&glow->AddComponent<Engine::ParticleSystem>());
    DieAt(4);
    ASSERT_TRUE(In<State_Kiroer_DiedOnWave>());
    // Frame 34 still shows the glow and frame 35 hides it, about 0.58 s after the death. Both
    // sides are checked so that a shift by a single frame is noticed.
    Frames(34);
    EXPECT_TRUE(glow->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(glow->ActiveSelf());

    events->InvokePlayerReviveCountdownStarted();
    events->InvokePlayerRevived();
    EXPECT_TRUE(In<State_Kiroer_OnWaveGoingDown>());
    // With no game modifier saved there is no glow to show.
    EXPECT_FALSE(glow->ActiveSelf());
    meta->allSavedGameModifiers.push_back({Meta::GameModifierType::GameModifierExtraXP});
    Modifier(Meta::GameModifierType::GameModifierExtraXP);
    // Without this wait the second DieAt would fall into the flash and be ignored, and the revive
    // would have no death to follow.
    Seconds(1.1f);  // the revive's flash is over
    DieAt(4);
    // Ten frames stop well short of the 35th, so this revive comes before the second death has
    // sunk the rider.
    Frames(10);
    events->InvokePlayerRevived();
    EXPECT_TRUE(glow->ActiveSelf());
}

// Death has to let go of the thumb itself, since no Release is sent here. The rider is then thrown
// upwards, falls back and comes to rest in the wave without leaving the death state's control.
TEST_F(PlayerBodyTest, TheDeathEndsAHeldPressAndARiderThrownUpInTheSkySplashesOnce) {
    Press();
    PlaceAt(12);
    Enter<State_Kiroer_Gliding>();
    std::vector<std::string> releases;
    // Subscribed after the press, so the one entry expected later is the release that the death
    // causes.
    touch->TouchReleased.Subscribe(events, 10, [&] { releases.push_back("released"); });
    // RideFixture does not set this field. It has to be in place before the death, because the
    // rider must fall back down for the loop below to reach the wave.
    data->diedInSkyGravity = 2;
    DieAt(12);
    ASSERT_TRUE(In<State_Kiroer_DiedInSky>()) << StateName();
    EXPECT_EQ(releases.size(), 1u);
    EXPECT_FALSE(touch->IsThumbDown());
    EXPECT_NEAR(VelocityY(), data->diedInSkyUpForce, 1e-4f);
    // Thrown up, it falls back into the wave and slows down there without gravity.
    EXPECT_TRUE(FramesUntil<State_Kiroer_DiedInSky>(1));
    // Height 1 is the wave's top, 9.24 units up. The loop ends as soon as the rider is below it,
    // or after 10 s at the latest.
    for (int i = 0; i < 600 && body->HeightOnWave() >= 1; ++i) Frames(1);
    // Two more frames give the state time to notice the wave and switch the gravity off.
    Frames(2);
    EXPECT_LT(body->HeightOnWave(), 1);
    EXPECT_FLOAT_EQ(body->Rb()->GravityScale(), 0);
}

// Runs one hazard through its whole course: a stranger it ignores, a hit that is survived, a
// lethal hit that attaches the rider, and its own disappearance while it carries the rider.
TEST_F(PlayerBodyTest, TheContactRelayAndAHazardSeeOnlyTheCurrentPlayersCollider) {
    auto hazard = Engine::Object::Create("Urchin");
    // Kept inactive until the trigger, the relay and the hit type are all set, so no component
    // wakes half configured.
    hazard->SetActive(false);
    auto& circle = hazard->AddComponent<Engine::CircleCollider2D>();
    circle.SetTrigger(true);
    circle.SetRadius(0.5f);
    auto& relay = hazard->AddComponent<PlayerCollider>();
    auto& hit = hazard->AddComponent<PlayerHit>();
    hit.hitType = PlayerHitType::AttachInOcean;
    // 25 units from the rider at x 15, so nothing touches the rider until the hazard is moved
    // over.
    hazard->SetPosition({40, 4, 0});
    hazard->SetActive(true);
    std::vector<std::string> seen;
    relay.PlayerEntered.Subscribe(events, 11, [&](Engine::Ref<IPlayer>) { seen.push_back("entered"); });
    relay.PlayerExited.Subscribe(events, 12, [&](Engine::Ref<IPlayer>) { seen.push_back("exited"); });

    // Another collider passing through is ignored.
    auto stranger = Engine::Object::Create("Stranger");
    auto& box = stranger->AddComponent<Engine::BoxCollider2D>();
    box.SetTrigger(true);
    stranger->SetPosition({40, 4, 0});
    Steps(2);
    EXPECT_TRUE(seen.empty());
    stranger->Destroy();

    // The rider: a lethal attaching hit carries it with the hazard.
    Engine::Object* home = body->object().Parent();
    // The second point makes the first touch survivable and the second one lethal, which separates
    // being hit from being carried.
    body->AddHealth(1);
    PlaceAt(-3);
    Enter<State_Kiroer_DivingDown>();
    // The rider at -3 has a box reaching from -3 to -1.3, so a circle of radius 0.5 centred at
    // -2.5 overlaps it.
    hazard->SetPosition({15, -2.5f, 0});
    Steps(2);
    ASSERT_EQ(seen, (std::vector<std::string>{"entered"}));
    EXPECT_EQ(body->CurrentHealth(), 1);
    EXPECT_NE(body->object().Parent(), hazard.Get()) << "a hit that is not lethal carries nothing";
    // The flash of the first hit has to be over, or the second touch would cost nothing.
    Seconds(1.1f);
    // The hazard has to leave before it returns: the hit comes with the start of a contact, so the
    // old one must end first.
    hazard->SetPosition({40, 4, 0});
    Steps(2);
    // The rider has been moving during the wait, so the hazard is placed by its present height,
    // half a unit above its feet.
    hazard->SetPosition({15, Y() + 0.5f, 0});
    Steps(1);
    ASSERT_TRUE(In<State_Kiroer_DiedInOcean>()) << StateName();
    EXPECT_EQ(body->object().Parent(), hazard.Get());

    // The hazard moves off with the rider and goes: it lets go first; a revive puts the rider back at its x.
    hazard->SetPosition({5, -2.5f, 0});
    // Switching the hazard off must hand the rider back to its former parent, or the rider would
    // go out with it.
    hazard->SetActive(false);
    EXPECT_EQ(body->object().Parent(), home);
    // The hazard had moved 10 units to the left, yet the rider is at 15 as soon as it is let go;
    // the check after the revive shows that it stays there.
    EXPECT_NEAR(body->object().Position().x, 15, 1e-4f);
    hazard->Destroy();
    events->InvokePlayerRevived();
    EXPECT_NEAR(body->object().Position().x, 15, 1e-4f);
}

// A music service that plays nothing and keeps only the latest underwater request, 1 after
// enabling and 0 after disabling. Repeated calls do not add up, so a test reads the state of the
// filter and not how often it was switched.
class CountingMusic : public Engine::Component, public Audio::IMusic {
public:
    int underwater = 0;  // filters on minus filters off
    void Play(const Audio::MusicData*, bool, bool, bool) override {}
    void Stop(const Audio::MusicData*, bool) override {}
    const Audio::MusicData* GetCurrentMusicData() override { return nullptr; }
    void SetVolume(float, float) override {}
    void ResetVolume(float) override {}
    void Mute() override {}
    void Unmute() override {}
    void EnableUnderwaterEffect() override { underwater = 1; }
    void DisableUnderwaterEffect() override { underwater = 0; }
    void UpdateVolume() override {}
};

// The filter has to be cleared on the way out of the diving state whatever comes next, so the test
// leaves it by dying instead of surfacing.
TEST_F(PlayerBodyTest, LeavingTheWaterByAnyStateClearsTheMusicsUnderwaterFilter) {
    auto& music = services->AddComponent<CountingMusic>();
    ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Audio::IMusic>(&music);
    PlaceAt(-3);
    Enter<State_Kiroer_DivingDown>();
    // Shows that the filter was really on, so the 0 at the end is a clearing and not the starting
    // value.
    EXPECT_EQ(music.underwater, 1);
    DieAt(-3);  // out of the water by death, not by surfacing
    ASSERT_TRUE(In<State_Kiroer_DiedInOcean>()) << StateName();
    EXPECT_EQ(music.underwater, 0);
}

// Each bone hangs below the trail by the climb speed times the curve's value at its place in the
// chain. For three bones the places are 0, 0.5 and 1 and the values 0, 0.1 and 0.2, so at a speed
// of 5 they sit 0, 0.5 and 1 unit lower.
TEST_F(PlayerBodyTest, TheTrailsBonesBendAgainstTheRidersClimbMoreTowardsTheEnd) {
    auto trail = Engine::Object::Create("Bones", Engine::Ref<Engine::Object>(&body->object()));
    // Inactive until the bones and the curve are filled in, so the controller starts with the
    // complete chain.
    trail->SetActive(false);
    auto& bones = trail->AddComponent<PlayerTrailController>();
    for (int i = 0; i < 3; ++i) bones.allBones.emplace_back(Engine::Object::Create("Bone", trail).Get());
    bones.fallOffCurve = Engine::Curve::Linear(0, 0, 1, 0.2f);
    trail->SetActive(true);
    PlaceAt(4);
    Press();
    Enter<State_Kiroer_OnWaveGoingUp>();
    Steps(30);
    float v = VelocityY(), y = trail->Position().y;
    // Above a speed of 4 the two offsets are at least 0.4 and 0.8, far outside the tolerance of
    // 0.05, so unbent bones could not pass.
    ASSERT_GT(v, 4);
    EXPECT_NEAR(bones.allBones[0]->Position().y, y, 1e-3f);
    EXPECT_NEAR(bones.allBones[1]->Position().y, y - 0.1f * v, 0.05f);
    EXPECT_NEAR(bones.allBones[2]->Position().y, y - 0.2f * v, 0.05f);
}

// The volume from before the pause must come back even if another state begins in between. A new
// state that stored the silenced 0, or set a volume of its own, would make the last check fail.
TEST_F(PlayerBodyTest, APauseSilencesTheRidersLoopAndItsVolumeSurvivesAChangeOfState) {
    auto* source = body->AudioKiroCtrl()->AudioSrc();
    source->volume = 0.7f;
    events->InvokeLevelPaused();
    EXPECT_FLOAT_EQ(source->volume, 0);
    Press();  // the state changes while paused
    Frames(1);
    ASSERT_TRUE(In<State_Kiroer_OnWaveGoingUp>()) << StateName();
    events->InvokeLevelUnpaused();
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
}

// Samples the flash property once per frame and counts its changes, so the speeding up is measured
// without fixing exact toggle times.
TEST_F(PlayerBodyTest, TheFlashTogglesFasterAndFasterAndEndsShowingTheRider) {
    auto flashHost = Engine::Object::Create("Flash", Engine::Ref<Engine::Object>(&body->object()));
    auto& sprite = Engine::Object::Create("Figure", flashHost)->AddComponent<Engine::ParticleSystem>();
    auto& flash = flashHost->AddComponent<PlayerFlashController>();
    Frames(1);
    events->InvokePlayerSpawned(Engine::Ref<IPlayer>(body));
    ASSERT_EQ(flash.AllFlashMaterials().size(), 1u);
    // A second spawn with the same single particle system must leave the list at 1; appending
    // would make it 2.
    events->InvokePlayerSpawned(Engine::Ref<IPlayer>(body));
    EXPECT_EQ(flash.AllFlashMaterials().size(), 1u) << "collected afresh, not added to";

    body->flashCtrl = Engine::Ref<PlayerFlashController>(&flash);
    std::vector<int> seen;
    body->AddHealth(1);
    body->RemoveHealth(1, PlayerHitType::FallOnWave);  // a 1 s flash
    // 70 frames are about 1.17 s, so the samples run past the end of the 1 s flash and the last
    // one shows the resting value.
    for (int i = 0; i < 70; ++i) {
        // The fallback of -1 keeps a property that was never set apart from 0, the value expected
        // once the rider is shown for good.
        seen.push_back(sprite.properties.GetInt("_FlashOn", -1));
        Frames(1);
    }
    int toggles = 0;
    int firstHalf = 0;
    for (std::size_t i = 1; i < seen.size(); ++i)
        if (seen[i] != seen[i - 1]) {
            ++toggles;
            // Frame 30 is half a second in, the middle of the flash.
            if (i < 30) ++firstHalf;
        }
    EXPECT_GT(toggles - firstHalf, firstHalf) << "the toggles come faster towards the end";
    EXPECT_EQ(seen.back(), 0);
    EXPECT_TRUE(body->IsHitable());
}

// The bounce sets the state and the speed at once; the frame before the press lets the bounce
// state run, so the glide is entered from there.
TEST_F(PlayerBodyTest, ABirdBouncesTheRiderUpAndAPressThenGlides) {
    PlaceAt(12);
    Enter<State_Kiroer_InAir>();
    body->BounceOnBird();
    ASSERT_TRUE(In<State_Kiroer_InAirBirdie>()) << StateName();
    EXPECT_FLOAT_EQ(body->CurrentVelocityY(), data->birdieForce);
    Frames(1);
    Press();
    Frames(1);
    EXPECT_TRUE(In<State_Kiroer_Gliding>()) << StateName();
}

// The block is 1 high and centred at 2.5, so its top is at 3, exactly where the rider's feet are
// placed. Its collider is no trigger, so it holds the rider up while the state keeps pushing down.
TEST_F(PlayerBodyTest, GoingDownAgainstASolidForMoreThanASecondStops) {
    auto block = Engine::Object::Create("Block");
    block->AddComponent<Engine::BoxCollider2D>().SetSize({4, 1});
    block->SetPosition({15, 2.5f, 0});
    PlaceAt(3);
    Enter<State_Kiroer_OnWaveGoingDown>();
    // Longer than the one second after which the state gives up pushing; the speeds are watched
    // only from then on.
    Seconds(1.2f);
    // Resting on it: the blend never gets going again (without the stop it would reach -5).
    float slowest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Downward speeds are negative, so the minimum keeps the fastest fall of the 60 frames.
        slowest = std::min(slowest, body->CurrentVelocityY());
    }
    EXPECT_GT(slowest, -1);
    // Leaves 0.1 for the contact to settle, but not for sinking into the block.
    EXPECT_GT(Y(), 2.9f);
}

}  // namespace
}  // namespace Kiro::PlayerTest

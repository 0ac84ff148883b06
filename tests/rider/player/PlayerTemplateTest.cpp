// The rider's body as content builds it: the template carries every state and its data is playable,
// and the body it makes rides the stand-in wave with one finger.

#include "core/audio/AudioController.h"
#include "core/audio/SfxController.h"
#include "core/audio/SfxData.h"
#include "core/game/CoreFixture.h"
#include "core/input/TouchController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"
#include "rider/player/RideFixture.h"

using namespace Kiro::Player;

namespace Kiro::PlayerTest {
namespace {

// Loads the real assets and takes the rider from its template, where RideFixture assembles one by
// hand, so only the wave and the touch input are supplied here.
class PlayerTemplateTest : public CoreTest::CoreFixture {
protected:
    // The wave and the touch input are registered before Start so that whatever starts up can find
    // them, and the one frame lets the touch input switch itself on before a test presses.
    PlayerTemplateTest() : CoreFixture(KIRO_ASSET_DIR) {
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        wave = &services->AddComponent<StandInWave>();
        touch = &services->AddComponent<QEL::InputDevice::TouchController>();
        registry->Register<Wave::IWave>(wave);
        registry->Register<QEL::InputDevice::ITouch>(touch);
        Start();
        Frames(1);
    }
    // Both pointers are borrowed: the components belong to the services object.
    StandInWave* wave = nullptr;
    QEL::InputDevice::TouchController* touch = nullptr;
};

// Checks the data first, then the body built from it: one press on the wave has to turn the rider
// upwards and carry it over the top into the air.
TEST_F(PlayerTemplateTest, TheBodyCarriesEveryStateAndRidesWithOneFinger) {
    auto& data = runtime.GetAssets().Data<PlayerData>("rider/player");
    EXPECT_EQ(data.health, 1);
    EXPECT_EQ(data.prefab.Path(), "rider/player");
    // None of these bounds accepts 0, so a tuning value left at zero in the data fails here by
    // name instead of showing up as a strange ride.
    EXPECT_LT(data.inAirGravity, 0);
    EXPECT_LT(data.glidingGravity, 0);
    // A factor applied again and again has to be above 1 to increase anything.
    EXPECT_GT(data.glidingGravityIncrease, 1);
    EXPECT_GT(data.diveTurnCurveTopSpeed, 0);
    EXPECT_GT(data.diveTurnCurveBottomSpeed, 0);
    EXPECT_GT(data.insideWindMinMaxGravity.y, 0);

    auto root = runtime.GetAssets().InstantiateNow("rider/player", {{}, {15, 4, 0}});
    auto* body = root->GetComponent<KiroerController>();
    ASSERT_TRUE(body);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(body->fsm->AllStates().size(), 0u) << "the machine sleeps until the body is initialised";
    Frames(1);
    // The machine has no states until this call, and the two frames after it let the machine
    // collect them and reach the riding state.
    body->Initialize({}, true);
    Frames(2);
    // The same number RideFixture builds by hand, 22 rider states and the empty first one, so a
    // state added to the template also changes this figure.
    EXPECT_EQ(body->fsm->AllStates().size(), 23u);
    EXPECT_EQ(body->fsm->currentState->Type().name, "State_Kiroer_OnWaveGoingDown");
    EXPECT_TRUE(body->TrailObj()->ActiveSelf());
    touch->InvokeHeldDown();
    Frames(2);
    EXPECT_EQ(body->fsm->currentState->Type().name, "State_Kiroer_OnWaveGoingUp");
    // The touch is still held, so the rider keeps climbing from height 4 to the wave's top at
    // 9.24. The loop gives it at most 300 frames, or 5 s.
    for (int i = 0; i < 300 && body->fsm->currentState->Type().name != "State_Kiroer_InAir"; ++i) Frames(1);
    EXPECT_EQ(body->fsm->currentState->Type().name, "State_Kiroer_InAir");
    EXPECT_FALSE(body->TrailObj()->ActiveSelf()) << "the wake shows only on the wave";
}

// Follows a chain from the launch speed to the animation and from there to the sound. The evidence
// is only that the one-shot source starts playing; which cheer is heard is not compared.
TEST_F(PlayerTemplateTest, AFastLaunchSpinsAndTheSpinCuesACheerOfTheRidersSex) {
    auto& nomki = runtime.GetAssets().Data<Meta::CharacterData>("meta/characters/nomki");
    // The character is selected and the sound service registered before the body exists, so both
    // are in place when the figure is loaded.
    nomki.isSelected = true;
    meta->allCharacters.push_back(Engine::Ref<Meta::CharacterData>(&nomki));
    auto& sfx = services->AddComponent<Audio::SfxController>();
    sfx.data = &runtime.GetAssets().Data<Audio::SfxData>("audio/sfx");
    ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Audio::ISfx>(&sfx);
    auto root = runtime.GetAssets().InstantiateNow("rider/player", {{}, {15, 14, 0}});
    auto* body = root->GetComponent<KiroerController>();
    Frames(1);
    body->Initialize({}, true);
    // Gives the figure time to load; the assertion after it stops the test before a null animator
    // is used.
    Seconds(0.3f);
    ASSERT_TRUE(body->Anim());
    auto* source = body->AudioCtrl()->AudioSrc();
    // Lets sounds from the start run out. The source has to be silent here, because the test takes
    // any playing on it as the cheer.
    Seconds(1);
    ASSERT_FALSE(source->IsPlaying()) << "nothing on the one-shot source before the trick";

    // The speed is written both to the body's own value and to the rigidbody before the state is
    // entered, so the two agree at launch. 12 lies above the limit of 10 for the spin.
    body->CurrentVelocityY() = 12;
    body->Rb()->SetVelocity({0, 12});
    body->fsm->ChangeState<State_Kiroer_InAir>();
    bool spun = false, cheered = false;
    // Looks at every frame for up to 1.5 s and stops at the first sound.
    for (int i = 0; i < 90 && !cheered; ++i) {
        Frames(1);
        // Once seen, the spin stays noted, because the animator may have moved on by the time the
        // cheer starts.
        spun = spun || body->Anim()->GetCurrentState().IsName("Air360");
        cheered = source->IsPlaying();
    }
    EXPECT_TRUE(spun) << "a launch faster than 10 units/s plays the spin";
    EXPECT_TRUE(cheered) << "the spin's cue plays a cheer on the rider's one-shot source";
}

}  // namespace
}  // namespace Kiro::PlayerTest

namespace Kiro::PlayerTest {
namespace {

// Pictures to look at, one per rider state, in build/<preset>/rider-<state>.png.
TEST_F(PlayerTemplateTest, Pictures) {
    std::string whyNot;
    // A machine that cannot provide a graphics context skips the test and reports the reason, so a
    // run without a display does not fail.
    if (!Engine::Graphics::EnsureContext(&whyNot)) GTEST_SKIP() << whyNot;
    auto camera = Engine::Object::Create("Main Camera");
    camera->SetPosition({15, 5, -12});
    auto& cam = camera->AddComponent<Engine::Camera>();
    cam.fieldOfView = 30;
    cam.backgroundColor = Engine::Color::Hex(0x8ED8F0);
    auto& kiro = runtime.GetAssets().Data<Meta::CharacterData>("meta/characters/kiro");
    kiro.isSelected = true;
    meta->allCharacters.push_back(Engine::Ref<Meta::CharacterData>(&kiro));

    auto root = runtime.GetAssets().InstantiateNow("rider/player", {{}, {15, 4, 0}});
    auto* body = root->GetComponent<KiroerController>();
    Frames(1);
    body->Initialize({}, true);
    Seconds(0.3f);
    ASSERT_TRUE(body->Anim()) << "the figure has loaded";
    // A floor for the running picture only, parked at y -20 until then so that it is out of the
    // way of the other poses.
    auto ground = Engine::Object::Create("Ground");
    auto& box = ground->AddComponent<Engine::BoxCollider2D>();
    box.SetSize({40, 0.5f});
    ground->SetPosition({15, -20, 0});
    // Sets the pose in a fixed order: position, zero speed, thumb, then the state. The enter
    // callback comes after the speed is cleared, so it can set one of its own, as the air picture
    // does with 8. The camera follows to one unit above the given height, and 0.35 s pass before
    // the picture. The assertion inside leaves only this lambda, so a failed picture does not stop
    // the later ones.
    auto shoot = [&](const char* name, float y, bool thumb, auto enter) {
        body->Rb()->SetPosition({15, y});
        body->Rb()->SetVelocity({0, 0});
        if (thumb)
            touch->InvokeHeldDown();
        else
            touch->InvokeTouchReleased();
        enter();
        camera->SetPosition({15, y + 1, -12});
        Seconds(0.35f);
        ASSERT_TRUE(Engine::Graphics::Get().Screenshot(std::string(KIRO_BIN_DIR "/rider-") + name + ".png"));
    };
    shoot("wave-down", 4, false, [&] { body->fsm->ChangeState<State_Kiroer_OnWaveGoingDown>(); });
    shoot("wave-up", 3, true, [&] { body->fsm->ChangeState<State_Kiroer_OnWaveGoingUp>(); });
    shoot("air", 14, false, [&] {
        body->CurrentVelocityY() = 8;
        body->fsm->ChangeState<State_Kiroer_InAir>();
    });
    shoot("glide", 14, true, [&] { body->fsm->ChangeState<State_Kiroer_Gliding>(); });
    shoot("dive-down", -3, false, [&] { body->fsm->ChangeState<State_Kiroer_DivingDown>(); });
    shoot("dive-up", -5, true, [&] { body->fsm->ChangeState<State_Kiroer_DivingUp>(); });
    shoot("head-jump", 14, false, [&] { body->EnteredHeadJump({}, {}); });
    shoot("boat", 11, false, [&] { body->fsm->ChangeState<State_Kiroer_RideOnBoat>(); });
    // The floor is 0.5 thick, so centred at 5.75 its top is at 6, and the rider placed at 6.2
    // drops onto it.
    ground->SetPosition({15, 5.75f, 0});
    shoot("run", 6.2f, false, [&] { body->fsm->ChangeState<State_Kiroer_Running>(); });
    // A single hit is enough, since the template's rider has 1 health and nobody added to it.
    shoot("died-on-wave", 4, false, [&] { body->RemoveHealth(1, PlayerHitType::FallOnWave); });
    Seconds(1);  // it has sunk into the wave before the revive is taken
    events->InvokePlayerReviveCountdownStarted();
    Seconds(0.3f);
    ASSERT_TRUE(Engine::Graphics::Get().Screenshot(KIRO_BIN_DIR "/rider-revive-idle.png"));
}

}  // namespace
}  // namespace Kiro::PlayerTest

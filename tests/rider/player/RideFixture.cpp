/*
 * Builds a complete rider in code, without loading its template, and offers the moves the tests
 * share. The constructor fills in the tuning, registers the wave and the touch input, assembles
 * the inactive body with its state machine, and only then activates and initialises it. The body
 * reads its numbers from the data object, so a test can change them through the data pointer.
 * Events from the hub are written to the heard list as text, in the order they arrive.
 */
#include "rider/player/RideFixture.h"

#include "core/audio/AudioController.h"
#include "core/events/IEvent.h"
#include "engine/audio/AudioSource.h"

namespace Kiro::PlayerTest {

REGISTER_COMPONENT(StandInWave, "Kiro.PlayerTest.StandInWave");

using namespace Kiro::Player;
using Engine::Object;
using Engine::Ref;

namespace {
// Gives each state a child object of its own under the host, named after the registered type.
template <class T>
void AddState(Object& host) {
    Object::Create(Engine::ComponentTypes::FullNameOf<T>(), Ref<Object>(&host))->template AddComponent<T>();
}
}  // namespace

// The order matters: services before Start, the whole body before it is activated, and the
// subscriptions before Initialize.
RideFixture::RideFixture() {
    data = &Make<PlayerData>();
    // The rider's playable tuning, as in its data asset.
    data->health = 1;
    data->inAirGravity = -20;
    data->glidingGravity = -1.5f;
    data->glidingGravityIncrease = 1.01f;
    data->insideWindMinMaxGravity = {-2, 8};
    data->diveTurnCurveTop = Engine::Curve::Linear(0, 0, 1, 1);
    data->diveTurnCurveBottom = Engine::Curve::Linear(0, 0, 1, 1);
    data->diveTurnCurveTopSpeed = 2.5f;
    data->diveTurnCurveBottomSpeed = 2.5f;
    data->headjumpTargetedCurve = Engine::Curve::Linear(0, 0, 1, 1);

    auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
    wave = &services->AddComponent<StandInWave>();
    touch = &services->AddComponent<QEL::InputDevice::TouchController>();
    registry->Register<Wave::IWave>(wave);
    registry->Register<QEL::InputDevice::ITouch>(touch);
    Start();

    auto root = Object::Create("Player");
    // Stays inactive until the colliders, sounds and states are attached, so nothing wakes with
    // empty references.
    root->SetActive(false);
    root->SetTag("Player");
    auto& rb = root->AddComponent<Engine::Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetConstraints({true, false, true});
    auto& box = root->AddComponent<Engine::BoxCollider2D>();
    box.SetSize({0.8f, 1.7f});
    // Half of the height of 1.7, which puts the feet at the object's position: a rider at y 4
    // reaches up to 5.7.
    box.SetOffset({0, 0.85f});
    body = &root->AddComponent<KiroerController>();
    body->data = Ref<PlayerData>(data);
    body->coll = Ref<Engine::Collider2D>(&box);
    for (const char* name : {"Kiro Sound", "Sound"}) {
        auto source = Object::Create(name, root);
        source->AddComponent<Engine::AudioSource>();
        auto& audio = source->AddComponent<Audio::AudioController>();
        (std::string(name) == "Sound" ? body->audioCtrl : body->audioKiroCtrl) =
            Ref<Audio::AudioController>(&audio);
    }
    auto host = Object::Create("Fsm", root);
    // The machine sleeps until the body is initialised, as in the template.
    host->SetActive(false);
    body->fsm = Ref<ZUB_Core::FSM::FSM_StateManager>(&host->AddComponent<ZUB_Core::FSM::FSM_StateManager>());
    Object::Create("Empty", host)->AddComponent<ZUB_Core::FSM::State_emptyState>();
    // Takes the host's first child, so the empty state has to be created before the others are
    // added.
    body->fsm->initialState =
        Ref<ZUB_Core::FSM::FSM_GameState>(host->Child(0).GetComponent<ZUB_Core::FSM::FSM_GameState>());
    AddState<State_Kiroer_Init>(*host);
    AddState<State_Kiroer_OnWaveGoingDown>(*host);
    AddState<State_Kiroer_OnWaveGoingUp>(*host);
    AddState<State_Kiroer_InAir>(*host);
    AddState<State_Kiroer_InAirBirdie>(*host);
    AddState<State_Kiroer_Gliding>(*host);
    AddState<State_Kiroer_DivingDown>(*host);
    AddState<State_Kiroer_DivingUp>(*host);
    AddState<State_Kiroer_Running>(*host);
    AddState<State_Kiroer_RunningJump>(*host);
    AddState<State_Kiroer_OnRail>(*host);
    AddState<State_Kiroer_OnRailJump>(*host);
    AddState<State_Kiroer_Geysir>(*host);
    AddState<State_Kiroer_HeadJump>(*host);
    AddState<State_Kiroer_HeadJumpTargeted>(*host);
    AddState<State_Kiroer_SlideOnWave>(*host);
    AddState<State_Kiroer_DiedInOcean>(*host);
    AddState<State_Kiroer_DiedInSky>(*host);
    AddState<State_Kiroer_DiedOnWave>(*host);
    AddState<State_Kiroer_RideOnBoat>(*host);
    AddState<State_Kiroer_JumpFromBoat>(*host);
    AddState<State_Kiroer_MissionCompleted>(*host);
    root->SetPosition({15, 4, 0});
    root->SetActive(true);

    events->PlayerDied().Subscribe(events, 1, [this](Ref<IPlayer>) { heard.push_back("PlayerDied"); });
    events->PlayerHit().Subscribe(events, 2, [this](Ref<IPlayer>, int value, PlayerHitType) {
        heard.push_back("PlayerHit " + std::to_string(value));
    });
    events->PlayerEnteredDiving().Subscribe(events, 3, [this] { heard.push_back("PlayerEnteredDiving"); });
    events->PlayerExitedDiving().Subscribe(events, 4, [this] { heard.push_back("PlayerExitedDiving"); });
    Frames(1);  // the touch input switches itself on
    body->Initialize({}, true);
    Frames(1);
}

// Sets both because no frame runs here: the body would otherwise keep the old height until its
// next update. Height 4 becomes 4 / 9.24, about 0.43.
void RideFixture::PlaceAt(float y) {
    body->Rb()->SetPosition({15, y});
    body->SetHeightOnWave(y / wave->height);
}

std::string RideFixture::StateName() const {
    auto state = body->fsm->currentState;
    return state ? state->Type().name : "-";
}

// Lethal only for a rider with 1 health and no flash running; with 2 health it merely hurts, and
// during a flash nothing happens. The hit type is the same at any height, so the height alone
// selects the death state.
void RideFixture::DieAt(float y) {
    PlaceAt(y);
    body->RemoveHealth(1, PlayerHitType::FallOnWave);
}

}  // namespace Kiro::PlayerTest

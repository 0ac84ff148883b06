#pragma once
// The run's rider on a stand-in wave: the game core's services, the touch input, a wave whose top line
// stands at a fixed height, and the player body with every rider state, built as the body's template
// builds it. Frames are 1/60 s with physics steps of 0.02 s.

#include <string>
#include <vector>

#include "core/fsm/FSM_GameState.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/CoreFixture.h"
#include "core/input/TouchController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Curve.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/PlayerHit.h"
#include "rider/player/State_Kiroer_States.h"
#include "world/wave/IWave.h"

namespace Kiro::PlayerTest {

/// A wave whose top line stands at `height` everywhere: heights on it are y / height.
class StandInWave : public Engine::Component, public Wave::IWave {
public:
    float height = 9.24f;
    float WaveHeight() override { return height; }
    void Initialize(Engine::Ref<Gameplay::GameplayData>) override {}
    float GetWaveHeightAtPos(float) override { return height; }
    float GetNormalizedHeightPosOnWave(glm::vec3 pos) override { return pos.y / height; }
};

class RideFixture : public CoreTest::CoreFixture {
protected:
    RideFixture();

    /// Puts the body at height y (world units) and keeps its height on the wave in step.
    void PlaceAt(float y);
    /// Changes to state T directly, as the mechanics and the boat do.
    template <class T>
    T& Enter() {
        body->fsm->ChangeState<T>();
        return *body->object().GetComponentInChildren<T>(true);
    }
    template <class T>
    bool In() const {
        auto* state = body->fsm->currentState.Get();
        return state && typeid(*state) == typeid(T);
    }
    std::string StateName() const;
    /// Runs n frames of exactly one physics step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.FrameWithoutDrawing(0.02f);
    }
    void Press() { touch->InvokeHeldDown(); }
    void Release() { touch->InvokeTouchReleased(); }
    /// Runs frames until the state is T or `maxFrames` have passed; whether it got there.
    template <class T>
    bool FramesUntil(int maxFrames) {
        for (int i = 0; i < maxFrames && !In<T>(); ++i) Frames(1);
        return In<T>();
    }
    float VelocityY() const { return body->Rb()->Velocity().y; }
    float Y() const { return body->Rb()->Position().y; }
    /// Kills the rider at height y (world units) with one lethal hit.
    void DieAt(float y);

    Player::PlayerData* data = nullptr;
    StandInWave* wave = nullptr;
    QEL::InputDevice::TouchController* touch = nullptr;
    Player::KiroerController* body = nullptr;
    std::vector<std::string> heard;  // hub events, by name
};

}  // namespace Kiro::PlayerTest

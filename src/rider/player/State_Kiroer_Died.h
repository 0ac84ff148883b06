#pragma once
// Death, by where it happened: on the wave face (the rider sinks into the wave), in the ocean (it stays
// where it is) or in the sky (thrown up, it falls back into the wave once). A death state ignores the
// shared handlers, shows the waiting pose when the revive countdown starts, and on a revive gives one
// health point back and rides on by the height the rider is at.

#include "rider/player/State_Kiroer_Base.h"

namespace Kiro::Player {

class State_Kiroer_Died : public State_Kiroer_Base {
public:
    static constexpr const char* IsBehindWaveToggle = "IsBehindWave";

    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    virtual void PlayAnim() {}
    virtual void ResetAnim() {}
    virtual void OnPlayerReviveCountdownStarted();
    virtual void Revive() {}

protected:
    void OnFixedUpdate() override {}
    void OnUpdate() override {}

private:
    void OnPlayerRevived();
    void OnAmmoTouched() { OnPlayerTouchedAmmo(); }
};

class State_Kiroer_DiedInOcean : public State_Kiroer_Died {
public:
    static constexpr const char* AnimTriggerFallInOcean = "FallInOcean";
    void PlayAnim() override { SetTrigger(AnimTriggerFallInOcean); }
    void ResetAnim() override { ResetTrigger(AnimTriggerFallInOcean); }
    void Revive() override;
};

class State_Kiroer_DiedInSky : public State_Kiroer_Died {
public:
    static constexpr const char* AnimTriggerFallOnSky = "FallOnSky";
    void OnActivate() override;
    void OnDeactivate() override;
    void PlayAnim() override { SetTrigger(AnimTriggerFallOnSky); }
    void ResetAnim() override { ResetTrigger(AnimTriggerFallOnSky); }
    void Revive() override;

protected:
    void OnUpdate() override;

private:
    bool hitWater = false;
};

class State_Kiroer_DiedOnWave : public State_Kiroer_Died {
public:
    static constexpr const char* AnimTriggerFallOnWave = "FallOnWave";
    /// Frame updates after the death at which the rider sinks into the wave.
    static constexpr int SinkFrame = 35;

    void OnActivate() override;
    void OnDeactivate() override;
    void PlayAnim() override { SetTrigger(AnimTriggerFallOnWave); }
    void ResetAnim() override { ResetTrigger(AnimTriggerFallOnWave); }
    void Revive() override;

protected:
    void OnUpdate() override;

private:
    int counter = 0;
    bool isPlayerVisible = true;
};

/// On the boat's deck: the boat moves the rider until it drops it off.
class State_Kiroer_RideOnBoat : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

protected:
    void OnFixedUpdate() override {}

private:
    void OnPlayerDroppedFromBoat(Engine::Ref<IPlayer> player);
};

/// The jump from the boat into the wave.
class State_Kiroer_JumpFromBoat : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnFixedUpdate() override;
};

/// The cheer at the end of a mission; nothing enters it.
class State_Kiroer_MissionCompleted : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Kiro::Player

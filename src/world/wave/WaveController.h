#pragma once
// The breaking wave the rider rides: one height function of x that everything on the water samples, the
// joints held on its top line, the section's textures and the wave's ambience, paused while the rider
// dives.

#include <cstddef>
#include <vector>

#include "engine/render/ArtTexture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "world/wave/IWave.h"

namespace Engine {
class Renderer;
}
namespace Kiro::Audio {
class AudioController;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Wave {

class WaveController : public Engine::Component, public IWave {
public:
    void Describe(Engine::Fields& fields) override;

    float WaveHeight() override { return waveHeight; }
    void Initialize(Engine::Ref<Gameplay::GameplayData> gameplayData) override;
    float GetWaveHeightAtPos(float xPos) override;
    /// Points that sample the wave at x positions that seldom change (a mesh's columns, the crest's
    /// joints): each keeps the profile under its x, so that only the ripple is sampled every frame.
    struct Samples {
        struct Point {
            float x = 0;
            float length = -1;  // the wave length its profile was taken at
            float t = 0;
            float profile = 0;
        };
        std::vector<Point> points;
    };
    /// GetWaveHeightAtPos(xPos) through the row's point `i`, exactly as it would give.
    float GetWaveHeightAtPos(Samples& row, std::size_t i, float xPos);
    float GetNormalizedHeightPosOnWave(glm::vec3 pos) override;
    /// Horizontal extent of the profile, world units from x = 0.
    virtual float WaveLength() { return waveLength; }

    /// Profile over 0..1 of the wave length, times the height.
    Engine::Curve waveCurve;
    /// Ripple added on top, sampled at the noise phase plus the profile position; it loops.
    Engine::Curve waveNoiseCurve;
    float waveNoiseSpeed = 1;  // noise phase per second
    float waveHeight = 11;     // world units; the bound section's height once initialised
    float waveLength = 160;    // world units
    std::vector<Engine::Ref<Engine::Object>> allTopJoints;
    Engine::Ref<Audio::AudioController> audioCtrl;
    Engine::Ref<Engine::Renderer> barrelRenderer;
    Engine::Ref<Engine::Renderer> waveRenderer;
    /// The sea left of the barrel, where the wave has broken: the same water as the body.
    Engine::Ref<Engine::Renderer> brokenSeaRenderer;
    float noiseLerp = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void UpdateTextures();
    void BindTextures();
    void OnPlayerEnteredNewGameplay();
    void OnPlayerEnteredDiving();
    void OnPlayerExitedDiving();

    Engine::Ref<Gameplay::GameplayData> gameplayData;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Level::ILevel> levelCtrl;
    // The section's art.
    Engine::Ref<Engine::ArtTexture> waveArt;
    Engine::Ref<Engine::ArtTexture> barrelArt;
    Samples jointSamples;
};

}  // namespace Kiro::Wave

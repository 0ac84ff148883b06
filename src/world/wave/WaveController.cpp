/*
 * Serves the water's height at any x and keeps the crest joints on it. Each update advances the
 * noise phase and then places the joints, while mesh deformers ask for heights through their own
 * Samples rows. Initialize binds the data that gives the height; textures come separately from the
 * level's current section and change when the player enters a new gameplay. Diving events pause
 * and resume the ambience.
 */
#include "world/wave/WaveController.h"

#include <algorithm>
#include <string>

#include "core/audio/AudioController.h"
#include "core/events/IEvent.h"
#include "core/game/GameplayData.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Draw.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"

namespace Kiro::Wave {

using ZUB::Common::ServiceLocator::ServiceLocator;

REGISTER_COMPONENT(WaveController, "Kiro.Wave.WaveController");

namespace {
// The material values the section's art is bound to.
constexpr const char* BarrelTextureProperty = "BaseColor";
constexpr const char* WaveTextureProperty = "_WaveBaseColor";
/// Binds a section's texture over the material's own, whole, so that it repeats along the wave as the
/// material's does. Without one the material's texture shows.
void BindTexture(Engine::Renderer& renderer, const char* property, const Engine::Texture* texture) {
    renderer.properties.SetTexture(property, texture);
    renderer.properties.SetVector(std::string(property) + "_ST", {1, 1, 0, 0});
}
}  // namespace

void WaveController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(waveCurve));
    fields.Optional(FIELD(waveNoiseCurve));
    fields.Optional(FIELD(waveNoiseSpeed));
    fields.Optional(FIELD(waveHeight));
    fields.Optional(FIELD(waveLength));
    fields.Optional(FIELD(allTopJoints));
    fields.Optional(FIELD(audioCtrl));
    fields.Optional(FIELD(barrelRenderer));
    fields.Optional(FIELD(waveRenderer));
    fields.Optional(FIELD(brokenSeaRenderer));
    fields.State(FIELD(noiseLerp));
    fields.State(FIELD(gameplayData));
}

void WaveController::OnCreate() { eventCtrl = ServiceLocator::Find<Events::IEvent>(); }

void WaveController::OnEnable() {
    // The event service is looked up once, in OnCreate. Without it both enabling and disabling
    // skip the handlers, so subscriptions stay paired.
    if (!eventCtrl) return;
    eventCtrl->PlayerEnteredNewGameplay().Subscribe(this, &WaveController::OnPlayerEnteredNewGameplay);
    eventCtrl->PlayerEnteredDiving().Subscribe(this, &WaveController::OnPlayerEnteredDiving);
    eventCtrl->PlayerExitedDiving().Subscribe(this, &WaveController::OnPlayerExitedDiving);
}

void WaveController::OnDisable() {
    if (!eventCtrl) return;
    eventCtrl->PlayerEnteredNewGameplay().Unsubscribe(this, &WaveController::OnPlayerEnteredNewGameplay);
    eventCtrl->PlayerEnteredDiving().Unsubscribe(this, &WaveController::OnPlayerEnteredDiving);
    eventCtrl->PlayerExitedDiving().Unsubscribe(this, &WaveController::OnPlayerExitedDiving);
}

void WaveController::Initialize(Engine::Ref<Gameplay::GameplayData> data) {
    gameplayData = data;
    // Null data leaves waveHeight and the sound as they were, and the height functions fall back
    // to waveHeight.
    if (gameplayData) {
        waveHeight = gameplayData->levelWaveHeight;
        if (audioCtrl) audioCtrl->Play(&gameplayData->sfxWaveAtmo, true);
    }
    UpdateTextures();
}

float WaveController::GetWaveHeightAtPos(float xPos) {
    float t = waveLength > 0 ? xPos / waveLength : 0;
    // Beyond its ends the profile holds its end value. With a length of 160, x = 40 gives t =
    // 0.25, x = 200 gives 1 and x = -10 gives 0. A length of zero or less gives 0 everywhere.
    t = std::clamp(t, 0.0f, 1.0f);
    float height = gameplayData ? gameplayData->levelWaveHeight : waveHeight;
    // The ripple is added after scaling, so a taller wave does not get a taller ripple.
    return height * waveCurve.Evaluate(t) + waveNoiseCurve.Evaluate(noiseLerp + t);
}

// The caller must give a point the same index every frame; an index that moves to another x costs
// a fresh curve evaluation but still returns the right height.
float WaveController::GetWaveHeightAtPos(Samples& row, std::size_t i, float xPos) {
    if (i >= row.points.size()) row.points.resize(i + 1);
    Samples::Point& p = row.points[i];
    // Only x and the wave length are compared, so waveCurve must not change while rows hold
    // profiles. The starting length of -1 matches no non-negative wave length, which makes a new
    // point at x = 0 evaluate too.
    if (p.x != xPos || p.length != waveLength) {
        p.x = xPos;
        p.length = waveLength;
        p.t = std::clamp(waveLength > 0 ? xPos / waveLength : 0, 0.0f, 1.0f);
        p.profile = waveCurve.Evaluate(p.t);
    }
    // Height and noise stay out of the stored point because they can change without x changing.
    float height = gameplayData ? gameplayData->levelWaveHeight : waveHeight;
    return height * p.profile + waveNoiseCurve.Evaluate(noiseLerp + p.t);
}

float WaveController::GetNormalizedHeightPosOnWave(glm::vec3 pos) {
    return pos.y / GetWaveHeightAtPos(pos.x);
}

void WaveController::OnUpdate() {
    noiseLerp += Engine::Time::Delta() * waveNoiseSpeed;
    for (std::size_t i = 0; i < allTopJoints.size(); ++i) {
        auto& joint = allTopJoints[i];
        // An empty slot is skipped but keeps its index, so the other joints keep their sample
        // points.
        if (!joint) continue;
        glm::vec3 p = joint->Position();
        joint->SetPosition({p.x, GetWaveHeightAtPos(jointSamples, i, p.x), p.z});
    }
}

void WaveController::BindTextures() {
    if (waveRenderer) BindTexture(*waveRenderer, WaveTextureProperty, waveArt.Get());
    if (brokenSeaRenderer) BindTexture(*brokenSeaRenderer, WaveTextureProperty, waveArt.Get());
    if (barrelRenderer) BindTexture(*barrelRenderer, BarrelTextureProperty, barrelArt.Get());
}

void WaveController::UpdateTextures() {
    // The level is looked up on first need and again on later calls until one is found.
    if (!levelCtrl) levelCtrl = ServiceLocator::Find<Level::ILevel>();
    auto section = levelCtrl ? levelCtrl->Data() : Engine::Ref<Gameplay::GameplayData>();
    // Without a section the textures bound before stay in place.
    if (!section) return;
    barrelArt = section->barrelTexture;
    waveArt = section->waveTexture;
    BindTextures();
}

void WaveController::OnPlayerEnteredNewGameplay() { UpdateTextures(); }

void WaveController::OnPlayerEnteredDiving() {
    if (audioCtrl && audioCtrl->AudioSrc()) audioCtrl->AudioSrc()->Pause();
}

void WaveController::OnPlayerExitedDiving() {
    if (audioCtrl && audioCtrl->AudioSrc()) audioCtrl->AudioSrc()->UnPause();
}

}  // namespace Kiro::Wave

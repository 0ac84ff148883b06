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
// Pixels per world unit the section's art is drawn at: the water is big and soft.
constexpr float TexturePixelsPerUnit = 40;

/// Binds a section's sprite over the material's own texture: its atlas page and the part of it the sprite
/// covers. Without a sprite the material's texture shows. False until the sprite is rasterised.
bool BindSprite(Engine::Renderer& renderer, const char* property, const Engine::Sprite& sprite) {
    const std::string scaleOffset = std::string(property) + "_ST";
    if (!sprite.IsSet()) {
        renderer.properties.SetTexture(property, nullptr);
        renderer.properties.SetVector(scaleOffset, {1, 1, 0, 0});
        return true;
    }
    sprite.Request(TexturePixelsPerUnit);
    const Engine::Texture* texture = sprite.CurrentTexture();
    if (!texture) return false;
    renderer.properties.SetTexture(property, texture);
    // A pixel in from the rectangle's edges, so that filtering never reads the page's padding.
    glm::vec4 uv = sprite.UvRect();
    glm::vec2 inset(1.0f / static_cast<float>(texture->Width()),
                    1.0f / static_cast<float>(texture->Height()));
    glm::vec2 lo = glm::vec2(uv.x, uv.y) + inset, hi = glm::vec2(uv.z, uv.w) - inset;
    renderer.properties.SetVector(scaleOffset, {hi.x - lo.x, hi.y - lo.y, lo.x, lo.y});
    return sprite.IsReady();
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
    fields.State(FIELD(noiseLerp));
    fields.State(FIELD(gameplayData));
}

void WaveController::OnCreate() { eventCtrl = ServiceLocator::Find<Events::IEvent>(); }

void WaveController::OnEnable() {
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
    if (gameplayData) {
        waveHeight = gameplayData->levelWaveHeight;
        if (audioCtrl) audioCtrl->Play(&gameplayData->sfxWaveAtmo, true);
    }
    UpdateTextures();
}

float WaveController::GetWaveHeightAtPos(float xPos) {
    float t = waveLength > 0 ? xPos / waveLength : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    float height = gameplayData ? gameplayData->levelWaveHeight : waveHeight;
    return height * waveCurve.Evaluate(t) + waveNoiseCurve.Evaluate(noiseLerp + t);
}

float WaveController::GetNormalizedHeightPosOnWave(glm::vec3 pos) {
    return pos.y / GetWaveHeightAtPos(pos.x);
}

void WaveController::OnUpdate() {
    noiseLerp += Engine::Time::Delta() * waveNoiseSpeed;
    for (auto& joint : allTopJoints) {
        if (!joint) continue;
        glm::vec3 p = joint->Position();
        joint->SetPosition({p.x, GetWaveHeightAtPos(p.x), p.z});
    }
    if (!texturesBound) BindTextures();
}

void WaveController::BindTextures() {
    texturesBound = true;
    if (waveRenderer) texturesBound &= BindSprite(*waveRenderer, WaveTextureProperty, waveSprite);
    if (barrelRenderer) texturesBound &= BindSprite(*barrelRenderer, BarrelTextureProperty, barrelSprite);
}

void WaveController::UpdateTextures() {
    if (!levelCtrl) levelCtrl = ServiceLocator::Find<Level::ILevel>();
    auto section = levelCtrl ? levelCtrl->Data() : Engine::Ref<Gameplay::GameplayData>();
    if (!section) return;
    barrelSprite = section->barrelTexture;
    waveSprite = section->waveTexture;
    // The art rasterises in the background: bind it now if it is there, else each frame until it is.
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

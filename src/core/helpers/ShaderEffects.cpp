/*
 * Components that advance a value each update and write it into a renderer's properties. The
 * particle offset depends on time alone; the others blend between two limits by the level's speed
 * factor, using a level reference they look up at start. The renderer is either assigned as a
 * field or, for those that look it up on creation, taken from the same object. With no renderer
 * the values still advance, but nothing is written.
 */
#include "core/helpers/ShaderEffects.h"

#include "core/helpers/LevelSpeed.h"
#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"

namespace Kiro::FX {

REGISTER_COMPONENT(AnimateShaderOffset, "Kiro.FX.AnimateShaderOffset");
REGISTER_COMPONENT(AnimateTexture, "Kiro.FX.AnimateTexture");
REGISTER_COMPONENT(LoopShaderValueIndex, "Kiro.FX.LoopShaderValueIndex");
REGISTER_COMPONENT(SetShaderValueBasedOnSpeed, "Kiro.FX.SetShaderValueBasedOnSpeed");

namespace {
Engine::Ref<Kiro::Level::ILevel> LevelAbove(const Engine::Component& c) {
    return Engine::Ref<Kiro::Level::ILevel>(c.GetComponentInParent<Kiro::Level::ILevel>());
}
}  // namespace

void AnimateShaderOffset::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(offsetSpeed));
    fields.Required(FIELD(pSystemRenderer));
    fields.State(FIELD(currentOffset));
}

void AnimateShaderOffset::OnUpdate() {
    float dt = Engine::Time::Delta();
    // The sum grows without limit: a speed of 0.5 adds 5 after ten seconds.
    currentOffset.x += offsetSpeed.x * dt;
    currentOffset.y += offsetSpeed.y * dt;
    if (pSystemRenderer)
        pSystemRenderer->properties.SetVector("_Offset", {currentOffset.x, currentOffset.y, 0, 0});
}

void AnimateTexture::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(minRate));
    fields.Optional(FIELD(maxRate));
    fields.Required(FIELD(allTextures));
    fields.State(FIELD(currentIndex));
    fields.State(FIELD(currentTime));
    fields.State(FIELD(rate));
}

float AnimateTexture::CurrentRate() const {
    // With minRate 0.1, maxRate 0.04 and a factor of 0.5 the result is 0.07 seconds. A maxRate
    // below minRate therefore turns the pictures faster as the factor rises.
    return minRate + (maxRate - minRate) * Kiro::Utils::SpeedFactor(levelCtrl);
}

void AnimateTexture::OnCreate() {
    currentMaterial = Engine::Ref<Engine::Renderer>(GetComponent<Engine::Renderer>());
}

void AnimateTexture::OnStart() {
    levelCtrl = LevelAbove(*this);
    // Taken once; later speed changes reach the wait only through currentTime. The level has to be
    // looked up first, since CurrentRate reads it.
    rate = CurrentRate();
}

void AnimateTexture::OnUpdate() {
    if (allTextures.empty()) return;  // refused by the content check
    float now = static_cast<float>(Engine::Time::Now());
    if (now <= currentTime + rate) return;
    // Wraps to the first picture after the last: with three textures, index 2 is followed by 0.
    // The index moves on even when the entry is empty, and the previous picture then stays up.
    currentIndex = (currentIndex + 1) % static_cast<int>(allTextures.size());
    const auto& texture = allTextures[static_cast<std::size_t>(currentIndex)];
    if (currentMaterial && texture) currentMaterial->properties.SetTexture(MainTexProperty, texture.Get());
    // The start rate stays in the sum: the wait is the start rate plus the rate now.
    currentTime = now + CurrentRate();
}

void LoopShaderValueIndex::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(property));
    fields.Optional(FIELD(meshRenderer));
    fields.Optional(FIELD(minValue));
    fields.Optional(FIELD(maxValue));
    fields.Optional(FIELD(speed));
    fields.Optional(FIELD(maxSpeed));
    fields.State(FIELD(currentValue));
}

void LoopShaderValueIndex::OnCreate() {
    // An assigned renderer wins over the one on this object.
    mat = meshRenderer ? meshRenderer : Engine::Ref<Engine::Renderer>(GetComponent<Engine::Renderer>());
}

void LoopShaderValueIndex::OnStart() {
    currentValue = minValue;
    levelCtrl = LevelAbove(*this);
}

void LoopShaderValueIndex::OnUpdate() {
    currentValue +=
        Engine::Time::Delta() * (speed + (maxSpeed - speed) * Kiro::Utils::SpeedFactor(levelCtrl));
    // The overshoot is dropped, not carried over: with limits 0 and 1, a step from 0.98 to 1.03
    // restarts at 0, not 0.03.
    if (currentValue >= maxValue) currentValue = minValue;
    if (mat) mat->properties.SetFloat(property, currentValue);
}

void SetShaderValueBasedOnSpeed::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(property));
    fields.Optional(FIELD(meshRenderer));
    fields.Optional(FIELD(minValue));
    fields.Optional(FIELD(maxValue));
    fields.State(FIELD(currentValue));
}

void SetShaderValueBasedOnSpeed::OnCreate() {
    mat = meshRenderer ? meshRenderer : Engine::Ref<Engine::Renderer>(GetComponent<Engine::Renderer>());
}

void SetShaderValueBasedOnSpeed::OnStart() {
    currentValue = minValue;
    levelCtrl = Kiro::Utils::FindLevel();
}

void SetShaderValueBasedOnSpeed::OnUpdate() {
    // Asks again on each update until a level is found, so this component may start before the
    // level exists.
    if (!levelCtrl) levelCtrl = Kiro::Utils::FindLevel();
    currentValue = minValue + (maxValue - minValue) * Kiro::Utils::SpeedFactor(levelCtrl);
    if (currentValue >= maxValue) currentValue = minValue;
    if (mat) mat->properties.SetFloat(property, currentValue);
}

}  // namespace Kiro::FX

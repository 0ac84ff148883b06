#pragma once
// Small effects that change a renderer's own shader values over time or with the run's speed.

#include <string>
#include <vector>

#include "engine/render/ArtTexture.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::FX {

/// Drifts the "_Offset" of a particle renderer without wrapping.
class AnimateShaderOffset : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    glm::vec2 offsetSpeed{0};  // uv units per second
    Engine::Ref<Engine::Renderer> pSystemRenderer;

private:
    void OnUpdate() override;
    glm::vec3 currentOffset{0};
};

/// A flip-book of textures, turning faster or slower with the run's speed.
class AnimateTexture : public Engine::Component {
public:
    static constexpr const char* MainTexProperty = "_BaseMap";
    void Describe(Engine::Fields& fields) override;
    /// minRate + (maxRate - minRate) x the speed factor.
    float CurrentRate() const;
    int CurrentIndex() const { return currentIndex; }

    float minRate = 0.1f;  // seconds per picture
    float maxRate = 0.1f;
    std::vector<Engine::Ref<Engine::ArtTexture>> allTextures;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    Engine::Ref<Engine::Renderer> currentMaterial;
    int currentIndex = 0;
    float currentTime = 0;
    Engine::Ref<Kiro::Level::ILevel> levelCtrl;
    float rate = 0;
};

/// A shader value that climbs from min to max and starts over, faster as the run speeds up.
class LoopShaderValueIndex : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    float CurrentValue() const { return currentValue; }

    std::string property;
    Engine::Ref<Engine::Renderer> meshRenderer;
    float minValue = 0, maxValue = 1, speed = 0, maxSpeed = 0;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    Engine::Ref<Engine::Renderer> mat;
    float currentValue = 0;
    Engine::Ref<Kiro::Level::ILevel> levelCtrl;
};

/// A shader value between min and max by the run's speed.
class SetShaderValueBasedOnSpeed : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    float CurrentValue() const { return currentValue; }

    std::string property;
    Engine::Ref<Engine::Renderer> meshRenderer;
    float minValue = 0, maxValue = 1;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    Engine::Ref<Kiro::Level::ILevel> levelCtrl;
    Engine::Ref<Engine::Renderer> mat;
    float currentValue = 0;
};

}  // namespace Kiro::FX

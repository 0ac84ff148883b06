#pragma once
// The roadmap: a row per player level with what that level unlocks. The screen clears its rows when set
// up; filling them is left to the roadmap's content, which the game does not offer yet.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "meta/flow/IMetaScreenController.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine
namespace Kiro::Game {
class IDebug;
class IGame;
}  // namespace Kiro::Game

namespace Kiro::Meta {

class MetaData;
class RoadmapData;

class RoadmapScreenController : public Engine::Component, public IMetaScreenController {
public:
    void Describe(Engine::Fields& fields) override;

    /// Keeps the meta data and destroys every row.
    void Initialize(MetaData& metaData) override;
    void Show() override;
    void Hide() override;
    /// Makes no rows.
    void CreateAllUnlocks() {}

    Engine::TemplateRef unlockPrefab;
    Engine::Ref<Engine::Object> unlockContainer;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<RoadmapData> data;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<MetaData> metaData;
};

}  // namespace Kiro::Meta

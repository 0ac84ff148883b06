#pragma once
// Dresses a character model: for each gear category it shows the model of the worn (or previewed) item
// under that category's container and hides the body parts the items cover. Every character model,
// in a run and in the menus, carries one on its root.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Meta {
class CustomizationData;
enum class CustomizationCategory : int;
}  // namespace Kiro::Meta

namespace Kiro::Player {

class PlayerCustomizer : public Engine::Component {
public:
    /// The body parts shown unless a worn item covers them.
    static const std::vector<std::string> AllDefaultEnabledSkinnedMeshes;

    void Describe(Engine::Fields& fields) override;

    /// Shows the equipped items.
    void UpdateCustomization();
    /// Shows the items selected for preview on the gear screen.
    void UpdateCustomizationPreview();
    void UpdatePreview() { UpdateCustomizationPreview(); }
    /// Shows, among the container's children, only the one named `modelID`; re-shows the default body
    /// parts, then hides those named in `namesToHide`.
    void EnableMatchingModel(Engine::Object& container, const std::string& modelID,
                             const std::vector<std::string>& namesToHide);

    Engine::Ref<Engine::Object> headContainer, upperBodyContainer, lowerBodyContainer, kiroBoardContainer;
    Engine::Ref<Engine::Object> skinnedMeshesContainer;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnPreviewChanged(Meta::CustomizationCategory category);
    /// Dresses the model in the first item of each list that `worn` picks.
    void Dress(bool preview);

    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Player

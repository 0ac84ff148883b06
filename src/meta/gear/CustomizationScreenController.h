#pragma once
// The gear screen: the selected character's name with arrows and two direct choices, four category tabs
// over a scrolling grid of gear tiles, and the info panel of the item picked. A tapped tile is previewed
// on the menu model through the hub; wearing and buying happen on the info panel.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "meta/flow/IMetaScreenController.h"
#include "meta/gear/GearTypes.h"

namespace Engine {
class Button;
class CanvasGroup;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace Engine
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Meta {
class CustomizationData;
class IMetaUI;
class MetaData;
}  // namespace Kiro::Meta

namespace Kiro::Meta::Customization {

class CustomizationInfoScreen;

class CustomizationScreenController : public Engine::Component, public IMetaScreenController {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(MetaData& metaData) override;
    /// Fades in on the head category with the preview reset to the worn gear.
    void Show() override;
    void Hide() override;

    /// Rebuilds the grid with the items of the category whose tab is on.
    void Refresh();
    std::vector<Engine::Ref<CustomizationData>>& GetItemsFromSelectedCategory();
    /// The four lists joined, heads first.
    std::vector<Engine::Ref<CustomizationData>> GetAllItems();
    void UnEquipObjectsInSelectedCategory();
    void DeSelectObjectsInSelectedCategory();
    Engine::Ref<CustomizationInfoScreen> InfoScreenCtrl() const { return infoScreenCtrl; }

    Engine::Event<> BackButtonPressed;

    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> leftCharacterButton, rightCharacterButton;
    Engine::Ref<Engine::Toggle> headToggle, upperBodyToggle, lowerBodyToggle, boardToggle;
    Engine::Ref<Engine::Toggle> dirudorToggle, vedeToggle;
    Engine::Ref<Engine::RectTransform> customizableObjectContainer;
    /// The gear tile.
    Engine::TemplateRef customizableObjectPrefab;
    Engine::Ref<Engine::Text> characterNameText;
    Engine::Ref<CustomizationInfoScreen> infoScreenCtrl;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::GridLayoutGroup> gridLayout;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    CustomizationCategory SelectedCategory = CustomizationCategory::Head;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBackButtonPressed();
    void OnCharacterChanged(bool);
    void OnCategoryToggleChanged(CustomizationCategory category, Engine::Toggle& toggle);
    /// Destroys the tiles and makes one per item; a selected item goes into the info panel.
    void RebuildGrid(std::vector<Engine::Ref<CustomizationData>>& items);
    void ScaleToggle(Engine::Toggle& toggle);
    void NextCharacter();
    void PreviousCharacter();
    void ChooseCharacter(int index);
    void UpdateCharacterToggles();
    void UpdateCharacterName();
    void PlayCharacterChangedSound();
    Engine::Routine RaisePreviewAtEndOfFrame();
    std::vector<Engine::Toggle*> CategoryToggles() const;
    std::vector<Engine::Ref<CustomizationData>>& ItemsOf(CustomizationCategory category);

    Engine::Ref<MetaData> metaData;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<IMetaUI> metaUICtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    int selectedCharacterIndex = 0;
};

}  // namespace Kiro::Meta::Customization

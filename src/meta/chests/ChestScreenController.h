#pragma once
// The row of chest slots on the meta screen: one container per slot record, the selected-chest popup
// above them, and the cooking loop that plays while any chest counts down.
//
//     ChestScreenController: {canvasGroup: ., allChestSlots: [Slot1, Slot2, Slot3, Slot4],
//                             chestPopupCtrl: Popup, selectChestContainer: Selected, audioCtrl: .}

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "meta/flow/IMetaScreenController.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine
namespace Kiro::Audio {
class AudioController;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Meta {

class ChestSelectedPopup;
class ChestSlotContainer;
class MetaData;

class ChestScreenController : public Engine::Component, public IMetaScreenController {
public:
    void Describe(Engine::Fields& fields) override;

    /// Keeps the meta data and rebuilds every slot from its record.
    void Initialize(MetaData& metaData) override;
    /// Fades the row in over 1 s and lets it answer.
    void Show() override;
    /// Fades the row out over 0.25 s; it answers nothing meanwhile.
    void Hide() override;
    /// Starts the cooking loop (when some chest counts down and it is not playing yet), or stops it.
    void PlayBentoCookingAudio(bool play);
    /// Some slot view is in its countdown.
    bool HasCookingChest() const;

    const std::vector<Engine::Ref<ChestSlotContainer>>& AllChestSlots() const { return allChestSlots; }
    Engine::Ref<ChestSelectedPopup> ChestPopupCtrl() const { return chestPopupCtrl; }
    Engine::Ref<Engine::Object> SelectChestContainer() const { return selectChestContainer; }
    Engine::Ref<MetaData> Data() const { return metaData; }

    Engine::TemplateRef chestPrefab;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<ChestSlotContainer>> allChestSlots;
    Engine::Ref<ChestSelectedPopup> chestPopupCtrl;
    Engine::Ref<Engine::Object> selectChestContainer;
    Engine::Ref<Audio::AudioController> audioCtrl;

private:
    void OnCreate() override;

    Engine::Ref<MetaData> metaData;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    bool isCookingPlaying = false;
};

}  // namespace Kiro::Meta

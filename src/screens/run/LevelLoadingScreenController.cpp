/*
 * Turns the level loader's progress into a label, a meter fill and a one-time event. Initialize
 * finds the level and arms the event; after that nothing here polls, so progress shows only as
 * often as a caller runs UpdateMeterAndText.
 */
#include "screens/run/LevelLoadingScreenController.h"

#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/level/ILevel.h"
#include "world/level/LevelLoader.h"

namespace Kiro::UI {

REGISTER_COMPONENT(LevelLoadingScreenController, "Kiro.UI.LevelLoadingScreenController");

void LevelLoadingScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(loadingText));
    fields.Optional(FIELD(loadingMeterImg));
    fields.State(FIELD(loadingDone));
}

void LevelLoadingScreenController::Initialize() {
    loadingDone = false;
    levelCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Kiro::Level::ILevel>();
    object().SetActive(true);
    UpdateText();
    UpdateMeter();
}

// A missing level or loader reads as 0, so the event cannot fire before there is a loader to ask.
float LevelLoadingScreenController::Loaded() const {
    auto loader = levelCtrl ? levelCtrl->LevelLoader() : nullptr;
    return loader ? loader->LevelObjsLoadedPercentage() : 0.0f;
}

void LevelLoadingScreenController::UpdateText() {
    // The cast drops the fraction: a share of 0.999 shows as "99%".
    if (loadingText) loadingText->SetText(std::to_string(static_cast<int>(Loaded() * 100)) + "%");
}

void LevelLoadingScreenController::UpdateMeter() {
    if (loadingMeterImg) loadingMeterImg->fillAmount = Loaded();
}

void LevelLoadingScreenController::UpdateMeterAndText() {
    UpdateText();
    UpdateMeter();
    if (Loaded() >= 1 && !loadingDone) {
        // Set before the event goes out, so a listener that calls back into this method does not
        // raise it again.
        loadingDone = true;
        allObjectsLoaded.Invoke();
    }
}

}  // namespace Kiro::UI

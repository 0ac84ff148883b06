/*
 * Polls the asset loader for its progress and copies it to the loading screen's meter image and
 * texts on every update. The loader is looked up once, on creation, and the widgets are optional,
 * so each is checked before use.
 */
#include "core/game/LoadingScreenController.h"

#include <string>

#include "core/assets/IAddressablesLoad.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kiro::Game {

REGISTER_COMPONENT(LoadingScreenController, "Kiro.Game.LoadingScreenController");

void LoadingScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(meterImg));
    fields.Optional(FIELD(meterText));
    fields.Optional(FIELD(infoText));
}

void LoadingScreenController::OnCreate() {
    addressableLoaderCtrl =
        ZUB::Common::ServiceLocator::ServiceLocator::Find<AddressablesUtils::IAddressablesLoad>();
}

void LoadingScreenController::OnUpdate() {
    const float p = addressableLoaderCtrl ? addressableLoaderCtrl->PercentageDone() : 0.0f;
    // The cast cuts the fraction off: 0.456 shows as 45%.
    if (meterText) meterText->SetText(std::to_string(static_cast<int>(p * 100)) + "%");
    if (meterImg) meterImg->fillAmount = p;
    if (infoText) infoText->SetText("Loading ...");
}

}  // namespace Kiro::Game

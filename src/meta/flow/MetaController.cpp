/*
 * Brings the meta screen up and takes it down. OnCreate looks up the game and overlay services;
 * Initialize relies on them to fetch the meta data and lift the black screen, and also finds the
 * environment among the children. OnDisable withdraws the IMeta registration and stops the sound.
 * Each collaborator is tested before use, so a root with only some of them bound still starts the
 * rest.
 */
#include "meta/flow/MetaController.h"

#include "core/audio/AudioController.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/MetaCameraController.h"
#include "meta/flow/MetaEnvironmentController.h"
#include "meta/flow/MetaTutorialController.h"
#include "meta/flow/MetaUIController.h"
#include "rider/appearance/PlayerUIController.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(MetaController, "Kiro.Meta.MetaController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void MetaController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(metaEnvironmentContainer));
    fields.Required(FIELD(metaUICtrl));
    fields.Optional(FIELD(metaTutorialCtrl));
    fields.Optional(FIELD(playerUiCtrl));
    fields.Optional(FIELD(audioCtrl));
    fields.Optional(FIELD(metaCamCtrl));
    fields.State("CurrentEnvCtrl", currentEnvCtrl);
    fields.State("Data", data);
}

void MetaController::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    overlayUICtrl = ServiceLocator::Find<UI::IOverlayUI>();
}

void MetaController::Initialize() {
    // Initialize can run again without registering twice, and an IMeta that is already registered
    // keeps its place.
    if (auto* registry = ServiceLocator::Current(); registry && !registry->HasService<IMeta>())
        registry->Register<IMeta>(this);
    if (gameCtrl) data = gameCtrl->MetaData();
    currentEnvCtrl = object().GetComponentInChildren<MetaEnvironmentController>();
    if (metaUICtrl) metaUICtrl->Initialize();
    if (overlayUICtrl) overlayUICtrl->FadeOutBlackScreen(1);
    if (audioCtrl && data) audioCtrl->Play(&data->metaAtmoAudio, true);
    // The flow is switched on last, so its states find the data and the environment already set.
    // The screens are not ready yet at this point: the hub's Initialize only queues their setup
    // for the end of the frame.
    if (fsm) {
        fsm->object().SetActive(true);
        fsm->SetEnabled(true);
    }
}

void MetaController::UpdradeTruck() {
    if (currentEnvCtrl) currentEnvCtrl->UpgradeTruck();
    if (metaUICtrl) metaUICtrl->Initialize();
}

void MetaController::OnDisable() {
    if (auto* registry = ServiceLocator::Current(); registry && registry->HasService<IMeta>())
        registry->Unregister<IMeta>();
    if (audioCtrl) audioCtrl->Stop();
}

}  // namespace Kiro::Meta

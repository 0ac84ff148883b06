/*
 * Shows and hides the roadmap through its canvas group and empties its row container when set up.
 * The back button calls Hide directly, so closing the screen goes through the same path as a call
 * from outside.
 */
#include "meta/progression/RoadmapScreenController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/economy/MetaData.h"
#include "meta/progression/RoadmapData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(RoadmapScreenController, "Kiro.Meta.RoadmapScreenController");

void RoadmapScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(unlockPrefab));
    fields.Required(FIELD(unlockContainer));
    fields.Required(FIELD(canvasGroup));
    fields.Optional(FIELD(backButton));
    fields.Optional(FIELD(data));
}

// The reference is kept beyond this call, so the meta data must outlive the screen's use of it.
void RoadmapScreenController::Initialize(MetaData& meta) {
    metaData = &meta;
    if (unlockContainer)
        for (auto& row : unlockContainer->Children()) row->Destroy();
}

void RoadmapScreenController::Show() {
    if (canvasGroup) canvasGroup->SetShown(true);
}

void RoadmapScreenController::Hide() {
    if (canvasGroup) canvasGroup->SetShown(false);
}

// Enabling makes the group fully transparent, so the roadmap stays unseen until Show is called.
void RoadmapScreenController::OnEnable() {
    if (canvasGroup) canvasGroup->alpha = 0;
    if (backButton) backButton->onClick.Subscribe(this, &RoadmapScreenController::Hide);
}

void RoadmapScreenController::OnDisable() {
    if (backButton) backButton->onClick.Clear();
}

}  // namespace Kiro::Meta

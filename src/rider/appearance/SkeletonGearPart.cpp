#include "rider/appearance/SkeletonGearPart.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"

namespace Kiro::Player {

REGISTER_COMPONENT(SkeletonGearPart, "Kiro.Player.SkeletonGearPart");

void SkeletonGearPart::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(skeleton));
    fields.Required(FIELD(slot));
    fields.Optional(FIELD(attachment));
}

void SkeletonGearPart::OnEnable() {
    if (skeleton) skeleton->GetSkeleton().SetAttachment(slot, Group());
}

void SkeletonGearPart::OnDisable() {
    if (!skeleton || skeleton->object().IsBeingDestroyed()) return;
    auto* s = skeleton->GetSkeleton().FindSlot(slot);
    // Another part may have taken the slot since.
    if (s && s->Attachment() && s->Attachment()->name == Group())
        skeleton->GetSkeleton().SetAttachment(slot, "");
}

}  // namespace Kiro::Player

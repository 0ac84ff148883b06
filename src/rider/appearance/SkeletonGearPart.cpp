/*
 * Switches one named part of a skeleton figure on and off: enabling gives each listed slot its
 * first attachment group that IsMine accepts, and disabling clears the slots that still show such
 * a group.
 */
#include "rider/appearance/SkeletonGearPart.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"

namespace Kiro::Player {

REGISTER_COMPONENT(SkeletonGearPart, "Kiro.Player.SkeletonGearPart");

void SkeletonGearPart::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(skeleton));
    fields.Required(FIELD(slots));
}

// For a part named upper_pirate, the groups upper_pirate and upper_pirate-fore-back match, while
// upper_pirate2 fails the dash test. The size test comes first and keeps the index inside the
// group's name.
bool SkeletonGearPart::IsMine(std::string_view group) const {
    const std::string& name = object().Name();
    return group == name ||
           (group.size() > name.size() && group.starts_with(name) && group[name.size()] == '-');
}

void SkeletonGearPart::OnEnable() {
    if (!skeleton) return;
    auto& figure = skeleton->GetSkeleton();
    for (auto& slotName : slots) {
        Engine::Slot* slot = figure.FindSlot(slotName);
        if (!slot) continue;
        // -1 shows nothing, so a slot without a matching group ends up empty instead of keeping
        // another part's picture.
        slot->attachment = -1;
        const auto& groups = slot->Data().attachments;
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (IsMine(groups[i].name)) {
                slot->attachment = static_cast<int>(i);
                break;
            }
    }
}

void SkeletonGearPart::OnDisable() {
    if (!skeleton || skeleton->object().IsBeingDestroyed()) return;
    auto& figure = skeleton->GetSkeleton();
    for (auto& slotName : slots) {
        Engine::Slot* slot = figure.FindSlot(slotName);
        // Another part may have taken the slot since.
        if (slot && slot->Attachment() && IsMine(slot->Attachment()->name)) slot->attachment = -1;
    }
}

}  // namespace Kiro::Player

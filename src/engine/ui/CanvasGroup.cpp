/*
 * Registers an enabled group with its RectTransform, and works out the combined rules for an
 * object by walking up from it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup, "Engine.CanvasGroup");

void CanvasGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(alpha));
    fields.Optional(FIELD(interactable));
    fields.Optional(FIELD(blocksRaycasts));
    fields.Optional(FIELD(ignoreParentGroups));
}

void CanvasGroup::OnEnable() {
    if (auto* rt = RectTransform::Of(object())) rt->siblings.group = this;
}

void CanvasGroup::OnDisable() {
    // Leaves the slot alone if another group has taken it.
    if (auto* rt = RectTransform::Of(object()); rt && rt->siblings.group == this)
        rt->siblings.group = nullptr;
}

// Starts at the object itself, and objects without a group change nothing. With no groups at all
// the defaults stand: opaque, interactable, blocking.
GroupRules GroupRules::For(const Object& object) {
    GroupRules rules;
    for (const Object* o = &object; o; o = o->Parent()) {
        auto* rt = RectTransform::Of(*o);
        CanvasGroup* g = rt ? rt->Group() : nullptr;
        if (!g) continue;
        rules.alpha *= g->alpha;
        rules.interactable = rules.interactable && g->interactable;
        rules.blocksRaycasts = rules.blocksRaycasts && g->blocksRaycasts;
        // Tested after the group's own values are applied, so it still counts: 0.5 under an
        // ignoring 0.8 gives 0.4, whatever lies above.
        if (g->ignoreParentGroups) break;
    }
    return rules;
}

float CanvasGroup::EffectiveAlpha() const { return GroupRules::For(object()).alpha; }
bool CanvasGroup::EffectiveInteractable() const { return GroupRules::For(object()).interactable; }
bool CanvasGroup::EffectiveBlocksRaycasts() const { return GroupRules::For(object()).blocksRaycasts; }

}  // namespace Engine

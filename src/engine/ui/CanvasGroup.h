#pragma once
// Opacity and pointer rules for a whole branch of an interface: a screen fades by its group's alpha, and
// a hidden screen lets the pointer through to what lies beneath.
//
//     CanvasGroup: {alpha: 0, interactable: false, blocksRaycasts: false}

#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup final : public Component {
public:
    /// Multiplies the opacity of everything below, 0..1.
    float alpha = 1;
    /// Buttons, toggles, sliders and fields below take input.
    bool interactable = true;
    /// The graphics below catch the pointer (blocking what lies beneath them).
    bool blocksRaycasts = true;
    /// Starts afresh here instead of multiplying with the groups above.
    bool ignoreParentGroups = false;

    void Describe(Fields& fields) override;

    /// A screen shown (opaque, taking input, catching the pointer) or hidden (clear, letting it through).
    void SetShown(bool shown) {
        alpha = shown ? 1.0f : 0.0f;
        interactable = shown;
        blocksRaycasts = shown;
    }

    /// What this group and those above it allow, as an element below it sees them.
    float EffectiveAlpha() const;
    bool EffectiveInteractable() const;
    bool EffectiveBlocksRaycasts() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the groups above an object (and on it) allow, walking up the tree.
struct GroupRules {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    static GroupRules For(const Object& object);
};

}  // namespace Engine

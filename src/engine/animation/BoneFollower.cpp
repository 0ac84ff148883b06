/*
 * Moves an object onto a bone of a skeleton whenever Follow runs, and is registered with Skeletons
 * while enabled. Follow reads the bone's world transform as it stands, so the skeleton has to be
 * posed first.
 */
#include "engine/animation/BoneFollower.h"

#include <cmath>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Skeletons.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"

namespace Engine {

REGISTER_COMPONENT(BoneFollower, "Engine.BoneFollower");

void BoneFollower::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(skeleton));
    fields.Required(FIELD(bone));
    fields.Optional(FIELD(followRotation));
}

void BoneFollower::OnEnable() { Skeletons::Get().Add(*this); }

void BoneFollower::OnDisable() {
    if (auto* s = Skeletons::GetOrNull()) s->Remove(*this);
}

void BoneFollower::Follow() {
    if (!skeleton) return;
    Skeleton& s = skeleton->GetSkeleton();
    // The search runs again only when the figure changes. A missing bone is remembered as -1, so
    // its error is logged once per figure and not at every call.
    if (boneFigure != &s.Data()) {
        boneFigure = &s.Data();
        boneIndex = s.Data().FindBone(bone);
        if (boneIndex < 0)
            Log::Error("the figure {} has no bone \"{}\" ({})", s.Data().Path(), bone, DebugName());
    }
    if (boneIndex < 0) return;
    const Bone& b = s.Bones()[static_cast<std::size_t>(boneIndex)];
    const glm::mat4& m = skeleton->object().LocalToWorld();
    glm::vec4 at = m * glm::vec4(b.WorldPosition(), 0, 1);
    object().SetPosition({at.x, at.y, object().Position().z});
    if (followRotation) {
        // The w of 0 leaves out the translation, keeping just the direction of the bone's x axis;
        // (0, 1) gives 90 degrees.
        glm::vec4 axis = m * glm::vec4(b.World().a, b.World().c, 0, 0);
        object().SetRotation(glm::degrees(std::atan2(axis.y, axis.x)));
    }
}

}  // namespace Engine

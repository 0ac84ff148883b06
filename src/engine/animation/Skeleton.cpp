/*
 * Holds one figure's changeable pose on top of its shared SkeletonData, which must outlive it. The
 * constructor links bones and slots to that data, then takes the set-up pose. Animations change
 * local values, colours and attachments; bone transforms follow only when UpdateWorldTransform
 * runs.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>

#include "engine/device/Log.h"

namespace Engine {

// a and c are where the bone's x axis lands in skeleton space, so its angle includes the parents'
// rotation and any flip.
float Bone::WorldRotation() const { return glm::degrees(std::atan2(world.c, world.a)); }

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

const AttachmentData* Slot::Attachment() const {
    // The index is public and may hold anything; out of range counts as showing nothing.
    if (attachment < 0 || attachment >= static_cast<int>(data->attachments.size())) return nullptr;
    return &data->attachments[static_cast<std::size_t>(attachment)];
}

Skeleton::Skeleton(const SkeletonData& d) : data(&d) {
    // Sized once, before any pointer into it is taken. Growing the list later would leave parents
    // and slots pointing at freed bones.
    bones.resize(d.Bones().size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].data = &d.Bones()[i];
        int parent = d.Bones()[i].parent;
        bones[i].parent = parent < 0 ? nullptr : &bones[static_cast<std::size_t>(parent)];
    }
    slots.resize(d.Slots().size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].data = &d.Slots()[i];
        slots[i].bone = &bones[static_cast<std::size_t>(d.Slots()[i].bone)];
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data->FindBone(name);
    return i < 0 ? nullptr : &bones[static_cast<std::size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data->FindSlot(name);
    return i < 0 ? nullptr : &slots[static_cast<std::size_t>(i)];
}

bool Skeleton::SetSkin(std::string_view name) {
    const SkinData* s = nullptr;
    if (name != "default" && !name.empty()) {
        s = data->FindSkin(name);
        if (!s) {
            Log::Error("the figure {} has no skin \"{}\"", data->Path(), name);
            return false;
        }
    }
    // An unknown skin has returned by now, so the old one is still whole in that case.
    skin = s;
    skinName = s ? s->name : "default";
    // Every slot goes back to its own attachment first, or those of the previous skin would
    // linger. This also undoes earlier SetAttachment calls.
    for (auto& slot : slots) slot.attachment = slot.data->attachment;
    if (skin)
        for (auto [slot, attachment] : skin->attachments)
            slots[static_cast<std::size_t>(slot)].attachment = attachment;
    return true;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachment) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Log::Error("the figure {} has no slot \"{}\"", data->Path(), slotName);
        return false;
    }
    if (attachment.empty()) {
        slot->attachment = -1;
        return true;
    }
    int i = slot->data->FindAttachment(attachment);
    if (i < 0) {
        Log::Error("the slot \"{}\" of {} has no attachment \"{}\"", slotName, data->Path(), attachment);
        return false;
    }
    slot->attachment = i;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots) s.color = s.data->color;
    // Passes a view of skinName itself, so SetSkin must be done with its argument before it
    // assigns skinName.
    SetSkin(skinName);
}

void Skeleton::CopyPose(SkeletonPose& into) const {
    into.bones.resize(bones.size());
    into.colors.resize(slots.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& b = bones[i];
        into.bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
    for (std::size_t i = 0; i < slots.size(); ++i) into.colors[i] = slots[i].color;
}

void Skeleton::UpdateWorldTransform() {
    // Flips enter at the bones without a parent and reach the rest through them: with flipX, a
    // root bone at x = 2 lands at -2.
    Affine root = Affine{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    // Parents come before their children in the figure.
    for (auto& b : bones) {
        Affine local = Affine::Compose(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        b.world = (b.parent ? b.parent->world : root) * local;
    }
}

}  // namespace Engine

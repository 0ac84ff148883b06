#pragma once
// A figure's live pose: bones with their local values and transforms in skeleton space, and slots with
// their colours and the attachment each shows. Skeleton space is the figure's own (y up, figure units);
// its owner maps it into the world or a canvas.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/SkeletonData.h"
#include "engine/render/Color.h"

namespace Engine {

class Bone {
public:
    const BoneData& Data() const { return *data; }
    const std::string& Name() const { return data->name; }
    Bone* Parent() const { return parent; }
    float Length() const { return data->length; }

    // The local pose, relative to the parent.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    /// From bone space to skeleton space, as of the last UpdateWorldTransform.
    const Affine& World() const { return world; }
    glm::vec2 WorldPosition() const { return {world.x, world.y}; }
    /// Degrees counter-clockwise, of the bone's x axis in skeleton space.
    float WorldRotation() const;
    void SetToSetupPose();

private:
    friend class Skeleton;
    const BoneData* data = nullptr;
    Bone* parent = nullptr;
    Affine world;
};

class Slot {
public:
    const SlotData& Data() const { return *data; }
    const std::string& Name() const { return data->name; }
    Bone& GetBone() const { return *bone; }
    Color color;
    /// The attachment shown, or nullptr.
    const AttachmentData* Attachment() const;
    /// Its index in the slot's attachments, -1 for none.
    int attachment = -1;

private:
    friend class Skeleton;
    const SlotData* data = nullptr;
    Bone* bone = nullptr;
};

/// What a skeleton's animated values were at one moment: the base that animations blend from.
struct SkeletonPose {
    struct BoneValues {
        float x, y, rotation, scaleX, scaleY;
    };
    std::vector<BoneValues> bones;
    std::vector<Color> colors;
};

class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data; }
    std::span<Bone> Bones() { return bones; }
    std::span<const Bone> Bones() const { return bones; }
    std::span<Slot> Slots() { return slots; }
    std::span<const Slot> Slots() const { return slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// Shows a skin's attachments (slots it does not name show their own); "default" is the figure's own.
    /// Logs an error and changes nothing when the figure has no such skin.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return skinName; }
    /// Shows one of the slot's groups; an empty name shows nothing. Logs an error when the slot or the
    /// group is not the figure's.
    bool SetAttachment(std::string_view slot, std::string_view attachment);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Colours and the skin's attachments.
    void SetSlotsToSetupPose();
    void CopyPose(SkeletonPose& into) const;

    /// Recomputes every bone's world transform from the local values; call after changing them.
    void UpdateWorldTransform();

    /// Mirrors the whole figure about its origin.
    bool flipX = false, flipY = false;
    /// Multiplies every slot's colour.
    Color color;

private:
    const SkeletonData* data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    const SkinData* skin = nullptr;
    std::string skinName = "default";
};

}  // namespace Engine

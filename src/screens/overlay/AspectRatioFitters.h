#pragma once
// Two fitters that pick, when they start, the entry of their list whose aspect ratio (width / height) is
// nearest the main camera's, the first of equals: one places an element, the other sets its width.
//
//     SetAnchorPosBasedOnAspectRatio: {rectTrans: ., allAspectRatioPositions: [{aspectRatio: 1.333,
//                                      position: [0, -40]}, {aspectRatio: 2.333, position: [0, -20]}]}

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Kiro::UI {

struct AspectRatioPosition {
    float aspectRatio = 0;
    glm::vec2 position{0};
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(aspectRatio));
        fields.Optional(FIELD(position));
    }
};

struct AspectRatioWidth {
    float aspectRatio = 0;
    float width = 0;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(aspectRatio));
        fields.Optional(FIELD(width));
    }
};

/// The index of the entry nearest `aspectRatio` (the first of equals), or -1 for an empty list.
template <class Entry>
int NearestAspectRatio(const std::vector<Entry>& entries, float aspectRatio);

class SetAnchorPosBasedOnAspectRatio : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetPosition(float currentAspectRatio);

    std::vector<AspectRatioPosition> allAspectRatioPositions;
    Engine::Ref<Engine::RectTransform> rectTrans;

private:
    void OnStart() override;
};

class SetWidthBasedOnAspectRatio : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetWidth(float currentAspectRatio);

    std::vector<AspectRatioWidth> allAspectRatioWidths;
    Engine::Ref<Engine::RectTransform> rectTrans;

private:
    void OnStart() override;
};

}  // namespace Kiro::UI

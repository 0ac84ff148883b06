#pragma once
// The step lists of the meta tutorials, written in the meta root's template: the start tutorial, the
// chest tutorial with its gear hint, and the hint of a full chest row.

#include <vector>

#include "engine/scene/Component.h"
#include "world/mechanics/SequenceElement.h"

namespace Kiro::Meta {

class MetaTutorialController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Tutorial::SequenceElement> metaKiroTutorialSequence;
    std::vector<Tutorial::SequenceElement> metaChestTutorialSequence;
    std::vector<Tutorial::SequenceElement> metaGearsTutorialSequence;
    std::vector<Tutorial::SequenceElement> metaChestsFullSequence;
};

}  // namespace Kiro::Meta

#pragma once
// A group inside a segment of which exactly one child is shown, chosen whenever it is enabled.

#include "engine/scene/Component.h"
#include "world/segment/IRandomSetContainer.h"

namespace Kiro::Segment {

class RandomSet : public Engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Ref<IRandomSetContainer> randomSetCtrl;
};

}  // namespace Kiro::Segment

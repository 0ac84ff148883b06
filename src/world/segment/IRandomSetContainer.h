#pragma once
// The random-set service: chooses the one shown child of every random set, a shuffle bag per set.

#include <vector>

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Object;
}

namespace Kiro::Segment {

class IRandomSetContainer : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Activates one child of the set, drawn from the bag of the set's path.
    virtual void EnableRandomChild(Engine::Object& setTrans, const std::vector<int>& origIndexes) = 0;
};

}  // namespace Kiro::Segment

#pragma once
// Hands every sprite of a kind the next sorting order of the kind's cyclic range, so that overlapping
// copies never share an order.

#include <string>

#include "core/services/IGameService.h"

namespace Kiro::Sprites {

class ISpriteOrderManager : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The next order of the kind's range; 0 for a kind without a range.
    virtual int GetOrderValue(const std::string& typeName) = 0;
    /// Gives the kind its range; the first registration of a kind holds.
    virtual void RegisterRange(const std::string& typeName, int rangeStart, int rangeEnd) = 0;
};

}  // namespace Kiro::Sprites

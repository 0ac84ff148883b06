#pragma once

#include "core/services/IGameService.h"

namespace Kiro::AddressablesUtils {

/// The loading screen's progress, 0..1, written by whoever is loading.
class IAddressablesLoad : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    virtual float PercentageDone() const = 0;
    virtual void SetPercentageDone(float percent) = 0;
};

}  // namespace Kiro::AddressablesUtils

#pragma once

#include "core/services/IGameService.h"

namespace QEL::InputDevice {

/// The one-finger input of a run: whether a press is being held.
class ITouch : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    virtual bool IsThumbDown() const = 0;
};

}  // namespace QEL::InputDevice

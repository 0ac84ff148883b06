#pragma once
// The host on which data assets run their timed routines (they have no object of their own).

#include "engine/scene/Component.h"

namespace ZUB_Core::Utilities {

class CoroutineHelper : public Engine::Component {
public:
    /// The last one started; empty before any has started or once it is gone.
    static Engine::Ref<CoroutineHelper> instance;

protected:
    void OnStart() override { instance = Engine::Ref<CoroutineHelper>(this); }
};

}  // namespace ZUB_Core::Utilities

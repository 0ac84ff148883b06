#pragma once
// The meta screen's root, filed while it exists: its flow machine, and the start the game flow calls.

#include "core/services/IGameService.h"
#include "engine/scene/Ref.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Meta {

class IMeta : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// Files the meta service, fades the black screen out and starts the meta screens.
    virtual void Initialize() = 0;
    /// The host of the meta flow's states; other screens switch the flow through it.
    virtual Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() { return {}; }
};

}  // namespace Kiro::Meta

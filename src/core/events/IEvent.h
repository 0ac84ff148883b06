#pragma once
// The event hub: news that crosses the game's areas (a run starts, the rider dies, a fish is caught).
// Subscribe when enabled, unsubscribe when disabled:
//
//     eventCtrl->PlayerDied().Subscribe(this, &RidingState::OnPlayerDied);
//     eventCtrl->InvokePlayerDied(player);

#include "core/events/ForwardTypes.h"
#include "core/events/HubEvents.h"
#include "core/services/IGameService.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

// Numbered parameters for the raise operations of the catalogue (events carry at most three arguments).
#define KIRO_HUB_CAT(a, b) KIRO_HUB_CAT_(a, b)
#define KIRO_HUB_CAT_(a, b) a##b
#define KIRO_HUB_COUNT(...) KIRO_HUB_COUNT_(__VA_OPT__(__VA_ARGS__, ) 3, 2, 1, 0)
#define KIRO_HUB_COUNT_(a, b, c, n, ...) n
#define KIRO_HUB_PARAMS(...) KIRO_HUB_CAT(KIRO_HUB_PARAMS_, KIRO_HUB_COUNT(__VA_ARGS__))(__VA_ARGS__)
#define KIRO_HUB_PARAMS_0()
#define KIRO_HUB_PARAMS_1(a) a p0
#define KIRO_HUB_PARAMS_2(a, b) a p0, b p1
#define KIRO_HUB_PARAMS_3(a, b, c) a p0, b p1, c p2
#define KIRO_HUB_ARGS(...) KIRO_HUB_CAT(KIRO_HUB_ARGS_, KIRO_HUB_COUNT(__VA_ARGS__))
#define KIRO_HUB_ARGS_0
#define KIRO_HUB_ARGS_1 p0
#define KIRO_HUB_ARGS_2 p0, p1
#define KIRO_HUB_ARGS_3 p0, p1, p2
#define KIRO_HUB_IF_true(...) __VA_ARGS__
#define KIRO_HUB_IF_false(...)

namespace Kiro::Events {

class IEvent : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
#define KIRO_HUB_INTERFACE(Name, OnInterface, RaiseOnInterface, Raise, ...)    \
    KIRO_HUB_IF_##OnInterface(virtual Engine::Event<__VA_ARGS__>& Name() = 0;) \
        KIRO_HUB_IF_##RaiseOnInterface(virtual void Raise(KIRO_HUB_PARAMS(__VA_ARGS__)) = 0;)
    KIRO_HUB_EVENTS(KIRO_HUB_INTERFACE)
#undef KIRO_HUB_INTERFACE
};

}  // namespace Kiro::Events

/*
 * Expands the event catalogue twice, into accessors with raise methods and into the private event
 * fields behind them, so a new catalogue row needs no edit here.
 */
#pragma once
// The hub itself: a scene component holding every event of the catalogue (HubEvents.h).

#include "core/events/IEvent.h"
#include "engine/scene/Component.h"

namespace Kiro::Events {

class EventController : public Engine::Component, public IEvent {
public:
// The ShowDebugButtons row gives ShowDebugButtons() and InvokeShowDebugButtons(bool p0). A false
// column only drops `override`: the method exists on this class but not in IEvent.
#define KIRO_HUB_MEMBER(Name, OnInterface, RaiseOnInterface, Raise, ...)                           \
    Engine::Event<__VA_ARGS__>& Name() KIRO_HUB_IF_##OnInterface(override) { return Name##Event; } \
    void Raise(KIRO_HUB_PARAMS(__VA_ARGS__)) KIRO_HUB_IF_##RaiseOnInterface(override) {            \
        Name##Event.Invoke(KIRO_HUB_ARGS(__VA_ARGS__));                                            \
    }
    KIRO_HUB_EVENTS(KIRO_HUB_MEMBER)
#undef KIRO_HUB_MEMBER

private:
#define KIRO_HUB_FIELD(Name, OnInterface, RaiseOnInterface, Raise, ...) \
    Engine::Event<__VA_ARGS__> Name##Event;
    KIRO_HUB_EVENTS(KIRO_HUB_FIELD)
#undef KIRO_HUB_FIELD
};

}  // namespace Kiro::Events

#pragma once
// The debug service: mirrors the debug menu's switch for the debug buttons.

#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "engine/scene/Component.h"

namespace Kiro::Game {

class DebugController : public Engine::Component, public IDebug {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsDebugMode() override { return isDebugMode; }
    bool IsShowingDebugButtons() override { return isShowingDebugButtons; }
    virtual void SetDebugMode(bool value) { isDebugMode = value; }

    bool isDebugMode = false;  // ships off

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowDebugButtons(bool show) { isShowingDebugButtons = show; }

    bool isShowingDebugButtons = false;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Game

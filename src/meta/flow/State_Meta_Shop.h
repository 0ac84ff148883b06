#pragma once
// The shop is up; its back button leads to the main screen.

#include "meta/flow/State_Meta_Base.h"

namespace Kiro::Meta {

class ShopScreenController;

class State_Meta_Shop : public State_Meta_Base {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    ShopScreenController* Screen() const;
    void OnBackButtonPressed();
};

}  // namespace Kiro::Meta

#pragma once
// The meta flow's shop state, as far as others switch to it.

#include "meta/flow/State_Meta_Base.h"

namespace Kiro::Meta {

class State_Meta_Shop : public State_Meta_Base {};

}  // namespace Kiro::Meta

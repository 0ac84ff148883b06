#pragma once
// The mother urchin boss, as far as her arm urchins reach her: hits on an arm count against her.

#include "creatures/enemies/BossController.h"

namespace Kiro::Enemies {

class MotherUrchinController : public BossController {};

}  // namespace Kiro::Enemies

/*
 * Registers two types that add nothing to their level-object bases.
 */
#include "world/level/PatternController.h"

namespace Kiro::Pattern {

REGISTER_COMPONENT(PatternController, "Kiro.Pattern.PatternController");
REGISTER_DATA(PatternData, "Kiro.Pattern.PatternData");

}  // namespace Kiro::Pattern

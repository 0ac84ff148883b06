/*
 * Defines the one static reference that OnStart in the header fills.
 */
#include "core/helpers/CoroutineHelper.h"

namespace ZUB_Core::Utilities {

REGISTER_COMPONENT(CoroutineHelper, "ZUB_Core.Utilities.CoroutineHelper");

Engine::Ref<CoroutineHelper> CoroutineHelper::instance;

}  // namespace ZUB_Core::Utilities

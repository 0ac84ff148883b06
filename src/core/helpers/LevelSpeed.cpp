/*
 * Reads the level's speed for callers that may have no level, answering 0 instead of failing.
 */
#include "core/helpers/LevelSpeed.h"

#include <algorithm>

#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "world/level/ILevel.h"

namespace Kiro::Utils {

float CurrentSpeed(const Engine::Ref<Kiro::Level::ILevel>& level) {
    if (!level) return 0;
    auto speed = level->CurrentLevelSpeed();
    return speed ? speed->value : 0;
}

float SpeedFactor(const Engine::Ref<Kiro::Level::ILevel>& level) {
    if (!level) return 0;
    // The product can pass 1, so it is clamped: 0.8 times 1.5 gives 1.2 and returns 1.
    return std::clamp(level->SpeedCurveLerp() * level->ReviveSpeedMultiplier(), 0.0f, 1.0f);
}

Engine::Ref<Kiro::Level::ILevel> FindLevel() {
    auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
    // Asks before getting, so an unregistered level gives an empty reference.
    if (!registry || !registry->HasService<Kiro::Level::ILevel>()) return {};
    return registry->Get<Kiro::Level::ILevel>();
}

}  // namespace Kiro::Utils

#pragma once
// What the scrollers and effects read of the level's speed.

#include "engine/scene/Ref.h"

namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Utils {

/// The level's current speed in units per second; 0 without a level or a speed asset.
float CurrentSpeed(const Engine::Ref<Kiro::Level::ILevel>& level);
/// The speed curve's progress times the revive multiplier, clamped to 0..1; 0 without a level.
float SpeedFactor(const Engine::Ref<Kiro::Level::ILevel>& level);
/// The level service from the registry, or empty when none is filed.
Engine::Ref<Kiro::Level::ILevel> FindLevel();

}  // namespace Kiro::Utils

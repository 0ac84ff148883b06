#pragma once
// The game's types that travel in hub events, declared where they live.

namespace Kiro::Meta {
class IMetaUI;
class IngredientData;
class CurrencyData;
class ShopItemData;
enum class CustomizationCategory : int;
enum class BoosterType : int;
}  // namespace Kiro::Meta

namespace Kiro::Level {
class ILevel;
class LevelHighScoreController;
}  // namespace Kiro::Level

namespace Kiro::Player {
class IPlayer;
enum class PlayerHitType : int;
}  // namespace Kiro::Player

namespace Kiro::Segment {
class SegmentController;
}

namespace Kiro::Pickup::Fish {
class FishData;
}

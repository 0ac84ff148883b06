#pragma once
// The root of the economy: every item list, the chest ladder, the shop's packs, the fridge and the XP
// asset, and the run-time state that is not an item (the chest slots, the pending game modifiers).
// The game service holds the one instance for the whole game.

#include <span>
#include <vector>

#include "core/audio/AudioData.h"
#include "core/save/ISaveLoadReset.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Ref.h"
#include "meta/economy/EconomyTypes.h"
#include "meta/economy/MetaSaveData.h"
#include "meta/gear/GearTypes.h"

namespace Kiro::Gameplay {
class GameplayData;
}

namespace Kiro::Meta {

class BoosterData;
class CharacterData;
class ChestData;
class CurrencyData;
class CustomizationData;
class FridgeData;
class GameModifierData;
class PlayerXPData;
class ShopPackData;
class UpgradeableCurveData;

class MetaData : public Engine::DataAsset, public Save::ISaveLoadReset<MetaSaveData> {
public:
    /// How many chest tiers take their unlock time from the remote configuration.
    static constexpr int RemoteChestTimes = 10;

    void Describe(Engine::Fields& fields) override;
    void OnLoaded() override;

    MetaSaveData Save() override;
    /// Takes the saved slots and pending modifiers, repairing what would break later: a slot of a tier
    /// that does not exist or with a date that cannot exist is emptied, a short slot list is padded with
    /// empty slots, a modifier without an asset is dropped, and an unknown special deal becomes deal 0.
    void Load(const MetaSaveData& data) override;
    /// Special deal 0, `chestSlots` empty slots stamped now, no pending modifier.
    void ResetToDefault() override;

    /// The first empty slot, or -1.
    int GetEmptyChestIndex() const;
    /// Puts a chest into a slot and starts its countdown now.
    void AddChest(const Engine::Ref<ChestData>& chestData, int index);
    /// The slot's tier as shown (type + 1), or -1 for an empty slot.
    int GetBentoTier(int slotIndex) const;
    /// Seconds left of the slot's countdown, or -1 when it is empty or done.
    double GetBentoUnlockTime(int slotIndex) const;
    /// Countdown minutes of the first tier of that type (0 when there is none).
    float GetBentoTimeToUnlockByType(ChestType chestType) const;
    /// Slots that hold a chest.
    int GetCurrentBentoBoxesCount() const;

    /// The character in use: the first selected one. When a save left none selected, the default
    /// character (else the first) is selected again. None only without characters.
    Engine::Ref<CharacterData> GetSelectedCharacter();
    /// The gear list of a category.
    std::vector<Engine::Ref<CustomizationData>>& GearList(CustomizationCategory category);
    /// Unlock minutes from the remote configuration for the first tiers, in ladder order. Values past
    /// the ladder's end, and values that are not finite numbers, are ignored.
    void ApplyRemoteUnlockTimes(std::span<const double> minutes);

    std::vector<Engine::Ref<UpgradeableCurveData>> allUpgradeCurves;
    /// The music of the meta screen, and of the loading screen.
    Audio::MusicData metaMusic;
    /// The seaside sound that loops under the meta screen.
    Audio::AudioData metaAtmoAudio;
    /// The run sections whose counters the save keeps, by position.
    std::vector<Engine::Ref<Gameplay::GameplayData>> allEndlessGameplays;
    Engine::Ref<FridgeData> fridgeData;
    Engine::Ref<PlayerXPData> playerXPData;
    std::vector<Engine::Ref<BoosterData>> allBoosters;
    std::vector<Engine::Ref<CharacterData>> allCharacters;
    std::vector<Engine::Ref<CurrencyData>> allCurrencies;  // the first of a type is the one used
    std::vector<Engine::Ref<GameModifierData>> allGameModifiers;
    std::vector<Engine::Ref<CustomizationData>> allCustomHeads;
    std::vector<Engine::Ref<CustomizationData>> allCustomUpperBodies;
    std::vector<Engine::Ref<CustomizationData>> allCustomLowerBodies;
    std::vector<Engine::Ref<CustomizationData>> allCustomBoards;
    /// Slot records a reset makes.
    int chestSlots = 4;
    /// The ladder a run earns in order; position i holds tier i.
    std::vector<Engine::Ref<ChestData>> allChests;
    /// The chest of the run's title word.
    Engine::Ref<ChestData> letterChest;
    std::vector<Engine::Ref<ShopPackData>> allSpecialDeals;
    Engine::Ref<ShopPackData> gemPack;
    Engine::Ref<ShopPackData> coinPack;
    Engine::Ref<ShopPackData> miniShopCoinPack;
    Engine::Ref<ShopPackData> miniShopGemPack;

    // Run state, saved.
    /// The special deal the shop offers.
    int currentSpecialDealIndex = 0;
    /// Index = slot index.
    std::vector<ChestSlotSaveData> allSavedChestSlots;
    /// Oldest first; only the first is active in a run.
    std::vector<GameModifierSlotSaveData> allSavedGameModifiers;

    /// A run starts: the first pending modifier, if any, is the one it plays with.
    void MarkModifierInPlay();
    /// The run is over: the modifier it played with goes. One won meanwhile (from the run's letter chest)
    /// waits for the next run.
    void UseUpModifierInPlay();
    /// The modifier the current run plays with; None between runs.
    GameModifierType modifierInPlay = GameModifierType::None;

private:
    bool HasTier(ChestType chestType) const;
    bool HasModifier(GameModifierType modifierType) const;
    void RepairSlots();
};

}  // namespace Kiro::Meta

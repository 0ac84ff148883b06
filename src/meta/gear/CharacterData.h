#pragma once
// A character the player can ride as. Exactly one is selected; readers take the first selected one.

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "meta/economy/ItemData.h"
#include "meta/gear/GearTypes.h"

namespace Kiro::Meta {

/// One character's entry of the save document's `allCharacters`.
struct CharacterSaveData {
    bool isPurchased = false;
    bool isSelected = false;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(isPurchased));
        fields.Optional(FIELD(isSelected));
    }
};

class CharacterData : public ItemData, public Save::ISaveLoadReset<CharacterSaveData> {
public:
    void Describe(Engine::Fields& fields) override;

    CharacterSaveData Save() override { return {isPurchased, isSelected}; }
    void Load(const CharacterSaveData& data) override {
        isPurchased = data.isPurchased;
        isSelected = data.isSelected;
    }
    void ResetToDefault() override {
        isPurchased = isPurchasedDefault;
        isSelected = isSelectedDefault;
    }

    CharacterSex sex = CharacterSex::Male;
    /// The character's figure, made by the rider in runs and by the menus' character model.
    Engine::TemplateRef characterPrefabRef;
    /// The portrait on the character select tile.
    Engine::Sprite characterIconRef;
    /// The head on the level display.
    Engine::Sprite characterHeadIconRef;
    bool isSelected = false;
    bool isSelectedDefault = false;
};

}  // namespace Kiro::Meta

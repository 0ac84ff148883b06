/*
 * Lists the character's own fields after those of ItemData; they are all optional, so an asset
 * that lacks one keeps the default from the header.
 */
#include "meta/gear/CharacterData.h"

namespace Kiro::Meta {

REGISTER_DATA(CharacterData, "Kiro.Meta.CharacterData");

void CharacterData::Describe(Engine::Fields& fields) {
    ItemData::Describe(fields);
    fields.Optional(FIELD(sex));
    fields.Optional(FIELD(characterPrefabRef));
    fields.Optional(FIELD(characterIconRef));
    fields.Optional(FIELD(characterHeadIconRef));
    fields.Optional(FIELD(isSelected));
    fields.Optional(FIELD(isSelectedDefault));
}

}  // namespace Kiro::Meta

#pragma once
// The tuning asset every enemy kind's own data derives from.

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/Fields.h"
#include "world/level/LevelObjectData.h"

namespace Kiro::Enemies {

/// What an enemy would keep between runs; no save document holds it.
struct EnemySaveData {
    bool isWarningSignShown = false;
    void Describe(Engine::Fields& fields) { fields.Optional(FIELD(isWarningSignShown)); }
};

class EnemyData : public Level::LevelObjectData, public Save::ISaveLoadReset<EnemySaveData> {
public:
    void Describe(Engine::Fields& fields) override;

    EnemySaveData Save() override { return {isWarningSignShown}; }
    void Load(const EnemySaveData& data) override { isWarningSignShown = data.isWarningSignShown; }
    void ResetToDefault() override { isWarningSignShown = false; }

    bool isWarningSignShown = false;
};

}  // namespace Kiro::Enemies

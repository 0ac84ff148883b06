#pragma once
// The save service: the one save document, written from the data assets and read back into them.

#include "core/services/IGameService.h"

namespace Kiro::Save {

class ISaveLoad : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The first load has completed; never cleared.
    virtual bool IsLoaded() = 0;
    /// Writes the document (and the cloud copy when signed in). Skipped before the first load.
    virtual void Save() = 0;
    virtual void Load() = 0;
    /// Every persistent value back to its default; writes nothing.
    virtual void ResetData() = 0;
    /// The remote chest unlock times, once the game has quit at least once.
    virtual void LoadRemoteConfig() = 0;
};

}  // namespace Kiro::Save

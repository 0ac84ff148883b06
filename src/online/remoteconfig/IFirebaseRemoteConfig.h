#pragma once
// The remote configuration as far as the save reads it: the chest unlock times.

#include "core/services/IGameService.h"

namespace Kiro::Online {

/// Chest_01_UnlockTime is 0, up to Chest_10_UnlockTime at 9.
enum class RemoteConfigParam : int {
    Chest_01_UnlockTime,
    Chest_02_UnlockTime,
    Chest_03_UnlockTime,
    Chest_04_UnlockTime,
    Chest_05_UnlockTime,
    Chest_06_UnlockTime,
    Chest_07_UnlockTime,
    Chest_08_UnlockTime,
    Chest_09_UnlockTime,
    Chest_10_UnlockTime,
};

class IFirebaseRemoteConfig : public virtual ZUB::Common::ServiceLocator::IGameService {
public:
    /// The fetched value of the key named like the parameter, or its default (60).
    virtual double GetFloatValue(RemoteConfigParam param) = 0;
};

}  // namespace Kiro::Online

#pragma once
// The remote configuration's keys: the enumerator's name is the key, and each value is the countdown in
// minutes of the chest tier at the same position of the chest ladder.

#include "engine/assets/Fields.h"

namespace Kiro::OnlineServices {

enum class RemoteConfigParam {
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
REFLECT_ENUM(RemoteConfigParam, Chest_01_UnlockTime, Chest_02_UnlockTime, Chest_03_UnlockTime,
             Chest_04_UnlockTime, Chest_05_UnlockTime, Chest_06_UnlockTime, Chest_07_UnlockTime,
             Chest_08_UnlockTime, Chest_09_UnlockTime, Chest_10_UnlockTime)

constexpr int RemoteConfigParamCount = 10;
/// Minutes of every key until a fetch says otherwise.
constexpr double RemoteConfigDefault = 60;

}  // namespace Kiro::OnlineServices

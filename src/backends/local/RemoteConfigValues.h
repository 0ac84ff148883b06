#pragma once
// The values the local remote configuration serves: remote-config.json in the data folder when there is
// one, else the shipped data asset online/remote-config. Both list `values`, each a key and a number:
//     {"values": [{"key": "Chest_01_UnlockTime", "value": 5}, ...]}

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace Backends::Local {

struct RemoteConfigValue {
    std::string key;
    double value = 0;
    void Describe(Engine::Fields& fields) {
        fields.Required(FIELD(key));
        fields.Required(FIELD(value));
    }
};

/// The file in the data folder.
struct RemoteConfigDocument {
    std::vector<RemoteConfigValue> values;
    void Describe(Engine::Fields& fields) { fields.Optional(FIELD(values)); }
};

/// The shipped default.
class RemoteConfigValues : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override { fields.Optional(FIELD(values)); }
    std::vector<RemoteConfigValue> values;
};

}  // namespace Backends::Local

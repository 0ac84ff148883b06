#pragma once
// What the install-attribution events go to: a name with a map of texts. A send has no answer and
// cannot fail as far as the game is concerned.

#include <map>
#include <string>
#include <string_view>

namespace Backends {

/// Parameter names are unique within one event; the map has no order that counts.
using AttributionValues = std::map<std::string, std::string, std::less<>>;

class IAttributionBackend {
public:
    virtual ~IAttributionBackend() = default;
    virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
};

}  // namespace Backends

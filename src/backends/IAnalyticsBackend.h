#pragma once
// What the analytics service talks to: a sink of named events, each with an ordered list of parameters.
// A send has no answer and cannot fail as far as the game is concerned.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Backends {

/// Text, a signed 64-bit whole number or a double.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsField {
    std::string name;
    AnalyticsValue value;
};

class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    /// Collection is on until switched off.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Names may repeat; the order is kept.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsField>& parameters) = 0;
};

}  // namespace Backends

#pragma once
// One parameter of an analytics event: a name from AnalyticParam with a text, whole or real value.
// An event's parameters are an ordered list of these; names may repeat.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "online/analytics/AnalyticEvent.h"

namespace Kiro::Analytics {

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    AnalyticsParameter(AnalyticParam n, std::string text) : name(n), value(std::move(text)) {}
    AnalyticsParameter(AnalyticParam n, const char* text) : name(n), value(std::string(text)) {}
    AnalyticsParameter(AnalyticParam n, std::int64_t whole) : name(n), value(whole) {}
    AnalyticsParameter(AnalyticParam n, int whole) : name(n), value(std::int64_t{whole}) {}
    AnalyticsParameter(AnalyticParam n, double real) : name(n), value(real) {}
    AnalyticsParameter(AnalyticParam n, float real) : name(n), value(double{real}) {}

    AnalyticParam name;
    Value value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

}  // namespace Kiro::Analytics

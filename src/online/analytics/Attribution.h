#pragma once
// The install-attribution copies: a completed purchase as "af_purchase", and app_active,
// rewarded_video_ad_completed and round_ended copied from analytics with every value as text.

#include <string>

#include "backends/IAttributionBackend.h"
#include "online/analytics/AnalyticsParameter.h"

namespace Kiro::Purchases {
struct StoreProduct;
}

namespace Kiro::Analytics::Attribution {

/// A whole number as a decimal integer, a real one as the shortest decimal that reads back the same
/// ("4.99", "125.5"; a float's value as the float), a text unchanged.
std::string Text(const AnalyticsParameter::Value& value);

/// The three common values, then the event's own parameters, each under its name; a name already in
/// the map keeps its first value (app_active's own xp_level is the common one).
Backends::AttributionValues Copy(double playtime, std::int64_t numberOfRounds, std::int64_t xpLevel,
                                 const AnalyticsParameters& own);

/// Sends the copy named as the event.
void Mirror(AnalyticEvent eventType, double playtime, std::int64_t numberOfRounds, std::int64_t xpLevel,
            const AnalyticsParameters& own);

/// "af_purchase" with the product's currency code and price.
void SendPurchase(const Purchases::StoreProduct& product);

}  // namespace Kiro::Analytics::Attribution

/*
 * Turns analytics values into the text map the attribution backend takes and sends it, either as a
 * mirrored analytics event or as a purchase.
 */
#include "online/analytics/Attribution.h"

#include "engine/device/Log.h"  // brings the formatter

#include "backends/Backends.h"
#include "online/purchases/StoreProduct.h"

namespace Kiro::Analytics::Attribution {

std::string Text(const AnalyticsParameter::Value& value) {
    if (auto* t = std::get_if<std::string>(&value)) return *t;
    if (auto* w = std::get_if<std::int64_t>(&value)) return fmt::format("{}", *w);
    // Text and whole numbers have returned by now, so the variant holds a double.
    double real = std::get<double>(value);
    // A value that was a float reads as that float did ("0.3", not "0.30000001192092896").
    if (auto narrow = static_cast<float>(real); static_cast<double>(narrow) == real)
        return fmt::format("{}", narrow);
    // Reached when narrowing changes the value: 0.1 given as a double differs from 0.1f, so it is
    // printed from the double.
    return fmt::format("{}", real);
}

Backends::AttributionValues Copy(double playtime, std::int64_t numberOfRounds, std::int64_t xpLevel,
                                 const AnalyticsParameters& own) {
    Backends::AttributionValues map{
        {NameOf(AnalyticParam::playtime), Text(playtime)},
        {NameOf(AnalyticParam::numberOfRounds), Text(numberOfRounds)},
        {NameOf(AnalyticParam::xp_level), Text(xpLevel)},
    };
    // The common values go in first, so try_emplace leaves them in place; among repeated own names
    // the first wins too.
    for (auto& p : own) map.try_emplace(NameOf(p.name), Text(p.value));
    return map;
}

void Mirror(AnalyticEvent eventType, double playtime, std::int64_t numberOfRounds, std::int64_t xpLevel,
            const AnalyticsParameters& own) {
    Backends::Attribution().SendEvent(NameOf(eventType), Copy(playtime, numberOfRounds, xpLevel, own));
}

void SendPurchase(const Purchases::StoreProduct& product) {
    Backends::Attribution().SendEvent("af_purchase", {{"af_currency", product.isoCurrencyCode},
                                                      {"af_revenue", Text(product.localizedPrice)}});
}

}  // namespace Kiro::Analytics::Attribution

#pragma once
// Attribution kept on this device: each event becomes one line of attribution.jsonl in the data folder,
// beside the analytics file and bounded like it,
//     {"name": "af_purchase", "values": {"af_currency": "EUR", "af_revenue": "4.99"}}

#include <cstddef>
#include <string>

#include "backends/IAttributionBackend.h"

namespace Backends::Local {

class LocalAttribution : public IAttributionBackend {
public:
    static constexpr const char* FileName = "attribution.jsonl";

    explicit LocalAttribution(std::size_t maxBytes = 512 * 1024) : maxBytes(maxBytes) {}

    /// A line that cannot be written is logged and dropped.
    void SendEvent(std::string_view name, const AttributionValues& values) override;

    /// The line an event becomes, without its newline; values in name order.
    static std::string Line(std::string_view name, const AttributionValues& values);

private:
    std::size_t maxBytes;
};

}  // namespace Backends::Local

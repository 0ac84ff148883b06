#pragma once
// Analytics kept on this device: each event becomes one line of analytics.jsonl in the data folder,
//     {"name": "round_started", "params": [["playtime", 12.5], ["numberOfRounds", 3], ...]}
// and the file keeps its newer half whenever it passes its limit.

#include <cstddef>
#include <string>

#include "backends/IAnalyticsBackend.h"

namespace Backends::Local {

class LocalAnalytics : public IAnalyticsBackend {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit LocalAnalytics(std::size_t maxBytes = 512 * 1024) : maxBytes(maxBytes) {}

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    /// A line that cannot be written is logged and dropped.
    void LogEvent(std::string_view name, const std::vector<AnalyticsField>& parameters) override;

    bool IsCollecting() const { return collecting; }
    /// The line an event becomes, without its newline.
    static std::string Line(std::string_view name, const std::vector<AnalyticsField>& parameters);

private:
    std::size_t maxBytes;
    bool collecting = true;
};

}  // namespace Backends::Local

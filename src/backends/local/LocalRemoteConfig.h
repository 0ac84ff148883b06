#pragma once
// Remote configuration on this device. A fetch reads remote-config.json in the data folder, or without
// it the shipped data asset online/remote-config; a broken file is logged and the fetch fails, keeping
// the values in use. A test can make each step fail as a platform's can.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backends/IRemoteConfigBackend.h"

namespace Backends::Local {

class LocalRemoteConfig : public IRemoteConfigBackend {
public:
    static constexpr const char* FileName = "remote-config.json";
    static constexpr const char* ShippedAsset = "online/remote-config";

    enum class Fault {
        None,
        Throttled,         // the fetch fails, throttled for an hour
        Error,             // the fetch fails with an error
        Invalid,           // the fetch fails for a reason the platform calls invalid
        Pending,           // the fetch completes but the last fetch is still pending
        Cancelled,         // the fetch is cancelled
        NoAnswer,          // the fetch never answers
        DefaultsNoAnswer,  // setting the defaults never answers
        ActivateNoAnswer,  // activating never answers
    };

    Engine::Request<TaskOutcome> SetDefaults(const Values& defaults) override;
    Engine::Request<TaskOutcome> SetFetchSettings(std::uint64_t fetchTimeoutMs,
                                                  std::uint64_t minimumFetchIntervalMs) override;
    Engine::Request<TaskOutcome> Fetch() override;
    FetchInfo Info() const override { return info; }
    Engine::Request<TaskOutcome> Activate() override;
    double GetDouble(std::string_view key) const override;

    Fault fault = Fault::None;
    /// Where fetches are read from, by default the data folder's file.
    std::string filePath;
    std::uint64_t fetchTimeoutMs = 60000, minimumFetchIntervalMs = 12 * 3600 * 1000;

private:
    std::function<bool()> Gone() const;
    TaskOutcome RunFetch();
    TaskOutcome Failed(FetchFailureReason reason);

    std::map<std::string, double, std::less<>> defaults, fetched, active;
    FetchInfo info;
    /// Answers still due when this back end has gone find it expired and are dropped.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Backends::Local

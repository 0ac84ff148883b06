/*
 * Keeps the loading progress and the list of level templates already loaded. Initialize empties
 * the list and starts DownloadRemote, whose size query completes at once with 0 bytes and so puts
 * the progress at 1. LoadLevelAssetAsync loads one template per call and records it when that
 * succeeds.
 */
#include "core/assets/AddressablesLoadController.h"

#include <algorithm>

#include "core/assets/LongExtenstions.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"

namespace Kiro::AddressablesUtils {

REGISTER_COMPONENT(AddressablesLoadController, "Kiro.AddressablesUtils.AddressablesLoadController");

void AddressablesLoadController::Describe(Engine::Fields& fields) {
    fields.State("PercentageDone", percentageDone);
    fields.State(FIELD(AllLoadedLevelAssets));
}

void AddressablesLoadController::Initialize() {
    AllLoadedLevelAssets.clear();
    StartRoutine(DownloadRemote());
}

Engine::Routine AddressablesLoadController::DownloadRemote() {
    // Everything is packed with the program: the remote group has nothing to download.
    downloadSize = Engine::Request<std::int64_t>();
    downloadSize.Shared()->Complete(true, 0);
    // The request is complete already, so the result read next is 0 and the `size <= 0` branch
    // ends the routine.
    co_await downloadSize;
    std::int64_t size = downloadSize.Result();
    Engine::Log::Info("{}", "download size is " + ZUB_Core::Extensions::LongExtenstions::GetByteSize(size));
    if (size <= 0) {
        percentageDone = 1;
        co_await Engine::NextFrame{};
        co_return;
    }
    Engine::Log::Info("{}", "download started at " + std::to_string(Engine::Time::Now()));
    percentageDone = 1;
    Engine::Log::Info("{}", "download completed at time " + std::to_string(Engine::Time::Now()));
}

Engine::Routine AddressablesLoadController::LoadLevelAssetAsync(Engine::TemplateRef refToLoad) {
    // A template on the list is not loaded again, so a repeated call takes no further hold.
    if (std::ranges::find(AllLoadedLevelAssets, refToLoad) != AllLoadedLevelAssets.end()) co_return;
    auto load = Engine::Assets::Get().LoadTemplate(refToLoad);
    co_await load;
    if (!load.Succeeded()) {
        Engine::Log::Error("{}",
                           "failed because of the template \"" + refToLoad.Path() + "\" could not be loaded");
        co_return;
    }
    // Recorded only after a success: a failed template stays off the list, and a later call tries
    // it again.
    if (load.Result()) AllLoadedLevelAssets.push_back(refToLoad);
}

}  // namespace Kiro::AddressablesUtils

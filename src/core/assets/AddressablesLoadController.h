#pragma once
// The loading service: carries the loading screen's progress and fetches the remote content group.
// This game ships all of its content with the program, so the remote group is always empty.

#include <cstdint>
#include <vector>

#include "core/assets/IAddressablesLoad.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Kiro::AddressablesUtils {

class AddressablesLoadController : public Engine::Component, public IAddressablesLoad {
public:
    void Describe(Engine::Fields& fields) override;

    float PercentageDone() const override { return percentageDone; }
    void SetPercentageDone(float percent) override { percentageDone = percent; }
    /// Bytes still to download for the remote group, once the query is done.
    const Engine::Request<std::int64_t>& DownloadSize() const { return downloadSize; }

    void Initialize();
    Engine::Routine LoadLevelAssetAsync(Engine::TemplateRef refToLoad);

    std::vector<Engine::TemplateRef> AllLoadedLevelAssets;

private:
    Engine::Routine DownloadRemote();

    float percentageDone = 0;
    Engine::Request<std::int64_t> downloadSize;
};

}  // namespace Kiro::AddressablesUtils

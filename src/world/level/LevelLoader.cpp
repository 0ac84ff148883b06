/*
 * Loads the templates a run needs at its start and empties the level again. LoadLevelAssets loads
 * a short list one by one and keeps levelObjsLoadedPercentage in step, while ParseAhead follows
 * the templates that the sections name, in batches, and releases each once it has been read. Both
 * are routines that spread over frames. ClearLevel hands the level objects back and clears the
 * environment controller.
 */
#include "world/level/LevelLoader.h"

#include <algorithm>

#include "core/assets/PoolManager.h"
#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "core/game/IGame.h"
#include "core/helpers/EnvironmentController.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "world/level/LevelObject.h"
#include "world/segment/SegmentObjectData.h"

namespace Kiro::Level {

REGISTER_COMPONENT(LevelLoader, "Kiro.Level.LevelLoader");

using ZUB::Common::ServiceLocator::ServiceLocator;

void LevelLoader::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(gameplayContainerTrans));
    fields.Optional(FIELD(envController));
    fields.Optional(FIELD(poolManager));
    fields.Optional(FIELD(levelAssetsLabel));
    fields.State("LevelObjsLoadedPercentage", levelObjsLoadedPercentage);
}

void LevelLoader::OnCreate() { gameCtrl = ServiceLocator::Find<Game::IGame>(); }

void LevelLoader::OnEnable() {
    if (poolManager)
        poolManager->LoadedPercentChanged.Subscribe(this, &LevelLoader::OnPoolLoadedPercentChanged);
}

void LevelLoader::OnDisable() {
    if (poolManager)
        poolManager->LoadedPercentChanged.Unsubscribe(this, &LevelLoader::OnPoolLoadedPercentChanged);
}

// The section list is taken by value because the routine lives on past the call, when a caller's
// vector may be gone. Without game data the tutorial counts as played, so its first basic segment
// is not added.
Engine::Routine LevelLoader::LoadLevelAssets(
    std::vector<Engine::Ref<Kiro::Gameplay::GameplayData>> allGameplays) {
    const bool tutorialPlayed = !gameCtrl || !gameCtrl->Data() || gameCtrl->Data()->isOnWaveTutorialPlayed;
    std::vector<Engine::TemplateRef> refs;
    auto add = [&refs](const Engine::Ref<Kiro::Segment::SegmentObjectData>& segment) {
        if (!segment || segment->assetRef.Path().empty()) return;
        const Engine::TemplateRef& ref = segment->assetRef;
        if (Engine::Assets::Get().Holds(ref.Path()) > 0) return;  // loaded already
        if (std::find(refs.begin(), refs.end(), ref) == refs.end()) refs.push_back(ref);
    };
    for (const auto& section : allGameplays) {
        if (!section) continue;
        add(section->segmentForLevelStart);
        for (const auto& segment : section->fishCollectSegmentsToSpawn) add(segment);
        if (!tutorialPlayed && section->zoneType == Gameplay::GameplayZoneType::Tutorial &&
            !section->basicSegmentsToSpawn.empty())
            add(section->basicSegmentsToSpawn.front());
    }

    levelObjsLoadedPercentage = 0;
    int counter = 0;
    for (const Engine::TemplateRef& ref : refs) {
        co_await Engine::Assets::Get().LoadTemplate(ref);
        ++counter;
        // Counts finished requests without looking at their result: with 4 templates the steps are
        // 0.25, 0.5, 0.75 and 1. An empty list skips the loop, so there is no division by 0.
        levelObjsLoadedPercentage =
            std::clamp(static_cast<float>(counter) / static_cast<float>(refs.size()), 0.0f, 1.0f);
    }
    levelObjsLoadedPercentage = 1;
    co_await Engine::EndOfFrame{};
}

Engine::Routine LevelLoader::ParseAhead(std::vector<Engine::Ref<Kiro::Gameplay::GameplayData>> allGameplays) {
    std::vector<Engine::TemplateRef> ahead;
    auto queue = [&ahead](const std::vector<Engine::TemplateRef>& named) {
        for (const Engine::TemplateRef& ref : named)
            if (std::find(ahead.begin(), ahead.end(), ref) == ahead.end()) ahead.push_back(ref);
    };
    for (const auto& section : allGameplays)
        if (section && section->zoneType != Gameplay::GameplayZoneType::Tutorial)
            queue(Engine::Assets::TemplatesNamedBy(*section));

    Engine::Assets& assets = Engine::Assets::Get();
    // A few templates a frame, so the loading screen keeps moving; counted, not timed, so that a run is
    // the same on every machine.
    constexpr std::size_t perFrame = 8;
    std::size_t next = 0;
    // The list grows while it is walked, since parsed templates name others. Names already listed
    // are dropped, so templates that name each other still come to an end. With 20 entries and 3
    // more found in the first batch, the batches are 8, 8 and 7.
    while (next < ahead.size()) {
        // The requests complete (their art ready) on a later frame.
        std::vector<std::pair<std::size_t, Engine::Request<Engine::Template*>>> batch;
        for (const std::size_t end = std::min(ahead.size(), next + perFrame); next < end; ++next)
            batch.emplace_back(next, assets.LoadTemplate(ahead[next]));
        for (auto& [index, request] : batch) {
            co_await request;
            if (request.Succeeded() && request.Result())
                queue(Engine::Assets::TemplatesNamedBy(request.Result()->Prototype()));
            // Balances the load above, also when that did not succeed, and comes after the
            // prototype has been read. The batch keeps an index because queue may reallocate the
            // list, which would leave a reference dangling.
            assets.ReleaseTemplate(ahead[index]);
        }
    }
    Engine::Log::Info("parsed {} templates ahead of the run", ahead.size());
}

void LevelLoader::ClearLevel() {
    auto objects = object().GetComponentsInChildren<LevelObject>(true);
    // Walked backwards, so that an object listed after its parent is released before it.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        Engine::Object& o = (*it)->object();
        // An object may be on its way out already, for instance through an earlier release in this
        // loop, and must not be released twice.
        if (o.IsBeingDestroyed()) continue;
        Engine::Assets::Get().ReleaseInstance(o);  // destroys it too
    }
    if (envController) envController->Clear();
}

void LevelLoader::SetGameplayContainerPos(float xPos) {
    if (gameplayContainerTrans) gameplayContainerTrans->SetPosition({xPos, 0, 0});
}

std::vector<Engine::TemplateRef> LevelLoader::GetAssetRefsFromSegmentData(
    const std::vector<Engine::Ref<Kiro::Segment::SegmentObjectData>>& segments) {
    std::vector<Engine::TemplateRef> refs;
    refs.reserve(segments.size());
    // A null segment yields an empty reference instead of being left out, so entry i of the result
    // belongs to segment i.
    for (const auto& segment : segments) refs.push_back(segment ? segment->assetRef : Engine::TemplateRef());
    return refs;
}

}  // namespace Kiro::Level

/*
 * Holds the game's global data and current run setup, and starts the game flow. On creation it
 * looks up the event hub, queues the start of the state machine, lowers the screen resolution on
 * devices with little graphics memory and kills running tweens. After that its per-frame work is
 * only to add up playtime.
 */
#include "core/game/GameController.h"

#include "rider/player/PlayerData.h"

#include <algorithm>

#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "meta/economy/MetaData.h"

namespace Kiro::Game {

REGISTER_COMPONENT(GameController, "Kiro.Game.GameController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void GameController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(data));
    fields.Required(FIELD(metaData));
    fields.Optional(FIELD(splashScreenPrefab));
    fields.Optional(FIELD(loadingScreenPrefab));
    fields.Optional(FIELD(metaPrefab));
    fields.Optional(FIELD(levelPrefab));
    fields.Optional(FIELD(selectedPlayer));
    fields.Optional(FIELD(tutorialGameplay));
    fields.Optional(FIELD(currentGameplays));
    fields.Computed("HasCurrentPlayer", [this] { return static_cast<bool>(currentPlayer); });
    fields.Computed("TimeScale", [] { return Engine::Time::Scale(); });
}

// Only the first saved modifier is compared; later entries in the list have no effect on the
// answer.
bool GameController::HasGameModifierType(Kiro::Meta::GameModifierType type) {
    if (!metaData || metaData->allSavedGameModifiers.empty()) return false;
    return metaData->allSavedGameModifiers.front().type == type;
}

void GameController::FreeMemory() {
    // The asset and sprite libraries may be absent, hence the null checks; the clip library is
    // used directly.
    if (auto* assets = Engine::Assets::GetOrNull()) assets->UnloadUnused();
    Engine::ClipLibrary::Current().UnloadIdle();
    if (auto* art = Engine::SpriteLibrary::GetOrNull()) art->FreeUnused();
}

Engine::Request<Engine::Ref<Engine::Object>> GameController::LoadLevel(const Engine::TemplateRef& ref) {
    return Engine::Assets::Get().Instantiate(ref);
}

// With 2000 MB, 2560x1440 gives 1280x720. A width of 1600 would halve to 800 and is raised to
// 1200, so 1600x1200 gives 1200x900; a width of 5000 is held at 2000. The height follows the
// aspect and is cut to a whole number.
glm::ivec2 GameController::ReducedResolution(int graphicsMemoryMB, int width, int height) {
    // The result {0, 0} tells the caller to keep the current resolution. The width test also
    // protects the division below.
    if (graphicsMemoryMB >= 4000 || width <= 0) return {0, 0};
    const float aspect = static_cast<float>(height) / static_cast<float>(width);
    const int newWidth = static_cast<int>(std::clamp(static_cast<float>(width) * 0.5f, 1200.0f, 2000.0f));
    const int newHeight = static_cast<int>(aspect * static_cast<float>(newWidth));
    return {newWidth, newHeight};
}

void GameController::OnCreate() {
    if (ServiceLocator::Current() && ServiceLocator::Current()->HasService<Events::IEvent>())
        eventCtrl = ServiceLocator::Current()->Get<Events::IEvent>();
    // The routine waits for the end of the frame, so the rest of OnCreate runs before the state
    // machine is switched on.
    StartRoutine(DelayedStart());
    // The frame loop paces itself; the target rate is kept in the data for it.
    if (data) Engine::Log::Info("{}", "target frame rate is " + std::to_string(data->frameRate));
    UpdateScreenResolution();
    Engine::Tween::KillAll(false);
}

void GameController::OnUpdate() {
    // Unscaled time keeps counting while the game's time scale is lowered or zero. The sum goes
    // into the save through GameData::Save.
    if (data) data->totalPlaytime += Engine::Time::UnscaledDelta();
}

void GameController::OnDestroy() { Engine::Tween::KillAll(false); }

Engine::Routine GameController::DelayedStart() {
    co_await Engine::EndOfFrame{};
    // Fsm() returns an empty reference until this line has run. Activating the host lets the
    // machine's OnEnable enter its initial state.
    fsm = GetComponentInChildren<ZUB_Core::FSM::FSM_StateManager>(true);
    if (fsm) fsm->object().SetActive(true);
}

void GameController::UpdateScreenResolution() {
    using namespace Engine;
    Log::Info("{}", "processor frequency is " + std::to_string(DeviceInfo::ProcessorFrequencyMHz()));
    Log::Info("{}", "graphics Device name is " + DeviceInfo::GraphicsDeviceName());
    Log::Info("{}", "graphics device type is " + DeviceInfo::GraphicsDeviceType());
    Log::Info("{}", std::string("graphicsMultiThreded is ") +
                        (DeviceInfo::GraphicsMultiThreaded() ? "True" : "False"));
    const int memory = Screen::GraphicsMemoryMB();
    Log::Info("{}", "graphicsMemory size is " + std::to_string(memory));
    if (memory >= 4000) return;
    const int w = Screen::Width(), h = Screen::Height();
    const glm::ivec2 size = ReducedResolution(memory, w, h);
    // Reached with a zero width; returning here also keeps the aspect log below from dividing by
    // zero.
    if (size.x <= 0) return;
    Log::Info("{}", "aspect Ratio is " + Detail::RealText(static_cast<float>(h) / static_cast<float>(w)));
    Log::Info("{}", "origHeight is " + std::to_string(h));
    Log::Info("{}", "origWidth is " + std::to_string(w));
    Log::Info("{}", "newWidth is " + std::to_string(size.x));
    Log::Info("{}", "newHeight is " + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y);
}

}  // namespace Kiro::Game

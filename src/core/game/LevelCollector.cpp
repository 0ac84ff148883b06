/*
 * Keeps the tally of a run and turns collected ingredients into chests. A level start clears the
 * tally through Initialize; a pickup then arrives from the event hub, is scaled by the multiplier,
 * stored in the fridge and passed to AddCollectedIngredient, which may earn a chest through
 * CheckChest. The adding methods write their value first and raise an event afterwards, so a
 * listener reads the new state through the getters. The services found in OnCreate have to be in
 * place before OnEnable subscribes.
 */
#include "core/game/LevelCollector.h"

#include <cmath>
#include <limits>

#include "core/services/ServiceLocator.h"
#include "engine/device/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"
#include "meta/fridge/FridgeData.h"
#include "meta/fridge/IngredientData.h"
#include "world/level/ILevel.h"
#include "world/segment/SegmentController.h"

namespace Kiro::Game {

REGISTER_COMPONENT(LevelCollector, "Kiro.Game.LevelCollector");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
/// ceil(multiplier x amount) in single precision, kept within an int.
int Multiplied(float multiplier, int amount) {
    // Rounds towards positive infinity: 1.5 x 3 = 4.5 becomes 5, and 1.5 x -3 = -4.5 becomes -4.
    const float n = std::ceil(multiplier * static_cast<float>(amount));
    if (!std::isfinite(n)) return 0;
    // Converting a float outside the int range is undefined, so the limits are tested first. The
    // int maximum is rounded up to 2147483648 as a float, hence the >= instead of >.
    if (n >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (n <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}
}  // namespace

void LevelCollector::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.State(FIELD(collectedIngredients));
    fields.State(FIELD(collectedXP));
    fields.State(FIELD(collectedMultiplier));
    fields.State(FIELD(collectedCoinScore));
    fields.State(FIELD(collectedGemScore));
    fields.State(FIELD(currentChestIndex));
    fields.State(FIELD(currentTutorialIndex));
    fields.State(FIELD(currentPlayTime));
    fields.State(FIELD(isFastForwardBoosterSelected));
    fields.State(FIELD(isShieldBoosterSelected));
    fields.State(FIELD(currentSegment));
    fields.State(FIELD(playedLevel));
    fields.State(FIELD(totalDistance));
    fields.State(FIELD(reviveCounter));
}

void LevelCollector::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    gameCtrl = ServiceLocator::Find<IGame>();
}

void LevelCollector::OnEnable() {
    // Without the event hub nothing is subscribed, and the tally changes only through direct
    // calls.
    if (!eventCtrl) return;
    eventCtrl->PlayerSpawned().Subscribe(this, &LevelCollector::OnPlayerSpawned);
    eventCtrl->PlayerIngredientAdded().Subscribe(this, &LevelCollector::OnPlayerIngredientAdded);
    eventCtrl->LevelStarted().Subscribe(this, &LevelCollector::OnLevelStarted);
    eventCtrl->GoToMetaPressed().Subscribe(this, &LevelCollector::OnGoToMetaPressed);
    eventCtrl->PlayerEnteredSegment().Subscribe(this, &LevelCollector::OnPlayerEnteredSegment);
}

// Mirrors OnEnable entry by entry; a subscription added there needs its counterpart here, or the
// handler stays registered while the component is disabled.
void LevelCollector::OnDisable() {
    if (!eventCtrl) return;
    eventCtrl->PlayerSpawned().Unsubscribe(this, &LevelCollector::OnPlayerSpawned);
    eventCtrl->PlayerIngredientAdded().Unsubscribe(this, &LevelCollector::OnPlayerIngredientAdded);
    eventCtrl->LevelStarted().Unsubscribe(this, &LevelCollector::OnLevelStarted);
    eventCtrl->GoToMetaPressed().Unsubscribe(this, &LevelCollector::OnGoToMetaPressed);
    eventCtrl->PlayerEnteredSegment().Unsubscribe(this, &LevelCollector::OnPlayerEnteredSegment);
}

void LevelCollector::OnPlayerEnteredSegment(Engine::Ref<Segment::SegmentController> segment) {
    // An empty reference keeps the name of the segment entered before.
    if (segment) SetCurrentSegment(segment->object().Name());
}

void LevelCollector::OnUpdate() {
    // Unscaled time, so a changed time scale does not stretch or shrink the play time.
    currentPlayTime += Engine::Time::UnscaledDelta();
    if (Engine::Input::GetKeyDown(Engine::Key::I)) AddCollectedIngredient(10);
}

void LevelCollector::Initialize() {
    collectedIngredients = 0;
    // Set before the modifier lookup, so a run without the extra-ingredients modifier counts at
    // factor 1 and nothing carries over from the last run.
    collectedMultiplier = 1;
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    if (gameCtrl && meta &&
        gameCtrl->HasGameModifierType(Meta::GameModifierType::GameModifierExtraIngredients)) {
        // The game service tells only that the modifier is active; its factor comes from the first
        // entry of that type in the economy data.
        for (auto& modifier : meta->allGameModifiers)
            if (modifier && modifier->type == Meta::GameModifierType::GameModifierExtraIngredients) {
                collectedMultiplier = modifier->extraIngredientsScoreMultiplier;
                break;
            }
    }
    collectedXP = 0;
    currentChestIndex = 0;
    currentTutorialIndex = 0;
    collectedCoinScore = 0;
    collectedGemScore = 0;
    currentPlayTime = 0;
    // Nothing in this class sets it back to false, so it stays true from the first tally on.
    playedLevel = true;
    totalDistance = 0;
    reviveCounter = 0;
    collectedRewards = {};
    collectedChests = {};
    isFastForwardBoosterSelected = false;
    isShieldBoosterSelected = false;
    // Only the per-run amount of an ingredient is cleared here; empty entries are skipped.
    if (meta && meta->fridgeData)
        for (auto& ingredient : meta->fridgeData->allIngredients)
            if (ingredient) ingredient->collectedAmount = 0;
    // Raised after all values are reset, so that no listener sees a mix of the old run and the new
    // one.
    updatedData.Invoke();
    ingredientsUpdated.Invoke();
}

void LevelCollector::AddXPScore(int value) {
    collectedXP += value;
    updatedData.Invoke();
}

void LevelCollector::AddCoinScore(int value) {
    collectedCoinScore += value;
    updatedData.Invoke();
}

void LevelCollector::AddGemScore(int value) {
    collectedGemScore += value;
    updatedData.Invoke();
}

void LevelCollector::AddMultiplier(int value) {
    collectedMultiplier += static_cast<float>(value);
    multiplierUpdated.Invoke();
}

void LevelCollector::SetCollectedIngredient(int value) {
    collectedIngredients = value;
    updatedData.Invoke();
}

void LevelCollector::Load(const LevelCollectorSaveData& data) {
    // Only the count is restored. No chest check runs here, so loading a count does not itself
    // earn a chest.
    collectedIngredients = data.collectedIngredients > 0 ? data.collectedIngredients : 0;
    updatedData.Invoke();
}

void LevelCollector::AddCollectedIngredient(int value) {
    collectedIngredients += value;
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    // Checked after the count has grown and before the events below, so ChestAdded reaches its
    // listeners ahead of IngredientsUpdated. Once as many chests are earned as the ladder holds,
    // the check is skipped.
    if (meta && collectedChests.size() < meta->allChests.size()) CheckChest();
    updatedData.Invoke();
    ingredientsUpdated.Invoke();
}

// Uses the game service and its economy data unchecked; the caller has to make sure that both
// exist.
void LevelCollector::CheckChest() {
    Engine::Ref<Meta::MetaData> meta = gameCtrl->MetaData();
    if (currentChestIndex < 0 || currentChestIndex >= static_cast<int>(meta->allChests.size())) return;
    Engine::Ref<Meta::ChestData> next = meta->allChests[static_cast<std::size_t>(currentChestIndex)];
    if (!next) return;  // a hole in the ladder earns nothing
    // The count never drops when a chest is earned, so the cost of earlier chests is summed and
    // subtracted. The sum is wider than int to keep large needs from overflowing.
    long long spent = 0;
    for (auto& chest : collectedChests)
        if (chest) spent += chest->ingredientsNeeded;
    // With needs of 10 and 20, the second chest comes at 30: 29 - 10 = 19 is too little, 30 - 10 =
    // 20 is enough.
    if (static_cast<long long>(collectedIngredients) - spent < next->ingredientsNeeded) return;
    collectedChests.push_back(next);
    chestAdded.Invoke();
    // Raised only after the event; moving it up would make listeners read the index of the
    // following chest.
    ++currentChestIndex;
}

void LevelCollector::OnPlayerIngredientAdded(Engine::Ref<Meta::IngredientData> ingredient, int amount) {
    // The fridge and the tally both receive this scaled number: at factor 1.5 a pickup of 3 counts
    // as 5 in each.
    const int n = Multiplied(collectedMultiplier, amount);
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    // Without a fridge or a named ingredient the pickup still counts towards the tally and the
    // chests.
    if (meta && meta->fridgeData && ingredient) {
        meta->fridgeData->AddAvailableIngredient(ingredient, n);
        meta->fridgeData->AddCollectedIngredient(ingredient, n);
    }
    AddCollectedIngredient(n);
    if (eventCtrl) eventCtrl->InvokeIngredientUpdated(ingredient);
    // The second UpdatedData of a pickup, after the one in AddCollectedIngredient, so listeners
    // must cope with repeated calls.
    updatedData.Invoke();
}

void LevelCollector::OnLevelStarted() {
    Engine::Log::Info("LEVEL COLLECTOR: Level restarted now");
    Initialize();
    updatedData.Invoke();
}

void LevelCollector::OnGoToMetaPressed() {
    // Copies the distance when the player leaves for the meta screens; if no level is found, the
    // last value set stays.
    if (auto level = ServiceLocator::Find<Level::ILevel>()) totalDistance = level->CurrentTotalDistance();
}

std::string LevelCollector::SegmentName(std::string_view objectName) {
    // Without a bracket find returns npos and the whole name is kept.
    return std::string(objectName.substr(0, objectName.find('(')));
}

}  // namespace Kiro::Game

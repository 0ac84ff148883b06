/*
 * Turns a placeholder into its real object when an object named ObjectActivator enters its
 * trigger. OnTriggerEnter checks that nothing forbids the spawn, lets SetSpawnerData adjust
 * childData and calls SpawnObject, which starts the SpawnObjectAsync routine. That routine waits
 * for the instance, then places it, gives it data, sorting order and overrides, and stretches its
 * distance from the drop-off point. objectSpawned blocks a second firing until the component is
 * enabled again.
 */
#include "world/spawner/ObjectSpawner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <typeinfo>

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/CrabData.h"
#include "creatures/enemies/CrabDataOverride.h"
#include "creatures/enemies/FlyingCrabData.h"
#include "creatures/enemies/PiranhaData.h"
#include "creatures/enemies/PufferFishData.h"
#include "creatures/enemies/PufferFishDataOverride.h"
#include "creatures/enemies/SmallJellyData.h"
#include "creatures/enemies/TorpedoFishData.h"
#include "creatures/enemies/UrchinData.h"
#include "creatures/enemies/UrchinDataOverride.h"
#include "creatures/pickups/BirdData.h"
#include "creatures/pickups/FlyingFishData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Draw.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"
#include "world/level/ILevel.h"
#include "world/level/LevelObject.h"
#include "world/level/LevelObjectData.h"
#include "world/mechanics/ObstacleData.h"
#include "world/mechanics/RampData.h"
#include "world/segment/SegmentController.h"
#include "world/spawner/GameplaySpawner.h"

namespace Kiro::Spawner {

REGISTER_COMPONENT(ObjectSpawner, "Kiro.Spawner.ObjectSpawner");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void ObjectSpawner::Describe(Engine::Fields& fields) {
    Engine::Component::Describe(fields);
    fields.Optional(FIELD(segCtrl));
    fields.Optional(FIELD(childData));
    fields.State(FIELD(objectSpawned));
}

void ObjectSpawner::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
}

// Re-arms the placeholder, so one that is disabled and enabled again can fire once more.
void ObjectSpawner::OnEnable() { objectSpawned = false; }

void ObjectSpawner::OnStart() { levelCtrl = ServiceLocator::Find<Level::ILevel>(); }

// Fallback for when the service lookup has given no level: searches the scene, and leaves
// levelCtrl null if that finds none either.
void ObjectSpawner::FindLevel() {
    if (levelCtrl || !Engine::Scene::CurrentOrNull()) return;
    if (auto* level = Engine::FindObjectOfType<Level::ILevel>())
        levelCtrl = Engine::Ref<Level::ILevel>(level);
}

void ObjectSpawner::OnTriggerEnter(Engine::Collider2D& other) {
    if (objectSpawned || other.object().Name() != "ObjectActivator") return;
    FindLevel();
    // Returns with objectSpawned still false, so an entry after the boss is gone can fire.
    if (levelCtrl && levelCtrl->CurrentBoss()) return;
    if (CanPruneBooster()) return;  // stays unfired: the next entry rolls again
    // Has to run before SpawnObject, which reads childData.
    SetSpawnerData();
    auto spawner = levelCtrl ? levelCtrl->Spawner() : nullptr;
    SpawnObject(spawner ? spawner->gameplayContainer : nullptr);
    objectSpawned = true;
}

// Applies only to objects with "boost" in their name, in any letter case. If the game reports the
// extra-boosters modifier, the booster stays. Otherwise the first modifier of that type in the
// meta data sets the chance of dropping it: a percentage of 25 gives p = 0.25, so about one roll
// in four returns true.
bool ObjectSpawner::CanPruneBooster() {
    if (Lower(object().Name()).find("boost") == std::string::npos) return false;
    if (!gameCtrl || gameCtrl->HasGameModifierType(Meta::GameModifierType::GameModifierExtraBoosters))
        return false;
    auto meta = gameCtrl->MetaData();
    if (!meta) return false;
    for (const auto& modifier : meta->allGameModifiers)
        if (modifier && modifier->type == Meta::GameModifierType::GameModifierExtraBoosters) {
            const float p = modifier->extraBoostersPercentage / 100.0f;
            return Engine::Random::Value() <= p;
        }
    return false;  // no modifier to take the chance from: every booster stays
}

void ObjectSpawner::SpawnObject(Engine::Ref<Engine::Object> parent) {
    if (auto level = ServiceLocator::Find<Level::ILevel>()) levelCtrl = level;
    if (childData.data) StartRoutine(SpawnObjectAsync(parent));
}

Engine::Routine ObjectSpawner::SpawnObjectAsync(Engine::Ref<Engine::Object> parent) {
    // Copied before the wait, so asset, scale, rotation and offset come from the same ChildData
    // even if the member changes meanwhile.
    const Segment::ChildData what = childData;
    auto request =
        Engine::Assets::Get().Instantiate(what.data->assetRef, {parent, object().Position(), 0, true});
    const Engine::Ref<Engine::Object> instance = co_await request;
    if (!instance) co_return;
    // Position is read again because the placeholder may have moved during the wait.
    instance->SetPosition(object().Position());
    instance->SetLocalScale(what.scale);
    instance->SetRotation(what.rot);
    if (auto* levelObject = instance->GetComponent<Level::LevelObject>()) {
        levelObject->Data = what.data;
        levelObject->DataUpdated();
    }
    SetFishSpriteOrder(*instance);
    SetOverrideData(*instance);
    // Objects from a pattern keep their placed positions, since stretching each by its own speed
    // would pull the formation apart. The offset starts from the position set above, so it must
    // follow it.
    if (!IsPattern(what.origParent.Get())) OffsetChild(what, *instance);
    TransformSpawned.Invoke(instance);
}

bool ObjectSpawner::IsPattern(const Engine::Object* trans) {
    return trans && Lower(trans->Name()).find("pattern_") != std::string::npos;
}

// Compares exact types, so a class derived from one of these gets 1, as does an unlisted type.
// Fish and piranhas use the middle of their speed range: 2 to 4 gives 3.
float ObjectSpawner::OffsetFactor(const Level::LevelObjectData& data) {
    const std::type_info& type = typeid(data);
    if (type == typeid(Pickup::Fish::FishData)) {
        const auto& fish = static_cast<const Pickup::Fish::FishData&>(data);
        return (fish.minMaxSpeed.x + fish.minMaxSpeed.y) * 0.5f;
    }
    if (type == typeid(Pickup::FlyingFishData))
        return static_cast<const Pickup::FlyingFishData&>(data).xSpeed;
    if (type == typeid(Obstacles::ObstacleData))
        return static_cast<const Obstacles::ObstacleData&>(data).speedMultiplier;
    if (type == typeid(Mechanics::RampData)) return static_cast<const Mechanics::RampData&>(data).speed;
    if (type == typeid(Enemies::TorpedoFishData))
        return static_cast<const Enemies::TorpedoFishData&>(data).divingSwimSpeedMultiplier;
    if (type == typeid(Pickup::BirdData)) return static_cast<const Pickup::BirdData&>(data).speedMultiplier;
    if (type == typeid(Enemies::PiranhaData)) {
        const auto& piranha = static_cast<const Enemies::PiranhaData&>(data);
        return (piranha.minMaxSpeed.x + piranha.minMaxSpeed.y) * 0.5f;
    }
    if (type == typeid(Enemies::SmallJellyData))
        return static_cast<const Enemies::SmallJellyData&>(data).speedMultiplier;
    if (type == typeid(Enemies::FlyingCrabData))
        return static_cast<const Enemies::FlyingCrabData&>(data).speedMultiplier;
    return 1;
}

// With the drop-off at x = 10, an object at 30 and a factor of 1.5, d is 20 and the object moves
// to 10 + 30 = 40. A factor of 1 leaves an object right of the drop-off in place.
void ObjectSpawner::OffsetChild(const Segment::ChildData& what, Engine::Object& trans) {
    auto dropOff = levelCtrl ? levelCtrl->PlayerDropOffPos() : nullptr;
    if (!dropOff || !what.data) return;
    const float x0 = dropOff->Position().x;
    const glm::vec3 at = trans.Position();
    const float d = std::abs(at.x - x0);
    trans.SetPosition({x0 + d * OffsetFactor(*what.data), at.y, at.z});
}

// Bigger fish get higher orders. The limits are exclusive: 5.5 gives -19 and 3 gives -21.
int ObjectSpawner::FishSortingOrder(float size) {
    if (size > 5.5f) return -17;
    if (size > 3) return -19;
    return -21;
}

// Called after scaling because the size comes from the collider's bounds. Without a sorting group
// or collider the fish keeps its order.
void ObjectSpawner::SetFishSpriteOrder(Engine::Object& newTrans) {
    const Level::LevelObjectData* data = childData.data.Get();
    if (!data || typeid(*data) != typeid(Pickup::Fish::FishData)) return;
    auto* group = newTrans.GetComponent<Engine::SortingGroup>();
    auto* coll = newTrans.GetComponent<Engine::Collider2D>();
    if (!group || !coll) return;
    const glm::vec2 size = coll->Bounds().Size();
    group->sortingOrder = FishSortingOrder(size.x + size.y);
}

// Uses dynamic_cast, so classes derived from the three data types match too, unlike the typeid
// checks above. If either side lacks the override component, nothing is copied.
void ObjectSpawner::SetOverrideData(Engine::Object& newTrans) {
    const Level::LevelObjectData* data = childData.data.Get();
    if (!data) return;
    // Per-placement tuning on the placeholder goes to the creature it makes, when both carry it.
    if (dynamic_cast<const Enemies::CrabData*>(data)) {
        auto* from = GetComponent<Enemies::CrabDataOverride>();
        auto* to = newTrans.GetComponent<Enemies::CrabDataOverride>();
        if (!from || !to) return;
        to->overrideSettings = from->overrideSettings;
        to->leftWall = from->leftWall;
        to->rightWall = from->rightWall;
        to->speedMultiplier = from->speedMultiplier;
    } else if (dynamic_cast<const Enemies::PufferFishData*>(data)) {
        auto* from = GetComponent<Enemies::PufferFishDataOverride>();
        auto* to = newTrans.GetComponent<Enemies::PufferFishDataOverride>();
        if (!from || !to) return;
        to->overrideSettings = from->overrideSettings;
        to->moveOutAfter = from->moveOutAfter;
        to->shootAfter = from->shootAfter;
    } else if (dynamic_cast<const Enemies::UrchinData*>(data)) {
        auto* from = GetComponent<Enemies::UrchinDataOverride>();
        auto* to = newTrans.GetComponent<Enemies::UrchinDataOverride>();
        if (!from || !to) return;
        to->overrideSettings = from->overrideSettings;
        to->moveOutAfter = from->moveOutAfter;
        to->holdLaserFor = from->holdLaserFor;
    }
}

}  // namespace Kiro::Spawner

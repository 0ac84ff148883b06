/*
 * Scrolls objects to the left at the level's speed times a multiplier. The multiplier is either
 * fixed or drawn at random, and the environment scroller also wraps its object around inside a
 * parent's collider. The level is looked up once on start; without one nothing scrolls.
 */
#include "core/helpers/ObjectScrollerController.h"

#include "core/helpers/LevelSpeed.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"

namespace Kiro::Utils {

REGISTER_COMPONENT(ObjectScrollerController, "Kiro.Utils.ObjectScrollerController");
REGISTER_COMPONENT(ObjectRandomScrollerController, "Kiro.Utils.ObjectRandomScrollerController");
REGISTER_COMPONENT(EnvironmentScrollerController, "Kiro.Utils.EnvironmentScrollerController");

namespace {
void ScrollLeft(Engine::Object& o, float multiplier, const Engine::Ref<Kiro::Level::ILevel>& level) {
    glm::vec3 p = o.Position();
    // Scaled by frame time to be independent of the frame rate: 0.02 s, multiplier 0.5 and speed
    // 10 move the object 0.1 units.
    p.x -= Engine::Time::Delta() * multiplier * CurrentSpeed(level);
    o.SetPosition(p);
}
}  // namespace

void ObjectScrollerController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(scrollSpeedMultiplier));
}

void ObjectScrollerController::OnStart() { levelCtrl = FindLevel(); }

void ObjectScrollerController::OnUpdate() {
    if (levelCtrl) ScrollLeft(object(), scrollSpeedMultiplier, levelCtrl);
}

void ObjectRandomScrollerController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(minMaxScrollSpeedMultiplier));
    fields.State(FIELD(scrollSpeedMultiplier));
}

void ObjectRandomScrollerController::OnEnable() {
    // Drawn again on every enable, so an object that is switched off and on can return at another
    // speed.
    scrollSpeedMultiplier =
        Engine::Random::Shared().Range(minMaxScrollSpeedMultiplier.x, minMaxScrollSpeedMultiplier.y);
}

void ObjectRandomScrollerController::OnStart() { levelCtrl = FindLevel(); }

void ObjectRandomScrollerController::OnUpdate() {
    if (levelCtrl) ScrollLeft(object(), scrollSpeedMultiplier, levelCtrl);
}

void EnvironmentScrollerController::OnCreate() {
    Engine::Object* parent = object().Parent();
    if (parent)
        parentColl = Engine::Ref<Engine::Collider2D>(parent->GetComponentInParent<Engine::Collider2D>());
}

void EnvironmentScrollerController::OnUpdate() {
    if (!parentColl) return;
    // Moves first, so the edge test below sees this frame's position.
    ObjectScrollerController::OnUpdate();
    auto bounds = parentColl->Bounds();
    glm::vec3 p = object().Position();
    // Tests the object's position, not its extent. With bounds from -10 to 10, an object at -10.1
    // goes to exactly 10, and the 0.1 overshoot is dropped.
    if (p.x < bounds.min.x) object().SetPosition({bounds.max.x, p.y, p.z});
}

}  // namespace Kiro::Utils

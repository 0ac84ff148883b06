/*
 * Gives every placed object its collider, camera and services. What lasts is looked up once in
 * OnCreate; level and wave, which exist only during a run, are looked up at each enable. Data
 * alone comes from the template or a spawner.
 */
#include "world/level/LevelObject.h"

#include "core/audio/ISfx.h"
#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "world/level/ILevel.h"
#include "world/level/LevelObjectData.h"
#include "world/wave/IWave.h"

namespace Kiro::Level {

REGISTER_COMPONENT(LevelObject, "Kiro.Level.LevelObject");

using ZUB::Common::ServiceLocator::ServiceLocator;

void LevelObject::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(Data));
}

void LevelObject::OnCreate() {
    coll = GetComponent<Engine::Collider2D>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    mainCam = Engine::Camera::Main();
}

// Each lookup overwrites its cached reference only when it finds something, so an enable that
// finds nothing leaves the earlier value in place.
void LevelObject::OnEnable() {
    // Outside a run there is no level and no wave: the object lives on without them.
    if (auto level = ServiceLocator::Find<ILevel>()) levelCtrl = level;
    if (auto wave = ServiceLocator::Find<Wave::IWave>()) waveCtrl = wave;
}

}  // namespace Kiro::Level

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

using ZUB::Common::ServiceLocator::ServiceLocator;

REGISTER_COMPONENT(LevelObject, "Kiro.Level.LevelObject");

void LevelObject::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(Data));
}

void LevelObject::OnCreate() {
    coll = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    mainCam = Engine::Camera::Main();
}

void LevelObject::OnEnable() {
    levelCtrl = ServiceLocator::Find<ILevel>();
    waveCtrl = ServiceLocator::Find<Wave::IWave>();
}

}  // namespace Kiro::Level

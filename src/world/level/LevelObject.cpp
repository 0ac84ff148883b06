#include "world/level/LevelObject.h"

#include "core/audio/ISfx.h"
#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::Level {

using ZUB::Common::ServiceLocator::ServiceLocator;

void LevelObject::Describe(Engine::Fields& fields) {
    Engine::Component::Describe(fields);
    fields.Optional(FIELD(Data));
}

void LevelObject::OnCreate() {
    coll = GetComponent<Engine::Collider2D>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
}

void LevelObject::OnEnable() {
    if (auto level = ServiceLocator::Find<ILevel>()) levelCtrl = level;
    if (auto wave = ServiceLocator::Find<Wave::IWave>()) waveCtrl = wave;
}

void LevelObject::ReleaseInstance() {
    if (auto* assets = Engine::Assets::GetOrNull())
        assets->ReleaseInstance(object());
    else
        object().Destroy();
}

}  // namespace Kiro::Level

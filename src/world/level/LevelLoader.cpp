#include "world/level/LevelLoader.h"

#include "engine/assets/Fields.h"

namespace Kiro::Level {

REGISTER_COMPONENT(LevelLoader, "Kiro.Level.LevelLoader");

void LevelLoader::Describe(Engine::Fields& fields) {
    Engine::Component::Describe(fields);
    fields.Optional(FIELD(gameplayContainerTrans));
}

void LevelLoader::SetGameplayContainerPos(float xPos) {
    if (gameplayContainerTrans) gameplayContainerTrans->SetPosition({xPos, 0, 0});
}

}  // namespace Kiro::Level

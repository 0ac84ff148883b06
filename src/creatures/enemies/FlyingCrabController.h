#pragma once
// A flying crab: it glides left at half the level speed. It never leaves by itself: the level's despawners
// take it.

#include "creatures/enemies/EnemyController.h"

namespace Kiro::Enemies {

class FlyingCrabData;

class FlyingCrabController : public EnemyController {
public:
    void UpdatePosition() override;

protected:
    void OnStart() override;

private:
    Engine::Ref<FlyingCrabData> flyingCrabData;
};

}  // namespace Kiro::Enemies

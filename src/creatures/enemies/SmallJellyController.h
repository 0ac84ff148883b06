#pragma once
// A small jelly that drifts left with the level. It never leaves by itself: the level's despawners take it.

#include "creatures/enemies/EnemyController.h"

namespace Kiro::Enemies {

class SmallJellyData;

class SmallJellyController : public EnemyController {
public:
    void UpdatePosition() override;

protected:
    void OnStart() override;

private:
    Engine::Ref<SmallJellyData> jellyData;
};

}  // namespace Kiro::Enemies

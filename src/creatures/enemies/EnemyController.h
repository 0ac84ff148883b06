#pragma once
// The base of every enemy, as far as the rider's bullet reaches it.

#include "engine/scene/Component.h"

namespace Kiro::Enemies {

class EnemyController : public Engine::Component {
public:
    /// Damage from the rider's bullet.
    virtual void Hit(float /*hitValue*/) {}
};

}  // namespace Kiro::Enemies

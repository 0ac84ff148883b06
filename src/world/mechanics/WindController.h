#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace Kiro::Mechanics {

class WindController : public Engine::Component {
public:
    /// Its trigger collider.
    Engine::Ref<Engine::Collider2D> Coll() const {
        return Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
    }
};

}  // namespace Kiro::Mechanics
